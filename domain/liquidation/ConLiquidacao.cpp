#include "domain/liquidation/ConLiquidacao.hpp"

#include "domain/commitments/CommitmentShared.hpp"

const std::vector<TEmpColumn>& TConLiquidacao::Columns() {
    using T = TConLiquidacao;
    using W = TEmpWrite;
    // LIQ_NUMERO and LIQ_VALOR_LIQUIDO are set by the data access (the number on insert, the
    // net value from the value); PESS_CRC_CONTADOR may be replaced there by the user's own.
    static const std::vector<TEmpColumn> columns =
        EmpJoin({{EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
                  EmpField(&T::Fcdlote, "cdlote", W::AsIs),
                  EmpField(&T::Fcod_tipo_ensino, "cod_tipo_ensino", W::NullBelow1),
                  EmpField(&T::Fdatamod, "datamod", W::Today)},
                 KeyColumns(),
                 {EmpField(&T::Fliq_mes, "liq_mes", W::AsIs),
                  EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                  EmpField(&T::Fliq_pago, "liq_pago", W::InsertOnly),
                  EmpField(&T::Fliq_valor, "liq_valor", W::Amount),
                  EmpField(&T::Fliq_valor_anulado, "liq_valor_anulado", W::ReadOnly),
                  EmpField(&T::Fliq_valor_liquido, "liq_valor_liquido", W::Amount),
                  EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
                  EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", W::ReadOnly),
                  EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", W::ReadOnly),
                  EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
                  EmpField(&T::Fobrigacao_recon_f, "obrigacao_recon_f", W::AsIs),
                  EmpField(&T::Fpess_crc_contador, "pess_crc_contador", W::Text)},
                 ListColumns(),
                 {EmpField(&T::Femp_tipo_empenho, "emp_tipo_empenho", W::ReadOnly),
                  EmpField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", W::ReadOnly),
                  EmpField(&T::Fcfg_rescisao, "cfg_rescisao", W::ReadOnly),
                  EmpField(&T::Fcfg_recibo_servidor, "cfg_recibo_servidor", W::ReadOnly),
                  EmpField(&T::Fcfg_recibo_eventual, "cfg_recibo_eventual", W::ReadOnly),
                  EmpField(&T::Fcfg_diaria, "cfg_diaria", W::ReadOnly),
                  EmpField(&T::Fcfg_folha, "cfg_folha", W::ReadOnly),
                  EmpField(&T::Fcfg_adiantamento, "cfg_adiantamento", W::ReadOnly),
                  EmpField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", W::ReadOnly),
                  EmpField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", W::ReadOnly),
                  EmpField(&T::Fcfg_bilhete, "cfg_bilhete", W::ReadOnly),
                  EmpField(&T::Fcfg_itens, "cfg_itens", W::ReadOnly),
                  EmpField(&T::Fcfg_notafiscal, "cfg_notafiscal", W::ReadOnly),
                  EmpField(&T::Felemento, "elemento", W::ReadOnly),
                  EmpField(&T::Fcfg_emp_tipo_pessoal, "cfg_emp_tipo_pessoal", W::ReadOnly),
                  EmpField(&T::Fcfg_ir, "cfg_ir", W::ReadOnly),
                  EmpField(&T::Fcfg_cre_agencia_reinf, "cfg_cre_agencia_reinf", W::ReadOnly),
                  EmpField(&T::Fid_lote, "id_lote", W::AsIs),
                  EmpField(&T::Fdata_vencimento, "data_vencimento", W::Date),
                  EmpField(&T::Fcfg_possui_retencao, "cfg_possui_retencao", W::ReadOnly),
                  EmpField(&T::Fprotocolo_web, "protocolo_web", W::Text),
                  EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", W::ReadOnly),
                  EmpField(&T::Fid_remessa, "id_remessa", W::ReadOnly)}});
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
