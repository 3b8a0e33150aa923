/*
 * Maps a restos commitment annulment, its contract lines and the items of those lines to their
 * tables, and converts the nested whole from and to JSON. Each level has its own column list;
 * lines and items also describe their table in StoredIn(), with the list query, the matching
 * columns and the link to the owner. The links run from the annulment's id to ID_EMPENHO_ANUL of
 * the line, and from the line's id to ID_CONTRATO_EMPENHO of the item, so a parent must have its
 * id before its children are stored.
 */
#include "domain/restos/ConEmpenhoRestosAnulacao.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/LibRtti.hpp"

const std::vector<TEmpColumn>& TConEmpRestosContAnulItens::Columns() {
    using T = TConEmpRestosContAnulItens;
    using W = TEmpWrite;
    // vl_anulacao has an entry although the table's list query does not select it: the entry makes
    // it part of the model, and ReadOnly keeps it out of the write.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fid_contrato_empenho, "id_contrato_empenho", W::AsIs),
        EmpField(&T::Fcditem, "cditem", W::AsIs),
        EmpField(&T::Fcdproduto, "cdproduto", W::AsIs),
        EmpField(&T::Fdescricao, "descricao", W::Text),
        EmpField(&T::Fcdunidade, "cdunidade", W::AsIs),
        EmpField(&T::Fdesc_unidade, "desc_unidade", W::Text),
        EmpField(&T::Fquantidade, "quantidade", W::Amount),
        EmpField(&T::Fvl_unitario, "vl_unitario", W::Amount),
        EmpField(&T::Fvl_desconto, "vl_desconto", W::Amount),
        EmpField(&T::Fvl_total, "vl_total", W::Amount),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fvl_anulacao, "vl_anulacao", W::ReadOnly)};
    return columns;
}

const std::vector<TEmpColumn>& TConEmpRestosContratoAnul::Columns() {
    using T = TConEmpRestosContratoAnul;
    using W = TEmpWrite;
    // Both anu_id and id_empenho_anul are stored, but only id_empenho_anul takes part in matching
    // and ownership in StoredIn().
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Flanu_codigo, "lanu_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Fid_contrato, "id_contrato", W::AsIs),
        EmpField(&T::Fcont_numero, "cont_numero", W::TextOrEmpty),
        EmpField(&T::Fcont_ano, "cont_ano", W::AsIs),
        EmpField(&T::Fcdmemorando, "cdmemorando", W::AsIs),
        EmpField(&T::Fdotacao, "dotacao", W::Text),
        EmpField(&T::Fdata, "data", W::Date),
        EmpField(&T::Fvalor, "valor", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", W::Amount),
        EmpField(&T::Flinha, "linha", W::AsIs),
        EmpField(&T::Fcdlicitacao, "cdlicitacao", W::AsIs),
        EmpField(&T::Fvalor_anulado, "valor_anulado", W::Amount),
        EmpField(&T::Fanu_id, "anu_id", W::AsIs),
        EmpField(&T::Fid_empenho_anul, "id_empenho_anul", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe>
TConEmpRestosContratoAnulacaoDetalhe::FromJson(const TJson& AJson) {
    auto d = JsonToModel<TConEmpRestosContratoAnulacaoDetalhe>(AJson);
    // Cleaned here so that a line is ready for the Date mode however it is reached, alone or
    // inside an annulment.
    d->Fdata = TLiquidationDates::Cleaned(d->Fdata);
    // The items are not among the mapped columns, so without this step the line would arrive with
    // an empty list.
    d->FconEmpRestosContAnulItensArray = TEmpJson::Items<TConEmpRestosContAnulItens>(
        AJson, "conEmpRestosContAnulItensArray",
        [](const TJson& A) { return JsonToModel<TConEmpRestosContAnulItens>(A); });
    return d;
}

TJson TConEmpRestosContratoAnulacaoDetalhe::Marshal() const {
    // Starts from the line's mapped fields; the explicit base name avoids a call back into this
    // override.
    TJson json = TConEmpRestosContratoAnul::Marshal();
    json["conEmpRestosContAnulItensArray"] = TEmpJson::Array(FconEmpRestosContAnulItensArray);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}

// Describes the table as data, so shared code can list and write lines without SQL of its own for
// them.
const TContractLines::TTable& TConEmpRestosContratoAnul::StoredIn() {
    static const TContractLines::TTable table{
        .Name = "CON_EMP_RESTOS_CONTRATO_ANUL",
        .List =
            "SELECT ID, ENT_CODIGO, LANU_CODIGO, EXE_ANO, EMP_N_EMPENHO, ID_CONTRATO,"
            " CONT_NUMERO, CONT_ANO, CDMEMORANDO, DOTACAO, DATA, VALOR, VALOR_TOTAL,"
            " VALOR_DESCONTO, LINHA, CDLICITACAO, VALOR_ANULADO, ANU_ID, ID_EMPENHO_ANUL"
            " FROM CON_EMP_RESTOS_CONTRATO_ANUL",
        .Member = "conEmpRestosContratoAnulacaoArray",
        .Order = " ORDER BY ID",
        // Each annulment keeps its own row of a line.
        .Matching =
            "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, EMP_ANO, ID_EMPENHO_ANUL, ID_CONTRATO,"
            " CONT_NUMERO, CONT_ANO, CDMEMORANDO, LINHA",
        .Owner = "ID_EMPENHO_ANUL"};
    return table;
}

const TContractLines::TTable& TConEmpRestosContAnulItens::StoredIn() {
    // The owner column is also part of the matching, so the same product in two lines stays two
    // items. The pieces of the query are joined as they stand, so each continuation, and the order
    // clause, needs its leading space.
    static const TContractLines::TTable table{
        .Name = "CON_EMP_RESTOS_CONT_ANUL_ITENS",
        .List =
            "SELECT ID, ID_CONTRATO_EMPENHO, CDITEM, CDPRODUTO, DESCRICAO, CDUNIDADE,"
            " DESC_UNIDADE, QUANTIDADE, VL_UNITARIO, VL_DESCONTO, VL_TOTAL"
            " FROM CON_EMP_RESTOS_CONT_ANUL_ITENS",
        .Member = "conEmpRestosContAnulItenss",
        .Order = " ORDER BY ID",
        .Matching = "ID_CONTRATO_EMPENHO, CDITEM, CDPRODUTO, CDUNIDADE",
        .Owner = "ID_CONTRATO_EMPENHO"};
    return table;
}

// The modes differ from those of the commitment itself: lvr_razao_financeiro and cdeventocontabil
// are written here but are ReadOnly in TConEmpenhoRestos. There are two user columns as well,
// anu_usuario taken as Text and usuario in the User mode.
const std::vector<TEmpColumn>& TConEmpenhoRestosAnulacao::Columns() {
    using T = TConEmpenhoRestosAnulacao;
    using W = TEmpWrite;
    // Three groups are joined into one list: the annulment's own columns, the columns shared by
    // commitment lists, and id_remessa. A column wanted for this table alone belongs in the first
    // group, since the shared one comes from a common function.
    static const std::vector<TEmpColumn> columns =
        EmpJoin({{
                     EmpField(&T::Fanu_codigo, "anu_codigo", W::ReadOnly),
                     EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                     EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
                     EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                     EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                     EmpField(&T::Fmes_mes, "mes_mes", W::AsIs),
                     EmpField(&T::Fanu_dia, "anu_dia", W::AsIs),
                     EmpField(&T::Fanu_tipo, "anu_tipo", W::AsIs),
                     EmpField(&T::Fanu_valor, "anu_valor", W::Amount),
                     EmpField(&T::Fanu_valor_liq, "anu_valor_liq", W::Amount),
                     EmpField(&T::Fanu_valor_liq_liquido, "anu_valor_liq_liquido", W::Amount),
                     EmpField(&T::Fanu_usuario, "anu_usuario", W::Text),
                     EmpField(&T::Fusuario, "usuario", W::User),
                     EmpField(&T::Fdatamod, "datamod", W::Today),
                     EmpField(&T::Fanu_data, "anu_data", W::Date),
                     EmpField(&T::Fobs_cancelamento, "obs_cancelamento", W::Text),
                     EmpField(&T::Finsuficiencia, "insuficiencia", W::Text),
                     EmpField(&T::Fdec_ndecreto, "dec_ndecreto", W::AsIs),
                     EmpField(&T::Fdec_ano, "dec_ano", W::AsIs),
                     EmpField(&T::Fanulacao_automatica, "anulacao_automatica", W::Text),
                     EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::NullBelow1),
                     EmpField(&T::Flvr_razao_patrimonial, "lvr_razao_patrimonial", W::NullBelow1),
                     EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::AsIs),
                     EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
                     EmpField(&T::Fid, "id", W::ReadOnly),
                     EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
                     EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
                 },
                 CommitmentListColumns(),
                 {EmpField(&T::Fid_remessa, "id_remessa", W::ReadOnly)}});
    return columns;
}

// Builds the annulment from the outside in: its own fields, its date, its funding sources, then
// its contract lines with their items.
std::shared_ptr<TConEmpenhoRestosAnulacaoDetalhe> TConEmpenhoRestosAnulacaoDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConEmpenhoRestosAnulacaoDetalhe>(AJson);
    d->Fanu_data = TLiquidationDates::Cleaned(d->Fanu_data);
    d->FconEmpenhoRestosAnulacaoFonArray = TEmpJson::Items<TConEmpenhoRestosAnulacaoFon>(
        AJson, "conEmpenhoRestosAnulacaoFonArray",
        [](const TJson& A) { return JsonToModel<TConEmpenhoRestosAnulacaoFon>(A); });
    // Each line goes through its own FromJson, not JsonToModel as the sources do, because the
    // plain conversion would skip the line's items and leave its date uncleaned.
    d->FconEmpRestosContratoAnulacaoDetalheArray =
        TEmpJson::Items<TConEmpRestosContratoAnulacaoDetalhe>(
            AJson, "conEmpRestosContratoAnulacaoDetalheArray",
            [](const TJson& A) { return TConEmpRestosContratoAnulacaoDetalhe::FromJson(A); });
    return d;
}

TJson TConEmpenhoRestosAnulacaoDetalhe::Marshal() const {
    TJson json = TConEmpenhoRestosAnulacao::Marshal();
    // The names of both child lists must match those FromJson looks for, or an annulment sent to
    // the client and returned would lose its lines or sources.
    json["conEmpRestosContratoAnulacaoDetalheArray"] =
        TEmpJson::Array(FconEmpRestosContratoAnulacaoDetalheArray);
    json["paginacao"] = Fpaginacao.Marshal();
    json["conEmpenhoRestosAnulacaoFonArray"] = TEmpJson::Array(FconEmpenhoRestosAnulacaoFonArray);
    return json;
}
