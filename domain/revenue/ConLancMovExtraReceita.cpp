/*
 * Maps the extra-budget receipt, the journal line and the receipt with its children to and from
 * JSON and, for the receipt, to its stored columns. One column list feeds both the receipt's save
 * and its JSON table. FromJson fills the receipt's own members first and then the child lists, and
 * Marshal writes them back under the same names, so a receipt can be copied by passing one's
 * result to the other. The add methods grow a child list by one empty item and give its position.
 */
#include "domain/revenue/ConLancMovExtraReceita.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/LibRtti.hpp"

namespace ConLancMovExtraReceitaDetail {

// For children that are flat records: each item is converted by JsonToModel alone, with no nested
// lists to fill afterwards.
template <typename T>
std::vector<std::shared_ptr<T>> Plain(const TJson& AJson, const char* AMember) {
    return TEmpJson::Items<T>(AJson, AMember, [](const TJson& A) { return JsonToModel<T>(A); });
}

// Gives the position of the new item, which is the size after the push less one: the third child
// gets index 2. The item is a fresh model with its default values.
template <typename T>
int Append(std::vector<std::shared_ptr<T>>& AItems) {
    AItems.push_back(std::make_shared<T>());
    return static_cast<int>(AItems.size()) - 1;
}

// Overload for the children kept as raw JSON. It pushes an empty object, so the caller can set
// members on it directly. The annulment's save skips a source row that is still empty.
int Append(std::vector<TJson>& AItems) {
    AItems.push_back(TJson::object());
    return static_cast<int>(AItems.size()) - 1;
}

}  // namespace ConLancMovExtraReceitaDetail

// Built on the first call and shared from then on, so the returned reference stays valid.
// ModelTable is derived from this same list: a member added to the struct without an entry here
// takes part neither in the save nor in the JSON. The write mode of an entry decides what reaches
// the database, so changing one from ReadOnly lets a value sent by the client be stored.
const std::vector<TEmpColumn>& TConLancMovExtraReceita::Columns() {
    using T = TConLancMovExtraReceita;
    using W = TEmpWrite;
    // MOV_NLANC is set by the data access (the next number on insert), and after 2022 the STN
    // codes of the source and PNL_CODIGO too. ID_LVRDIARIO and LVR_RAZAO_FINANCEIRO are the
    // database's; the annulment's own columns are written by the annulment.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanu_motivo, "anu_motivo", W::Text, 500),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fcdeventocontabil_anu, "cdeventocontabil_anu", W::ReadOnly),
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fdata_anulacao, "data_anulacao", W::Date),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::NullBelow1),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fent_interferencia, "ent_interferencia", W::NullBelow1),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", W::Text),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
        EmpField(&T::Fliq_numero, "liq_numero", W::NullBelow1),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
        EmpField(&T::Flvr_razao_fin_anu, "lvr_razao_fin_anu", W::ReadOnly),
        EmpField(&T::Fmes_anulacao, "mes_anulacao", W::NullBelow1),
        EmpField(&T::Fmov_data, "mov_data", W::Date),
        EmpField(&T::Fmov_dia, "mov_dia", W::AsIs),
        EmpField(&T::Fmov_historico, "mov_historico", W::Text, 1000),
        EmpField(&T::Fmov_mes, "mov_mes", W::AsIs),
        EmpField(&T::Fmov_nlanc, "mov_nlanc", W::AsIs),
        EmpField(&T::Fmov_num_dam, "mov_num_dam", W::Text),
        EmpField(&T::Fmov_saldo_utilizado, "mov_saldo_utilizado", W::ReadOnly),
        EmpField(&T::Fmov_tipo, "mov_tipo", W::Text),
        EmpField(&T::Fmov_valor, "mov_valor", W::Amount),
        EmpField(&T::Fmov_valor_anulado, "mov_valor_anulado", W::Amount),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
        EmpField(&T::Fnclvr_lcto_anu, "nclvr_lcto_anu", W::ReadOnly),
        EmpField(&T::Fold_lvr_razao, "old_lvr_razao", W::NullBelow1),
        EmpField(&T::Fold_lvr_razao_anu, "old_lvr_razao_anu", W::ReadOnly),
        EmpField(&T::Fop_numero, "op_numero", W::NullBelow1),
        EmpField(&T::Forgao, "orgao", W::Text),
        EmpField(&T::Forg_codigo, "org_codigo", W::NullBelow1),
        EmpField(&T::Fpnl_codigo, "pnl_codigo", W::AsIs),
        EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
        EmpField(&T::Fprotocolo_anu, "protocolo_anu", W::ReadOnly),
        EmpField(&T::Ftce_codigo, "tce_codigo", W::AsIs),
        EmpField(&T::Funidade, "unidade", W::Text),
        EmpField(&T::Fusuario, "usuario", W::User),
        EmpField(&T::Ftipo_receita, "tipo_receita", W::ReadOnly),
        EmpField(&T::Ftce_descricao, "tce_descricao", W::ReadOnly),
        EmpField(&T::Fcoc_codigo, "coc_codigo", W::ReadOnly),
        EmpField(&T::Fdesdobramento, "desdobramento", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", W::ReadOnly),
        EmpField(&T::Fdestrec_codigopag, "destrec_codigopag", W::ReadOnly),
        EmpField(&T::Fdrgrp_codigopag, "drgrp_codigopag", W::ReadOnly),
        EmpField(&T::Fdresp_codigopag, "dresp_codigopag", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", W::ReadOnly),
        EmpField(&T::Forgao_unidade, "orgao_unidade", W::ReadOnly),
        EmpField(&T::Forg_descricao, "org_descricao", W::ReadOnly),
        EmpField(&T::Fid_orgao, "id_orgao", W::NullBelow1),
        EmpField(&T::Fnome_ent_interferencia, "nome_ent_interferencia", W::ReadOnly),
        EmpField(&T::Fid_lvrdiario_anul, "id_lvrdiario_anul", W::ReadOnly)};
    return columns;
}

// Derived from Columns(), so the JSON members and the stored columns cannot drift apart. The
// detail type inherits this table, which is why its child lists are handled by hand in FromJson
// and Marshal.
const TModelTable& TConLancMovExtraReceita::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLancMovExtraReceita>("TConLancMovExtraReceita", Columns());
    return table;
}

// Spelled out by hand, with both the column name and the JSON name, because this type has no
// column list to derive them from. The two posting dates are strings in the struct, so their
// entries state the date type explicitly; datamod has no such entry and is treated as plain text.
const TModelTable& TConLvrDiario::ModelTable() {
    using T = TConLvrDiario;
    static const TModelTable table = MakeModelTable<T>(
        "TConLvrDiario", std::nullopt, std::nullopt,
        {JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         Field(&T::Flvr_data_lcto, "lvr_data_lcto", "lvrDataLcto", fstDate),
         Field(&T::Flvr_data_lcto2, "lvr_data_lcto2", "lvrDataLcto2", fstDate),
         JsonField(&T::Flvr_dia, "lvr_dia", "lvrDia"),
         JsonField(&T::Flvr_historico, "lvr_historico", "lvrHistorico"),
         JsonField(&T::Flvr_lancto_tipo, "lvr_lancto_tipo", "lvrLanctoTipo"),
         JsonField(&T::Flvr_lcto, "lvr_lcto", "lvrLcto"),
         JsonField(&T::Flvr_mes, "lvr_mes", "lvrMes"),
         JsonField(&T::Flvr_saldo_inicial, "lvr_saldo_inicial", "lvrSaldoInicial"),
         JsonField(&T::Flvr_valor_credito, "lvr_valor_credito", "lvrValorCredito"),
         JsonField(&T::Flvr_valor_debito, "lvr_valor_debito", "lvrValorDebito"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}

// Builds the receipt and its children in two steps: the shared table converts the flat members,
// then each list is read from its own member. The annulment also uses it to turn a stored receipt
// into a detail it can modify.
std::shared_ptr<TConLancMovExtraReceitasDetalhe> TConLancMovExtraReceitasDetalhe::FromJson(
    const TJson& AJson) {
    using namespace ConLancMovExtraReceitaDetail;
    auto d = JsonToModel<TConLancMovExtraReceitasDetalhe>(AJson);
    // A value that is not an object has no child members to read, so the conversion's result is
    // returned as it came, without being dereferenced.
    if (!AJson.is_object())
        return d;
    // Three of the lists stay raw JSON and two become typed models. The raw ones keep members this
    // code knows nothing about, so those survive the way back through Marshal.
    d->FdadosFinanceirosRec = TEmpJson::Objects(AJson, "dadosFinanceirosRec");
    d->FreceitaFinanceiro = Plain<TConCcLancamentos>(AJson, "receitaFinanceiro");
    d->FpagamentoVinculado = TEmpJson::Objects(AJson, "pagamentoVinculado");
    d->FlvrDiario = Plain<TConLvrDiario>(AJson, "lvrDiario");
    d->FfonteAnulacao = TEmpJson::Objects(AJson, "fonteAnulacao");
    return d;
}

// The index refers to the list as it stands: after clearFinanceiro the numbering starts at 0
// again.
int TConLancMovExtraReceitasDetalhe::addFinanceiro() {
    return ConLancMovExtraReceitaDetail::Append(FreceitaFinanceiro);
}
int TConLancMovExtraReceitasDetalhe::addLvrDiario() {
    return ConLancMovExtraReceitaDetail::Append(FlvrDiario);
}
int TConLancMovExtraReceitasDetalhe::addPagamento() {
    return ConLancMovExtraReceitaDetail::Append(FpagamentoVinculado);
}
// These rows are the ones the annulment's validation adds up and its save replaces, so an index
// taken before a save need not name the same row afterwards.
int TConLancMovExtraReceitasDetalhe::addFonteAnulacao() {
    return ConLancMovExtraReceitaDetail::Append(FfonteAnulacao);
}

// The base writes the flat members, then the children are added to the same object. The names must
// stay equal to those FromJson reads, or a list would be lost when a receipt is copied through
// JSON. The paging member is the exception: it is written here but not read back.
TJson TConLancMovExtraReceitasDetalhe::Marshal() const {
    TJson json = TConLancMovExtraReceita::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json["dadosFinanceirosRec"] = TJson(FdadosFinanceirosRec);
    // The typed lists go through TEmpJson::Array, which marshals models, while the raw ones are
    // already JSON and are wrapped as they are.
    json["receitaFinanceiro"] = TEmpJson::Array(FreceitaFinanceiro);
    json["pagamentoVinculado"] = TJson(FpagamentoVinculado);
    json["lvrDiario"] = TEmpJson::Array(FlvrDiario);
    json["fonteAnulacao"] = TJson(FfonteAnulacao);
    return json;
}
