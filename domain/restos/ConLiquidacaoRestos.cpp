#include "domain/restos/ConLiquidacaoRestos.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/LiquidationDates.hpp"

namespace ConLiquidacaoRestosDetail {

template <typename T>
std::vector<std::shared_ptr<T>> Plain(const TJson& AJson, const char* AMember) {
    return TEmpJson::Items<T>(AJson, AMember, [](const TJson& A) { return JsonToModel<T>(A); });
}

template <typename T>
std::vector<std::shared_ptr<T>> Detailed(const TJson& AJson, const char* AMember) {
    return TEmpJson::Items<T>(AJson, AMember, [](const TJson& A) { return T::FromJson(A); });
}

}  // namespace ConLiquidacaoRestosDetail

const std::vector<TEmpColumn>& TConLiquidacaoRestos::Columns() {
    using T = TConLiquidacaoRestos;
    using W = TEmpWrite;
    // LIQ_NUMERO is set by the data access (the number on insert), LIQ_LIQUIDO on insert from
    // the amount.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fcod_tipo_ensino, "cod_tipo_ensino", "codTipoEnsino", W::AsIs),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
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
        EmpField(&T::Fliq_liquido, "liq_liquido", "liqLiquido", W::InsertOnly),
        EmpField(&T::Fliq_mes, "liq_mes", "liqMes", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fliq_pago, "liq_pago", "liqPago", W::InsertOnly),
        EmpField(&T::Fliq_tipo, "liq_tipo", "liqTipo", W::AsIs),
        EmpField(&T::Fliq_valor, "liq_valor", "liqValor", W::Amount),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro",
                 W::ReadOnly),
        EmpField(&T::Flvr_razao_orcamentario, "lvr_razao_orcamentario", "lvrRazaoOrcamentario",
                 W::ReadOnly),
        EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", "lvrRazaoPatr", W::ReadOnly),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
        EmpField(&T::Fpess_crc_contador, "pess_crc_contador", "pessCrcContador", W::Text, 30),
        EmpField(&T::Fpess_matricula, "pess_matricula", "pessMatricula", W::AsIs),
        EmpField(&T::Fpess_matriculaatesto, "pess_matriculaatesto", "pessMatriculaatesto", W::AsIs),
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
        EmpField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", "cfgContribuinteCprb",
                 W::ReadOnly),
        EmpField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", "cfgProdutorRural", W::ReadOnly),
        EmpField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", "cfgCrePessoa", W::ReadOnly),
        EmpField(&T::Fcfg_itens, "cfg_itens", "cfgItens", W::ReadOnly),
        EmpField(&T::Fcfg_notafiscal, "cfg_notafiscal", "cfgNotafiscal", W::ReadOnly),
        EmpField(&T::Fcfg_ir, "cfg_ir", "cfgIr", W::ReadOnly),
        EmpField(&T::Fcfg_cre_agencia_reinf, "cfg_cre_agencia_reinf", "cfgCreAgenciaReinf",
                 W::ReadOnly),
        EmpField(&T::Fid_despesa, "id_despesa", "idDespesa", W::ReadOnly),
        EmpField(&T::Fprotocolo_web, "protocolo_web", "protocoloWeb", W::TextKept, 100)};
    return columns;
}

std::shared_ptr<TConLiquidacaoRestosDetalhe> TConLiquidacaoRestosDetalhe::FromJson(
    const TJson& AJson) {
    using namespace ConLiquidacaoRestosDetail;
    auto d = JsonToModel<TConLiquidacaoRestosDetalhe>(AJson);
    if (!AJson.is_object())
        return d;
    d->Fliq_data = TLiquidationDates::Cleaned(d->Fliq_data);
    d->Fliq_dataatesto = TLiquidationDates::Cleaned(d->Fliq_dataatesto);
    d->FliquidacaoRestosFonte = Plain<TConLiquidacaoRestosFonte>(AJson, "liquidacaoRestosFonte");
    d->FnotaFiscalRestos = Detailed<TConNotaFiscalRestosDetalhe>(AJson, "notaFiscalRestos");
    d->FliquidacaoRestosItens = Plain<TConLiquidacaoRestosItens>(AJson, "liquidacaoRestosItens");
    d->Fmedicao = Plain<TConLiquidacaoRestosMedicao>(AJson, "medicao");
    d->Freceita_orcamentaria = Detailed<TConLancReceitasDetalhe>(AJson, "receita_orcamentaria");
    d->Freceita_extra = Detailed<TConLancMovExtraReceitasDetalhe>(AJson, "receita_extra");
    d->FliquidacaoRestosReinf = Plain<TConLiquidacaoRestosReinf>(AJson, "liquidacaoRestosReinf");
    d->FrequisicaoDetalheArray =
        Detailed<TConLiquidacaoRestosReqDetalhe>(AJson, "requisicaoDetalheArray");
    d->FboletoFaturas = Plain<TConLiquidacaoRestosFatura>(AJson, "boletoFaturas");
    return d;
}

TJson TConLiquidacaoRestosDetalhe::Marshal() const {
    TJson json = TConLiquidacaoRestos::Marshal();
    json["liquidacaoRestosFonte"] = TEmpJson::Array(FliquidacaoRestosFonte);
    json["notaFiscalRestos"] = TEmpJson::Array(FnotaFiscalRestos);
    json["liquidacaoRestosItens"] = TEmpJson::Array(FliquidacaoRestosItens);
    json["medicao"] = TEmpJson::Array(Fmedicao);
    json["receita_orcamentaria"] = TEmpJson::Array(Freceita_orcamentaria);
    json["receita_extra"] = TEmpJson::Array(Freceita_extra);
    json["liquidacaoRestosReinf"] = TEmpJson::Array(FliquidacaoRestosReinf);
    json["requisicaoDetalheArray"] = TEmpJson::Array(FrequisicaoDetalheArray);
    json["boletoFaturas"] = TEmpJson::Array(FboletoFaturas);
    return json;
}
