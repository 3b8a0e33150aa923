/*
 * Maps the annulment, its source rows and the rows offered for annulment to their column names,
 * and turns the annulment with its two row lists into JSON and back. Each record has one column
 * list, and its model table is made from that list, so a name is set in one place. The row lists
 * and the paging block are not in the column lists, so FromJson and Marshal handle them by hand.
 * The two are not symmetrical: paging is written out but not read in.
 */
#include "domain/revenue/ConLancReceitaAnulacao.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/LibRtti.hpp"

// Pairs each member with its column name and write rule. The list is a function-local static,
// built on the first call and shared afterwards, so the returned reference stays valid while the
// program runs. A member left out here takes no part in what is built from the list, the model
// table included.
const std::vector<TEmpColumn>& TConLancReceitaAnulacao::Columns() {
    using T = TConLancReceitaAnulacao;
    using W = TEmpWrite;
    // The annulment is written by the database's procedure, from the values the data access
    // hands it: the rules here only say which members are the list's own.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fdatamod, "datamod", W::ReadOnly),
        EmpField(&T::Femp_ano, "emp_ano", W::ReadOnly),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::ReadOnly),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_lancreceita, "id_lancreceita", W::AsIs),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
        EmpField(&T::Fliq_numero, "liq_numero", W::ReadOnly),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
        EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", W::ReadOnly),
        EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", W::ReadOnly),
        EmpField(&T::Fmes_mes, "mes_mes", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
        EmpField(&T::Fold_lvr_razao_anu, "old_lvr_razao_anu", W::ReadOnly),
        EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
        EmpField(&T::Franu_codigo, "ranu_codigo", W::AsIs),
        EmpField(&T::Franu_data, "ranu_data", W::Date),
        EmpField(&T::Franu_dia, "ranu_dia", W::AsIs),
        EmpField(&T::Franu_historico, "ranu_historico", W::Text, 500),
        EmpField(&T::Franu_motivo, "ranu_motivo", W::ReadOnly),
        EmpField(&T::Franu_pessoal, "ranu_pessoal", W::ReadOnly),
        EmpField(&T::Franu_tipo, "ranu_tipo", W::AsIs),
        EmpField(&T::Franu_usuario, "ranu_usuario", W::Text),
        EmpField(&T::Franu_valor, "ranu_valor", W::Amount),
        EmpField(&T::Frec_nlanc, "rec_nlanc", W::AsIs),
        EmpField(&T::Fusuario, "usuario", W::User),
        EmpField(&T::Frubrica, "rubrica", W::ReadOnly),
        EmpField(&T::Freo_descricao, "reo_descricao", W::ReadOnly),
        EmpField(&T::Frec_data, "rec_data", W::ReadOnly),
        EmpField(&T::Frec_valor, "rec_valor", W::ReadOnly),
        EmpField(&T::Frec_tipo, "rec_tipo", W::ReadOnly),
        EmpField(&T::Ftipo_receita, "tipo_receita", W::ReadOnly),
        EmpField(&T::Freo_codigo, "reo_codigo", W::ReadOnly),
        EmpField(&T::Fcoc_codigo, "coc_codigo", W::ReadOnly),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::ReadOnly),
        EmpField(&T::Fdesdobramento, "desdobramento", W::ReadOnly),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::ReadOnly),
        EmpField(&T::Frec_num_dam, "rec_num_dam", W::ReadOnly)};
    return columns;
}

const TModelTable& TConLancReceitaAnulacao::ModelTable() {
    // Built on first use from Columns(), whose own static is therefore complete before the table
    // needs it, whatever order the source files are initialised in.
    static const TModelTable table =
        EmpModelTable<TConLancReceitaAnulacao>("TConLancReceitaAnulacao", Columns());
    return table;
}

const std::vector<TEmpColumn>& TConLancReceitaAnulFonte::Columns() {
    using T = TConLancReceitaAnulFonte;
    using W = TEmpWrite;
    // Only id is read-only, since the insert leaves it to the database. The data access writes
    // these rows with its own SQL, so a new column needs an entry here and also a place in its
    // list query, its insert, its update and its bindings.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcoc_codigo, "coc_codigo", W::AsIs),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_receita_anul, "id_receita_anul", W::AsIs),
        EmpField(&T::Franu_codigo, "ranu_codigo", W::AsIs),
        EmpField(&T::Fseq, "seq", W::AsIs),
        EmpField(&T::Fvalor_anulado, "valor_anulado", W::Amount)};
    return columns;
}

const TModelTable& TConLancReceitaAnulFonte::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLancReceitaAnulFonte>("TConLancReceitaAnulFonte", Columns());
    return table;
}

// What the client takes from these offered rows comes back as TConLancReceitaAnulFonte rows, so an
// amount edited here is not what the save stores.
const std::vector<TEmpColumn>& TAnulReceitasFonte::Columns() {
    using T = TAnulReceitasFonte;
    using W = TEmpWrite;
    // Rows of a procedure: nothing is written.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcod_conta, "cod_conta", W::ReadOnly),
        EmpField(&T::Fdescricao, "descricao", W::ReadOnly),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::ReadOnly),
        EmpField(&T::Fdisponivel, "disponivel", W::ReadOnly),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::ReadOnly),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::ReadOnly),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", W::ReadOnly),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", W::ReadOnly),
        EmpField(&T::Franu_codigo, "ranu_codigo", W::ReadOnly),
        EmpField(&T::Franu_valor, "ranu_valor", W::ReadOnly),
        EmpField(&T::Frec_valor, "rec_valor", W::ReadOnly),
        EmpField(&T::Fvalor_lancamento, "valor_lancamento", W::ReadOnly),
        EmpField(&T::Frec_nlanc, "rec_nlanc", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", W::ReadOnly)};
    return columns;
}

const TModelTable& TAnulReceitasFonte::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TAnulReceitasFonte>("TAnulReceitasFonte", Columns());
    return table;
}

std::shared_ptr<TConLancReceitaAnulacaosDetalhe> TConLancReceitaAnulacaosDetalhe::FromJson(
    const TJson& AJson) {
    // Fills the annulment's own members through the column names; both row lists are still empty
    // after this call.
    auto d = JsonToModel<TConLancReceitaAnulacaosDetalhe>(AJson);
    // Without a model there is nothing to attach rows to, and a JSON value that is no object has
    // no keys to look up. The result goes back as it is, so callers have to be ready for a null
    // pointer.
    if (!d || !AJson.is_object())
        return d;
    // The offered rows are read back as well, although the save checks and stores the amounts of
    // receitaFinanceiro.
    d->FdadosFinanceiros = TEmpJson::Items<TAnulReceitasFonte>(
        AJson, "dadosFinanceiros",
        [](const TJson& A) { return JsonToModel<TAnulReceitasFonte>(A); });
    d->FreceitaFinanceiro = TEmpJson::Items<TConLancReceitaAnulFonte>(
        AJson, "receitaFinanceiro",
        [](const TJson& A) { return JsonToModel<TConLancReceitaAnulFonte>(A); });
    return d;
}

// The row is added before its index is taken, so the size minus one points at it: the first call
// on an empty list returns 0, the third returns 2.
int TConLancReceitaAnulacaosDetalhe::addFinanceiro() {
    FreceitaFinanceiro.push_back(std::make_shared<TConLancReceitaAnulFonte>());
    return static_cast<int>(FreceitaFinanceiro.size()) - 1;
}

// Starts from the record's own members and adds the nested keys; the names of the two row lists
// must match those FromJson looks up.
TJson TConLancReceitaAnulacaosDetalhe::Marshal() const {
    TJson json = TConLancReceitaAnulacao::Marshal();
    json["dadosFinanceiros"] = TEmpJson::Array(FdadosFinanceiros);
    json["paginacao"] = Fpaginacao.Marshal();
    json["receitaFinanceiro"] = TEmpJson::Array(FreceitaFinanceiro);
    return json;
}
