/*
 * Describes a journal note as a table of columns and converts the detailed note to and from JSON.
 * Columns() ties each listed member to its names and write rule, and ModelTable() builds the
 * model's table from that same list, so the two stay in step. The detailed note adds two arrays
 * that are not in the table: FromJson reads the plain members first and then each array, and
 * Marshal writes them back under the same member names. The list interface (Model and its index)
 * covers the note lines, not the bank postings.
 */
#include "domain/accounting/ConNotasLancamentosPcasp.hpp"

namespace ConNotasLancamentosPcaspDetail {

// AMake is called for object items only, in array order. Skipped items close up, so [null, {...}]
// gives one element at index 0, and an index here need not match the one in the JSON.
template <typename TItem, typename TMake>
std::vector<std::shared_ptr<TItem>> Items(const TJson& AJson, const char* AMember, TMake AMake) {
    std::vector<std::shared_ptr<TItem>> items;
    if (!AJson.is_object())
        return items;
    const auto it = AJson.find(AMember);
    if (it == AJson.end() || !it->is_array())
        return items;
    for (const TJson& item : *it)
        if (item.is_object())
            items.push_back(AMake(item));
    return items;
}

// Calls Marshal through each pointer without testing it, so the list must hold no null entries.
// Starting from TJson::array() makes an empty list come out as [] rather than null.
template <typename TItem>
TJson Array(const std::vector<std::shared_ptr<TItem>>& AItems) {
    TJson array = TJson::array();
    for (const auto& item : AItems) array.push_back(item->Marshal());
    return array;
}

}  // namespace ConNotasLancamentosPcaspDetail

// The list is a function-local static, built on the first call and shared by later ones, so the
// returned reference stays valid.
const std::vector<TNoteColumn>& TConNotasLancamentosPcasp::Columns() {
    using T = TConNotasLancamentosPcasp;
    using W = TNoteWrite;
    static const std::vector<TNoteColumn> columns = {
        NoteField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::NullBelow1),
        NoteField(&T::Fcdlote, "cdlote", "cdlote", W::NullBelow1),
        NoteField(&T::Fcodigo, "codigo", "codigo", W::Number),
        NoteField(&T::Fcodigo_nota_estorno, "codigo_nota_estorno", "codigoNotaEstorno",
                  W::NullBelow1),
        NoteField(&T::Fcodigo_nota_origem, "codigo_nota_origem", "codigoNotaOrigem", W::NullBelow1),
        NoteField(&T::Fcon_saldo_inicial, "con_saldo_inicial", "conSaldoInicial", W::Text),
        NoteField(&T::Fdatamod, "datamod", "datamod", W::Today),
        NoteField(&T::Fdata_lancamento, "data_lancamento", "dataLancamento", W::Date),
        NoteField(&T::Fdescricao, "descricao", "descricao", W::Text),
        NoteField(&T::Fencerra, "encerra", "encerra", W::NullBelow0),
        // Entity and exercise are the request's: the data access writes them.
        NoteField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        NoteField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        NoteField(&T::Fid, "id", "id", W::ReadOnly),
        NoteField(&T::Fidsistema, "idsistema", "idsistema", W::NullBelow1),
        NoteField(&T::Fid_investimento, "id_investimento", "idInvestimento", W::NullBelow1),
        NoteField(&T::Fid_lote, "id_lote", "idLote", W::NullBelow1),
        NoteField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario", W::ReadOnly),
        NoteField(&T::Finvar_tipooperacao, "invar_tipooperacao", "invarTipooperacao",
                  W::NullBelow1),
        NoteField(&T::Finvestimento, "investimento", "investimento", W::NullBelow1),
        NoteField(&T::Finvs_ano, "invs_ano", "invsAno", W::NullBelow1),
        NoteField(&T::Flvr_financeiro, "lvr_financeiro", "lvrFinanceiro", W::ReadOnly),
        NoteField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
        NoteField(&T::Fobservacao, "observacao", "observacao", W::Text),
        NoteField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
        NoteField(&T::Ftinv_codigo, "tinv_codigo", "tinvCodigo", W::NullBelow1),
        NoteField(&T::Ftipo_caixa, "tipo_caixa", "tipoCaixa", W::AsIs),
        NoteField(&T::Ftipo_periodo, "tipo_periodo", "tipoPeriodo", W::AsIs),
        NoteField(&T::Ftmc_codigo, "tmc_codigo", "tmcCodigo", W::AsIs),
        NoteField(&T::Ftplote, "tplote", "tplote", W::NullBelow1),
        NoteField(&T::Ftrans_codigo, "trans_codigo", "transCodigo", W::NullBelow1),
        NoteField(&T::Fusuario, "usuario", "usuario", W::User),
        NoteField(&T::Fvalor_total_nota, "valor_total_nota", "valorTotalNota", W::Amount),
        NoteField(&T::Ftipo_caixa_desc, "tipo_caixa_desc", "tipoCaixaDesc", W::ReadOnly),
        NoteField(&T::Ftipo_periodo_desc, "tipo_periodo_desc", "tipoPeriodoDesc", W::ReadOnly)};
    return columns;
}

const TModelTable& TConNotasLancamentosPcasp::ModelTable() {
    // Calling Columns() from this initializer guarantees that the column list exists before the
    // table is built from it, whichever of the two is asked for first.
    static const TModelTable table =
        NoteModelTable<TConNotasLancamentosPcasp>("TConNotasLancamentosPcasp", Columns());
    return table;
}

std::shared_ptr<TConNotasLancamentosPcaspDetalhe> TConNotasLancamentosPcaspDetalhe::FromJson(
    const TJson& AJson) {
    using namespace ConNotasLancamentosPcaspDetail;
    auto note = JsonToModel<TConNotasLancamentosPcaspDetalhe>(AJson);
    // Lines go through their own FromJson, while the postings below need only the generic
    // JsonToModel.
    note->FConNotasDet = Items<TConNotasLancamentosPcaspDetsDetalhe>(
        AJson, kConNotasDetMember,
        [](const TJson& A) { return TConNotasLancamentosPcaspDetsDetalhe::FromJson(A); });
    note->FFinanceiro = Items<TConCcLancamentos>(
        AJson, kFinanceiroMember, [](const TJson& A) { return JsonToModel<TConCcLancamentos>(A); });
    return note;
}

// The index is the size after the append less one: the first line added to an empty note gives 0,
// the next 1.
int TConNotasLancamentosPcaspDetalhe::addConNotasDet() {
    FConNotasDet.push_back(std::make_shared<TConNotasLancamentosPcaspDetsDetalhe>());
    return static_cast<int>(FConNotasDet.size()) - 1;
}

int TConNotasLancamentosPcaspDetalhe::addFinanceiro() {
    FFinanceiro.push_back(std::make_shared<TConCcLancamentos>());
    return static_cast<int>(FFinanceiro.size()) - 1;
}

// Uses at(), so an index outside the lines raises std::out_of_range. A negative index becomes a
// huge size_t in the cast and raises as well.
std::shared_ptr<TModelBase> TConNotasLancamentosPcaspDetalhe::Model(int Aindex) const {
    return FConNotasDet.at(static_cast<size_t>(Aindex));
}

TJson TConNotasLancamentosPcaspDetalhe::Marshal() const {
    using namespace ConNotasLancamentosPcaspDetail;
    // The base call supplies the note's own members; the paging and the two arrays are then set on
    // the same object.
    TJson json = TConNotasLancamentosPcasp::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json[kConNotasDetMember] = Array(FConNotasDet);
    json[kFinanceiroMember] = Array(FFinanceiro);
    return json;
}
