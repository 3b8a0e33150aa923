#include "domain/liquidation/ConLiquidacao.hpp"

#include "domain/commitments/CommitmentJson.hpp"

namespace ConLiquidacaoDetail {

// The objects of the array AMember of AJson as they came.
std::vector<TJson> Objects(const TJson& AJson, const char* AMember) {
    std::vector<TJson> objects;
    const auto it = AJson.find(AMember);
    if (it == AJson.end() || !it->is_array())
        return objects;
    for (const TJson& item : *it)
        if (item.is_object())
            objects.push_back(item);
    return objects;
}

template <typename T>
std::vector<std::shared_ptr<T>> Plain(const TJson& AJson, const char* AMember) {
    return TEmpJson::Items<T>(AJson, AMember, [](const TJson& A) { return JsonToModel<T>(A); });
}

template <typename T>
std::vector<std::shared_ptr<T>> Detailed(const TJson& AJson, const char* AMember) {
    return TEmpJson::Items<T>(AJson, AMember, [](const TJson& A) { return T::FromJson(A); });
}

}  // namespace ConLiquidacaoDetail

const std::vector<TEmpColumn>& TConLiquidacao::Columns() {
    using T = TConLiquidacao;
    using W = TEmpWrite;
    // LIQ_NUMERO and LIQ_VALOR_LIQUIDO are set by the data access (the number on insert, the
    // net value from the value); PESS_CRC_CONTADOR may be replaced there by the user's own.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fcdlote, "cdlote", "cdlote", W::AsIs),
        EmpField(&T::Fcod_tipo_ensino, "cod_tipo_ensino", "codTipoEnsino", W::NullBelow1),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos", W::Text),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario", W::ReadOnly),
        EmpField(&T::Fliq_data, "liq_data", "liqData", W::Date),
        EmpField(&T::Fliq_dataatesto, "liq_dataatesto", "liqDataatesto", W::Date),
        EmpField(&T::Fliq_dia, "liq_dia", "liqDia", W::AsIs),
        EmpField(&T::Fliq_historico, "liq_historico", "liqHistorico", W::Text, 500),
        EmpField(&T::Fliq_mes, "liq_mes", "liqMes", W::AsIs),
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
        EmpField(&T::Fpess_crc_contador, "pess_crc_contador", "pessCrcContador", W::Text),
        EmpField(&T::Fpess_matricula, "pess_matricula", "pessMatricula", W::AsIs),
        EmpField(&T::Fpess_matriculaatesto, "pess_matriculaatesto", "pessMatriculaatesto",
                 W::AsIs),
        EmpField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Forg_descricao, "org_descricao", "orgDescricao", W::ReadOnly),
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", "dotacao", W::ReadOnly),
        EmpField(&T::Forg_unidade, "org_unidade", "orgUnidade", W::ReadOnly),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido", W::ReadOnly),
        EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", "creNome", W::ReadOnly),
        EmpField(&T::Ftipo_empenho, "tipo_empenho", "tipoEmpenho", W::ReadOnly),
        EmpField(&T::Fsub_descricao, "sub_descricao", "subDescricao", W::ReadOnly),
        EmpField(&T::Fdes_subelemento, "des_subelemento", "desSubelemento", W::ReadOnly),
        EmpField(&T::Femp_liquidado, "emp_liquidado", "empLiquidado", W::ReadOnly),
        EmpField(&T::Femp_disponivel, "emp_disponivel", "empDisponivel", W::ReadOnly),
        EmpField(&T::Femp_disp_liquidado, "emp_disp_liquidado", "empDispLiquidado", W::ReadOnly),
        EmpField(&T::Fnclvr_lctopag, "nclvr_lctopag", "nclvrLctopag", W::ReadOnly),
        EmpField(&T::Femp_tipo_empenho, "emp_tipo_empenho", "empTipoEmpenho", W::ReadOnly),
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
        EmpField(&T::Fid_remessa, "id_remessa", "idRemessa", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConLiquidacaoDetalhe> TConLiquidacaoDetalhe::FromJson(const TJson& AJson) {
    using namespace ConLiquidacaoDetail;
    auto d = JsonToModel<TConLiquidacaoDetalhe>(AJson);
    if (!AJson.is_object())
        return d;
    d->FliquidacaoFonte = Plain<TConLiquidacaoFonte>(AJson, "liquidacaoFonte");
    d->FnotaFiscal = Detailed<TConNotaFiscalDetalhe>(AJson, "notaFiscal");
    d->Fadiantamento = Detailed<TConAdiantamentosDetalhe>(AJson, "adiantamento");
    d->Fbilhete = Plain<TConBilhete>(AJson, "bilhete");
    d->FliquidacaoItens = Plain<TConLiquidacaoItens>(AJson, "liquidacaoItens");
    d->Fdiaria = Plain<TConDiaria>(AJson, "diaria");
    d->FreciboPgto = Plain<TConReciboPgto>(AJson, "reciboPgto");
    d->Ffolha = Plain<TConFolha>(AJson, "folha");
    d->Frescisao = Plain<TConRescisao>(AJson, "rescisao");
    d->Fmedicao = Plain<TConLiquidacaoMedicao>(AJson, "medicao");
    d->Freceita_orcamentaria = Objects(AJson, "receita_orcamentaria");
    d->Freceita_extra = Objects(AJson, "receita_extra");
    d->FliquidacaoReinf = Plain<TConLiquidacaoReinf>(AJson, "liquidacaoReinf");
    d->FboletoFaturas = Plain<TConLiquidacaoFatura>(AJson, "boletoFaturas");
    d->FrequisicaoDetalheArray =
        Detailed<TConLiquidacaoRequisicaoDetalhe>(AJson, "requisicaoDetalheArray");
    const auto responsible = AJson.find("responsavelDesc");
    if (responsible != AJson.end() && responsible->is_string())
        d->FresponsavelDesc = responsible->get<std::string>();
    return d;
}

TJson TConLiquidacaoDetalhe::Marshal() const {
    TJson json = TConLiquidacao::Marshal();
    json["liquidacaoFonte"] = TEmpJson::Array(FliquidacaoFonte);
    json["notaFiscal"] = TEmpJson::Array(FnotaFiscal);
    json["adiantamento"] = TEmpJson::Array(Fadiantamento);
    json["bilhete"] = TEmpJson::Array(Fbilhete);
    json["liquidacaoItens"] = TEmpJson::Array(FliquidacaoItens);
    json["diaria"] = TEmpJson::Array(Fdiaria);
    json["reciboPgto"] = TEmpJson::Array(FreciboPgto);
    json["folha"] = TEmpJson::Array(Ffolha);
    json["rescisao"] = TEmpJson::Array(Frescisao);
    json["medicao"] = TEmpJson::Array(Fmedicao);
    json["receita_orcamentaria"] = TJson(Freceita_orcamentaria);
    json["receita_extra"] = TJson(Freceita_extra);
    json["liquidacaoReinf"] = TEmpJson::Array(FliquidacaoReinf);
    json["boletoFaturas"] = TEmpJson::Array(FboletoFaturas);
    json["requisicaoDetalheArray"] = TEmpJson::Array(FrequisicaoDetalheArray);
    json["responsavelDesc"] = FresponsavelDesc;
    return json;
}
