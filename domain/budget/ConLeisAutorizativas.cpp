/*
 * Maps budget law records to and from JSON. Each record type lists its members once in a static
 * table that ties member, column name and JSON name together. The detail type inherits the head's
 * table and adds by hand what that table does not hold: the altered laws, the clauses and the
 * paging block.
 */
#include "domain/budget/ConLeisAutorizativas.hpp"

#include <stdexcept>

// Expands one shared member to its table entry, so id becomes JsonField(&T::Fid, "id", "id"). It
// needs a local alias T, and its closing comma lets further entries follow the list directly.
#define TORVANE_LEI_FIELD(type, name, json) JsonField(&T::F##name, #name, json),

const TModelTable& TConLeisAutorizativas::ModelTable() {
    using T = TConLeisAutorizativas;
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // rest of the program.
    static const TModelTable table = MakeModelTable<T>(
        "TConLeisAutorizativas", std::nullopt, std::nullopt,
        {TORVANE_LEI_AUTORIZATIVA_FIELDS(TORVANE_LEI_FIELD)
             JsonField(&T::Flei_orcamento, "lei_orcamento", "leiOrcamento"),
         JsonField(&T::Fperc_utilizado, "perc_utilizado", "percUtilizado"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fenvio_legislativo, "envio_legislativo", "envioLegislativo"),
         JsonField(&T::Fprotocolo_legislativo, "protocolo_legislativo", "protocoloLegislativo"),
         JsonField(&T::Fdevolucao_legislativo, "devolucao_legislativo", "devolucaoLegislativo")});
    return table;
}

const TModelTable& TConLeisAutorizativasIncisos::ModelTable() {
    using T = TConLeisAutorizativasIncisos;
    static const TModelTable table =
        MakeModelTable<T>("TConLeisAutorizativasIncisos", std::nullopt, std::nullopt,
                          {TORVANE_LEI_AUTORIZATIVA_FIELDS(TORVANE_LEI_FIELD)
                               JsonField(&T::Fperc_utilizado, "perc_utilizado", "percUtilizado"),
                           JsonField(&T::Fvinc_decreto, "vinc_decreto", "vincDecreto")});
    return table;
}

#undef TORVANE_LEI_FIELD

const TModelTable& TConLeisAlteradas::ModelTable() {
    using T = TConLeisAlteradas;
    static const TModelTable table =
        MakeModelTable<T>("TConLeisAlteradas", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Flei_alterada, "lei_alterada", "leiAlterada"),
                           JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
                           JsonField(&T::Flei_ano_alterada, "lei_ano_alterada", "leiAnoAlterada"),
                           JsonField(&T::Flei_nlei, "lei_nlei", "leiNlei"),
                           JsonField(&T::Flei_tipo_decreto, "lei_tipo_decreto", "leiTipoDecreto")});
    return table;
}

namespace {

// Appends to AItems without clearing it. Absent and null members count as an empty list, while any
// other non-array value raises an error naming the member. Elements that are not objects are
// skipped: [{}, null, 5] adds one item.
template <typename T>
void ReadArray(const TJson& AJson, const char* AMember, std::vector<std::shared_ptr<T>>& AItems) {
    const auto items = AJson.find(AMember);
    if (items == AJson.end() || items->is_null())
        return;
    if (!items->is_array())
        throw std::invalid_argument(std::string("O campo ") + AMember + " deve ser uma lista.");
    for (const TJson& item : *items)
        if (item.is_object())
            AItems.push_back(JsonToModel<T>(item));
}

}  // namespace

std::shared_ptr<TConLeisAutorizativasDetalhe> TConLeisAutorizativasDetalhe::FromJson(
    const TJson& AJson) {
    // The head's table names neither array nor the paging block, so the arrays are read separately
    // below and Fpaginacao keeps its default.
    auto record = JsonToModel<TConLeisAutorizativasDetalhe>(AJson);
    ReadArray(AJson, "leisAlteradas", record->FleisAlteradas);
    ReadArray(AJson, "incisos", record->FIncisos);
    return record;
}

TJson TConLeisAutorizativasDetalhe::Marshal() const {
    TJson json = TConLeisAutorizativas::Marshal();
    // Starting from an explicit array makes an empty list come out as [] rather than null. The
    // pointers are dereferenced unchecked, so the lists must hold no null.
    TJson altered = TJson::array();
    for (const auto& item : FleisAlteradas) altered.push_back(item->Marshal());
    json["leisAlteradas"] = std::move(altered);
    json["paginacao"] = Fpaginacao.Marshal();
    TJson clauses = TJson::array();
    for (const auto& item : FIncisos) clauses.push_back(item->Marshal());
    json["incisos"] = std::move(clauses);
    return json;
}
