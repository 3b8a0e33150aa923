/*
 * Converts a work with its engineers, units and history from JSON to objects and back. Reading
 * converts the work first and then each array item through its child type; writing takes the
 * work's own JSON and adds the three arrays under the same names.
 */
#include "domain/contracts/ConObraDetalhe.hpp"

#include <stdexcept>
#include <string>

namespace ConObraDetalheDetail {

// A missing or null member adds no children, while any other value that is not an array raises an
// error naming the member. An array of null and one object yields one child.
template <typename TChild>
void ReadChildren(const TJson& AJson, const char* AMember,
                  std::vector<std::shared_ptr<TChild>>& AChildren) {
    const auto items = AJson.find(AMember);
    if (items == AJson.end() || items->is_null())
        return;
    if (!items->is_array())
        throw std::invalid_argument(std::string("O campo ") + AMember + " deve ser uma lista.");
    for (const TJson& item : *items)
        if (!item.is_null())
            AChildren.push_back(JsonToModel<TChild>(item));
}

// Without children the result is an empty array, not null, so the three members are always present
// in the answer.
template <typename TChild>
TJson WriteChildren(const std::vector<std::shared_ptr<TChild>>& AChildren) {
    TJson items = TJson::array();
    for (const auto& child : AChildren) items.push_back(child->Marshal());
    return items;
}

}  // namespace ConObraDetalheDetail

std::shared_ptr<TConObraDetalhe> TConObraDetalhe::FromJson(const TJson& AJson) {
    using namespace ConObraDetalheDetail;
    auto record = JsonToModel<TConObraDetalhe>(AJson);
    ReadChildren(AJson, "engenheiros", record->Fengenheiros);
    ReadChildren(AJson, "unidades", record->Funidades);
    ReadChildren(AJson, "historicos", record->Fhistoricos);
    return record;
}

int TConObraDetalhe::addEngenheiro() {
    Fengenheiros.push_back(std::make_shared<TConObraEngenheiro>());
    // The index is the new size less one: the first child gets 0.
    return static_cast<int>(Fengenheiros.size()) - 1;
}

int TConObraDetalhe::addUnidade() {
    Funidades.push_back(std::make_shared<TConObraUnidade>());
    return static_cast<int>(Funidades.size()) - 1;
}

int TConObraDetalhe::addHistorico() {
    Fhistoricos.push_back(std::make_shared<TConObraHistorico>());
    return static_cast<int>(Fhistoricos.size()) - 1;
}

TJson TConObraDetalhe::Marshal() const {
    using namespace ConObraDetalheDetail;
    // The base is named explicitly because a plain Marshal() would call this override again
    // without end.
    TJson json = TConObra::Marshal();
    json["engenheiros"] = WriteChildren(Fengenheiros);
    json["unidades"] = WriteChildren(Funidades);
    json["historicos"] = WriteChildren(Fhistoricos);
    return json;
}
