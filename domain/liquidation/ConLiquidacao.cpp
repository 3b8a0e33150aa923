#include "domain/liquidation/ConLiquidacao.hpp"

#include "domain/commitments/CommitmentShared.hpp"

const std::vector<TEmpColumn>& TConLiquidacao::Columns() {
    using T = TConLiquidacao;
    using W = TEmpWrite;
    // LIQ_NUMERO and LIQ_VALOR_LIQUIDO are set by the data access (the number on insert, the
    // net value from the value); PESS_CRC_CONTADOR may be replaced there by the user's own.
    static const std::vector<TEmpColumn> columns = EmpJoin(
        {{EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::ReadOnly),
          EmpField(&T::Fcdlote, "cdlote", "cdlote", W::AsIs),
          EmpField(&T::Fcod_tipo_ensino, "cod_tipo_ensino", "codTipoEnsino", W::NullBelow1),
          EmpField(&T::Fdatamod, "datamod", "datamod", W::Today)},
         KeyColumns(),
         {EmpField(&T::Fliq_mes, "liq_mes", "liqMes", W::AsIs),
          EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
          EmpField(&T::Fliq_pago, "liq_pago", "liqPago", W::InsertOnly),
          EmpField(&T::Fliq_valor, "liq_valor", "liqValor", W::Amount),
          EmpField(&T::Fliq_valor_anulado, "liq_valor_anulado", "liqValorAnulado", W::ReadOnly),
          EmpField(&T::Fliq_valor_liquido, "liq_valor_liquido", "liqValorLiquido", W::Amount),
          EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro",
                   W::ReadOnly),
          EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc", W::ReadOnly),
          EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", "lvrRazaoPatr", W::ReadOnly),
          EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
          EmpField(&T::Fobrigacao_recon_f, "obrigacao_recon_f", "obrigacaoReconF", W::AsIs),
          EmpField(&T::Fpess_crc_contador, "pess_crc_contador", "pessCrcContador", W::Text)},
         ListColumns(),
         {EmpField(&T::Femp_tipo_empenho, "emp_tipo_empenho", "empTipoEmpenho", W::ReadOnly),
          EmpField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", "cfgContribuinteCprb",
                   W::ReadOnly),
          EmpField(&T::Fcfg_rescisao, "cfg_rescisao", "cfgRescisao", W::ReadOnly),
          EmpField(&T::Fcfg_recibo_servidor, "cfg_recibo_servidor", "cfgReciboServidor",
                   W::ReadOnly),
          EmpField(&T::Fcfg_recibo_eventual, "cfg_recibo_eventual", "cfgReciboEventual",
                   W::ReadOnly),
          EmpField(&T::Fcfg_diaria, "cfg_diaria", "cfgDiaria", W::ReadOnly),
          EmpField(&T::Fcfg_folha, "cfg_folha", "cfgFolha", W::ReadOnly),
          EmpField(&T::Fcfg_adiantamento, "cfg_adiantamento", "cfgAdiantamento", W::ReadOnly),
          EmpField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", "cfgProdutorRural", W::ReadOnly),
          EmpField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", "cfgCrePessoa", W::ReadOnly),
          EmpField(&T::Fcfg_bilhete, "cfg_bilhete", "cfgBilhete", W::ReadOnly),
          EmpField(&T::Fcfg_itens, "cfg_itens", "cfgItens", W::ReadOnly),
          EmpField(&T::Fcfg_notafiscal, "cfg_notafiscal", "cfgNotafiscal", W::ReadOnly),
          EmpField(&T::Felemento, "elemento", "elemento", W::ReadOnly),
          EmpField(&T::Fcfg_emp_tipo_pessoal, "cfg_emp_tipo_pessoal", "cfgEmpTipoPessoal",
                   W::ReadOnly),
          EmpField(&T::Fcfg_ir, "cfg_ir", "cfgIr", W::ReadOnly),
          EmpField(&T::Fcfg_cre_agencia_reinf, "cfg_cre_agencia_reinf", "cfgCreAgenciaReinf",
                   W::ReadOnly),
          EmpField(&T::Fid_lote, "id_lote", "idLote", W::AsIs),
          EmpField(&T::Fdata_vencimento, "data_vencimento", "dataVencimento", W::Date),
          EmpField(&T::Fcfg_possui_retencao, "cfg_possui_retencao", "cfgPossuiRetencao",
                   W::ReadOnly),
          EmpField(&T::Fprotocolo_web, "protocolo_web", "protocoloWeb", W::Text),
          EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", "wsProtocoloEsfinge",
                   W::ReadOnly),
          EmpField(&T::Fid_remessa, "id_remessa", "idRemessa", W::ReadOnly)}});
    return columns;
}

std::shared_ptr<TConLiquidacaoDetalhe> TConLiquidacaoDetalhe::FromJson(const TJson& AJson) {
    auto d = JsonToModel<TConLiquidacaoDetalhe>(AJson);
    if (!AJson.is_object())
        return d;
    EachPart(*d, [&](auto& AItems, const char* AMember) {
        TLiquidationParts::Read(AItems, AJson, AMember);
    });
    const auto responsible = AJson.find("responsavelDesc");
    if (responsible != AJson.end() && responsible->is_string())
        d->FresponsavelDesc = responsible->get<std::string>();
    return d;
}

TJson TConLiquidacaoDetalhe::Marshal() const {
    TJson json = TConLiquidacao::Marshal();
    EachPart(*this, [&](const auto& AItems, const char* AMember) {
        json[AMember] = TLiquidationParts::Array(AItems);
    });
    json["responsavelDesc"] = FresponsavelDesc;
    return json;
}
