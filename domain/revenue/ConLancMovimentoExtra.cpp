/*
 * Describes the columns of the extra-budget movement and of its annulled source rows, and converts
 * the detailed movement with its child lists from JSON and back. FromJson reads the movement's own
 * fields first and then fills seven child lists; the add methods grow the same lists from code,
 * and Marshal writes them under the member names FromJson reads. A new child list therefore needs
 * its line in FromJson, its add method and its line in Marshal. The column lists are shared by the
 * model tables and, for the source rows, by the save of their DAO.
 */
#include "domain/revenue/ConLancMovimentoExtra.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/LibRtti.hpp"

namespace ConLancMovimentoExtraDetail {

// For children without lists of their own: JsonToModel fills the item's fields and nothing below
// them.
template <typename T>
std::vector<std::shared_ptr<T>> Plain(const TJson& AJson, const char* AMember) {
    return TEmpJson::Items<T>(AJson, AMember, [](const TJson& A) { return JsonToModel<T>(A); });
}

// For children that carry nested lists. T must offer a static FromJson; reading such a type
// through Plain would compile too, but would skip the work its FromJson does.
template <typename T>
std::vector<std::shared_ptr<T>> Detailed(const TJson& AJson, const char* AMember) {
    return TEmpJson::Items<T>(AJson, AMember, [](const TJson& A) { return T::FromJson(A); });
}

// Adds a default-constructed item and returns its zero-based index, through which the caller can
// reach and fill it. With two items present the new one is third and the result is 2. Growing the
// vector may move the pointers but not the items, so a shared_ptr copied earlier still refers to
// the same item.
template <typename T>
int Append(std::vector<std::shared_ptr<T>>& AItems) {
    AItems.push_back(std::make_shared<T>());
    return static_cast<int>(AItems.size()) - 1;
}

}  // namespace ConLancMovimentoExtraDetail

// Ties each member to its column name and write mode. ReadOnly columns are listed as well because
// the model table is built from this list; leaving one out would also take it out of the model.
// Position says nothing about the mode: id_orgao stands among the read-only descriptions at the
// end and is nevertheless written.
const std::vector<TEmpColumn>& TConLancMovimentoExtra::Columns() {
    using T = TConLancMovimentoExtra;
    using W = TEmpWrite;
    // PNL_CODIGO is always TCE_CODIGO (the data access sets it). The annulment's columns are
    // written by the annulment's own statement; the ledger, book and protocol columns by others.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanu_motivo, "anu_motivo", W::ReadOnly),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::AsIs),
        EmpField(&T::Fcdeventocontabil_anu, "cdeventocontabil_anu", W::ReadOnly),
        EmpField(&T::Fcod_credor, "cod_credor", W::NullBelow1),
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fdata_anulacao, "data_anulacao", W::ReadOnly),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fent_interferencial, "ent_interferencial", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", W::Text),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
        EmpField(&T::Fid_op, "id_op", W::NullBelow1),
        EmpField(&T::Flvr_razao_codreduzido, "lvr_razao_codreduzido", W::ReadOnly),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
        EmpField(&T::Flvr_razao_fin_anu, "lvr_razao_fin_anu", W::ReadOnly),
        EmpField(&T::Flvr_razao_orc_anu, "lvr_razao_orc_anu", W::ReadOnly),
        EmpField(&T::Flvr_razao_ret, "lvr_razao_ret", W::ReadOnly),
        EmpField(&T::Fmes_anulacao, "mes_anulacao", W::ReadOnly),
        EmpField(&T::Fmov_data, "mov_data", W::Date),
        EmpField(&T::Fmov_dia, "mov_dia", W::AsIs),
        EmpField(&T::Fmov_historico, "mov_historico", W::Text, 1000),
        EmpField(&T::Fmov_lanc_orc, "mov_lanc_orc", W::AsIs),
        EmpField(&T::Fmov_mes, "mov_mes", W::AsIs),
        EmpField(&T::Fmov_nlanc, "mov_nlanc", W::AsIs),
        EmpField(&T::Fmov_valor, "mov_valor", W::Amount),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
        EmpField(&T::Fnclvr_lcto_anu, "nclvr_lcto_anu", W::ReadOnly),
        EmpField(&T::Forgao, "orgao", W::Text),
        EmpField(&T::Forg_codigo, "org_codigo", W::AsIs),
        EmpField(&T::Fpag_valor_anulado, "pag_valor_anulado", W::ReadOnly),
        EmpField(&T::Fpnl_codigo, "pnl_codigo", W::AsIs),
        EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
        EmpField(&T::Fprotocolo_anu, "protocolo_anu", W::ReadOnly),
        EmpField(&T::Ftce_codigo, "tce_codigo", W::AsIs),
        EmpField(&T::Funidade, "unidade", W::Text),
        EmpField(&T::Fusuario, "usuario", W::User),
        EmpField(&T::Ftce_descricao, "tce_descricao", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly),
        EmpField(&T::Forgao_unidade, "orgao_unidade", W::ReadOnly),
        EmpField(&T::Ffonte_tce, "fonte_tce", W::ReadOnly),
        EmpField(&T::Ffonte_stn, "fonte_stn", W::ReadOnly),
        EmpField(&T::Forg_descricao, "org_descricao", W::ReadOnly),
        EmpField(&T::Fid_orgao, "id_orgao", W::NullBelow1),
        EmpField(&T::Fnome_ent_interferencial, "nome_ent_interferencial", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", W::ReadOnly),
        EmpField(&T::Fid_lvrdiario_anul, "id_lvrdiario_anul", W::ReadOnly)};
    // The list is created on the first call, and later calls return that same object.
    return columns;
}

// Derived from Columns(), so a member needs to be registered only there.
const TModelTable& TConLancMovimentoExtra::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLancMovimentoExtra>("TConLancMovimentoExtra", Columns());
    return table;
}

// The names differ in places from those of the movement: the column is IDUSO here and FONTE_IDUSO
// there. ID_MOVNLANC points to the movement's ID, while MOV_NLANC, EXE_ANO and ENT_CODIGO repeat
// its number, year and entity; the DAO uses the first for numbering and the others to match a row
// on a change. The last five entries are descriptions that the list query takes from joined
// tables.
const std::vector<TEmpColumn>& TConLancMovimentoExtAnuFont::Columns() {
    using T = TConLancMovimentoExtAnuFont;
    using W = TEmpWrite;
    // The data access sets SEQ's value (the next one of the movement on insert).
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanulacao, "anulacao", W::Amount),
        EmpField(&T::Fcoc_codigo, "coc_codigo", W::AsIs),
        EmpField(&T::Fcod_reduzido, "cod_reduzido", W::NullBelow1),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", W::AsIs),
        EmpField(&T::Fid_movnlanc, "id_movnlanc", W::AsIs),
        EmpField(&T::Fmov_nlanc, "mov_nlanc", W::AsIs),
        EmpField(&T::Fseq, "seq", W::AsIs),
        EmpField(&T::Ftipo, "tipo", W::Text),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", W::ReadOnly),
        EmpField(&T::Fcoc_descricao, "coc_descricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", W::ReadOnly)};
    return columns;
}

// Follows the same pattern as the movement's table: one static object per type, built from that
// type's own column list.
const TModelTable& TConLancMovimentoExtAnuFont::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLancMovimentoExtAnuFont>("TConLancMovimentoExtAnuFont", Columns());
    return table;
}

// Reads a movement in two steps, its own fields and then its children. The result can be null, so
// a caller has to test it before use.
std::shared_ptr<TConLancMovimentoExtraDetalhe> TConLancMovimentoExtraDetalhe::FromJson(
    const TJson& AJson) {
    using namespace ConLancMovimentoExtraDetail;
    auto d = JsonToModel<TConLancMovimentoExtraDetalhe>(AJson);
    // Stops when there is no object to hang the lists on, or when the JSON is not an object and so
    // has no members to look up.
    if (!d || !AJson.is_object())
        return d;
    d->FconLancMovExtraVincs = Plain<TConLancMovExtraVinc>(AJson, "conLancMovExtraVincs");
    // Receipts and extra receipts go through their own FromJson, since they are detail types; the
    // remaining lists hold plain models. Swapping the helper changes how deep the children are
    // read.
    d->FconLancReceitas = Detailed<TConLancReceitasDetalhe>(AJson, "conLancReceitas");
    d->FconLancMovExtraReceitas =
        Detailed<TConLancMovExtraReceitasDetalhe>(AJson, "conLancMovExtraReceitas");
    d->FconCcLancamentos = Plain<TConCcLancamentos>(AJson, "conCcLancamentos");
    d->FconOp = Plain<TConOp>(AJson, "conOp");
    d->FconReferencias = Plain<TSelMovExtraReferencia>(AJson, "conReferencias");
    // The key is singular although it holds a list, and Marshal uses the same spelling.
    d->FfonteAnulacao = Plain<TConLancMovimentoExtAnuFont>(AJson, "fonteAnulacao");
    return d;
}

// This and the six methods below differ only in the list they extend. The index returned is valid
// for that list alone and stays right as long as no item before it is removed.
int TConLancMovimentoExtraDetalhe::addConLancMovExtraVincs() {
    return ConLancMovimentoExtraDetail::Append(FconLancMovExtraVincs);
}
int TConLancMovimentoExtraDetalhe::addConLancReceitas() {
    return ConLancMovimentoExtraDetail::Append(FconLancReceitas);
}
int TConLancMovimentoExtraDetalhe::addConLancMovExtraReceitas() {
    return ConLancMovimentoExtraDetail::Append(FconLancMovExtraReceitas);
}
int TConLancMovimentoExtraDetalhe::addConCcLancamentos() {
    return ConLancMovimentoExtraDetail::Append(FconCcLancamentos);
}
int TConLancMovimentoExtraDetalhe::addConOp() {
    return ConLancMovimentoExtraDetail::Append(FconOp);
}
int TConLancMovimentoExtraDetalhe::addConReferencias() {
    return ConLancMovimentoExtraDetail::Append(FconReferencias);
}
// The new row has no movement ID taken over from this object; the caller must set it, as the DAO
// refuses a row without one.
int TConLancMovimentoExtraDetalhe::addFonteAnulacao() {
    return ConLancMovimentoExtraDetail::Append(FfonteAnulacao);
}

// Builds on the movement's own fields and adds the paging data and the seven child lists at the
// same level.
TJson TConLancMovimentoExtraDetalhe::Marshal() const {
    // The qualified call is essential: a plain Marshal() would call this method again without end.
    TJson json = TConLancMovimentoExtra::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    // The member names from here on must stay equal to those in FromJson, or a list written out
    // would not be found when the same JSON is read back.
    json["conLancMovExtraVincs"] = TEmpJson::Array(FconLancMovExtraVincs);
    json["conLancReceitas"] = TEmpJson::Array(FconLancReceitas);
    json["conLancMovExtraReceitas"] = TEmpJson::Array(FconLancMovExtraReceitas);
    json["conCcLancamentos"] = TEmpJson::Array(FconCcLancamentos);
    json["conOp"] = TEmpJson::Array(FconOp);
    json["conReferencias"] = TEmpJson::Array(FconReferencias);
    json["fonteAnulacao"] = TEmpJson::Array(FfonteAnulacao);
    return json;
}
