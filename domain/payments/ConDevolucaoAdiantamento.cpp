/*
 * Describes the columns of an advance refund and carries the refund, with its child lists, between
 * JSON and objects. Columns ties each member to its database column, its JSON name and the rule by
 * which a save writes it. FromJson fills the refund's own fields first and then the bank postings
 * and the three kinds of annulment, and Marshal goes the opposite way under the same keys. A key
 * changed in one of the two must be changed in the other.
 */
#include "domain/payments/ConDevolucaoAdiantamento.hpp"

#include "domain/commitments/CommitmentJson.hpp"

namespace ConDevolucaoAdiantamentoDetail {

// A column the lists fill and no save writes, compared as a date by the list filters.
template <typename TMember>
TEmpColumn ListDate(TMember TConDevolucaoAdiantamento::*AMember, std::string AColumn,
                    std::string AJsonName) {
    TEmpColumn column;
    column.Line = Field(AMember, std::move(AColumn), std::move(AJsonName), fstDate);
    // Type and write rule are set apart here: fstDate makes the filters treat the text as a date,
    // while ReadOnly keeps the column out of the save. W::Date, as used for danu_data, would have
    // it written.
    column.Rule = TEmpWrite::ReadOnly;
    return column;
}

}  // namespace ConDevolucaoAdiantamentoDetail

// The rule in each entry decides what a save may touch. The numbers and IDs that link the refund
// to its commitment, liquidation, payment and their annulments are written AsIs, while id,
// id_lvrdiario and danu_lvr_razao_financeiro are ReadOnly because the database supplies them. With
// W::AsIs there, a value sent by the client would be written instead.
const std::vector<TEmpColumn>& TConDevolucaoAdiantamento::Columns() {
    using T = TConDevolucaoAdiantamento;
    using W = TEmpWrite;
    using ConDevolucaoAdiantamentoDetail::ListDate;
    // Static, so the table is built once, on the first call, and the returned reference stays
    // valid for later callers.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanu_codigo, "anu_codigo", "anuCodigo", W::AsIs),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fcdeventocontabil_emp, "cdeventocontabil_emp", "cdeventocontabilEmp",
                 W::ReadOnly),
        EmpField(&T::Fcdeventocontabil_liq, "cdeventocontabil_liq", "cdeventocontabilLiq",
                 W::ReadOnly),
        EmpField(&T::Fcdeventocontabil_pag, "cdeventocontabil_pag", "cdeventocontabilPag",
                 W::ReadOnly),
        EmpField(&T::Fdanu_codigo, "danu_codigo", "danuCodigo", W::AsIs),
        EmpField(&T::Fdanu_data, "danu_data", "danuData", W::Date),
        EmpField(&T::Fdanu_lvr_razao_financeiro, "danu_lvr_razao_financeiro",
                 "danuLvrRazaoFinanceiro", W::ReadOnly),
        EmpField(&T::Fdanu_motivo, "danu_motivo", "danuMotivo", W::Text, 4000),
        EmpField(&T::Fdanu_tipo_doc, "danu_tipo_doc", "danuTipoDoc", W::AsIs),
        EmpField(&T::Fdanu_valor, "danu_valor", "danuValor", W::Amount),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fid_empenho_anul, "id_empenho_anul", "idEmpenhoAnul", W::AsIs),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Fid_liquidacaoanul, "id_liquidacaoanul", "idLiquidacaoanul", W::AsIs),
        EmpField(&T::Fid_pagamento, "id_pagamento", "idPagamento", W::AsIs),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario", W::ReadOnly),
        EmpField(&T::Flanu_codigo, "lanu_codigo", "lanuCodigo", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
        EmpField(&T::Fnum_documento, "num_documento", "numDocumento", W::Text, 60),
        EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
        EmpField(&T::Fpanu_numero, "panu_numero", "panuNumero", W::AsIs),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fpag_valor, "pag_valor", "pagValor", W::ReadOnly),
        ListDate(&T::Fpag_data, "pag_data", "pagData"),
        EmpField(&T::Fsol_numero, "sol_numero", "solNumero", W::ReadOnly),
        EmpField(&T::Fid_pagamentoanul, "id_pagamentoanul", "idPagamentoanul", W::AsIs),
        ListDate(&T::Fdata_anulacao, "data_anulacao", "dataAnulacao"),
        EmpField(&T::Fpag_historico, "pag_historico", "pagHistorico", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", "dotacao", W::ReadOnly),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido", W::ReadOnly),
        EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConDevolucaoAdiantamentosDetalhe> TConDevolucaoAdiantamentosDetalhe::FromJson(
    const TJson& AJson) {
    // Covers only what Columns describes. The child lists have no entry there, so each is read
    // below from its own key, with one model made per array element.
    auto refund = JsonToModel<TConDevolucaoAdiantamentosDetalhe>(AJson);
    refund->Ffinanceiro = TEmpJson::Items<TConCcLancamentos>(
        AJson, "financeiro", [](const TJson& A) { return JsonToModel<TConCcLancamentos>(A); });
    refund->FempenhoAnulacao = TEmpJson::Items<TConEmpenhoAnulacao>(
        AJson, "empenhoAnulacao",
        [](const TJson& A) { return JsonToModel<TConEmpenhoAnulacao>(A); });
    refund->FliquidacaoAnulacao = TEmpJson::Items<TConLiquidacaoAnulacao>(
        AJson, "liquidacaoAnulacao",
        [](const TJson& A) { return JsonToModel<TConLiquidacaoAnulacao>(A); });
    refund->FpagamentoAnulacao = TEmpJson::Items<TConPagamentoAnul>(
        AJson, "pagamentoAnulacao",
        [](const TJson& A) { return JsonToModel<TConPagamentoAnul>(A); });
    return refund;
}

TJson TConDevolucaoAdiantamentosDetalhe::Marshal() const {
    // The base class must be named: Marshal is virtual, and an unqualified call would come back to
    // this method without end.
    TJson json = TConDevolucaoAdiantamento::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    // The child keys differ from the JSON names in Columns, such as idEmpenhoAnul beside
    // empenhoAnulacao, so these assignments add members and replace none of the refund's own
    // fields.
    json["financeiro"] = TEmpJson::Array(Ffinanceiro);
    json["empenhoAnulacao"] = TEmpJson::Array(FempenhoAnulacao);
    json["liquidacaoAnulacao"] = TEmpJson::Array(FliquidacaoAnulacao);
    json["pagamentoAnulacao"] = TEmpJson::Array(FpagamentoAnulacao);
    return json;
}
