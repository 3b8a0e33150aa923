#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"

// The child arrays of a master-detail record ("ipcItemDotacaoArray", ...): bound from the
// member of a JSON body and written back under it. The binder of the record itself knows only
// its own fields; a record with children binds them here.
namespace TModelChildren {

template <typename T>
using TChildBinder = std::function<std::shared_ptr<T>(const TJson&)>;

// The records of the array AName of AJson, one per item, bound by ABind (JsonToModel<T> when
// none). An absent or null member gives no records; null items are left out. Raises
// std::invalid_argument ("O campo <AName> deve ser uma lista.") when the member is no array,
// and as the binder does for an item that does not bind.
template <typename T>
std::vector<std::shared_ptr<T>> Bind(const TJson& AJson, const char* AName,
                                     const TChildBinder<T>& ABind = {}) {
    std::vector<std::shared_ptr<T>> items;
    if (!AJson.is_object())
        return items;
    const auto found = AJson.find(AName);
    if (found == AJson.end() || found->is_null())
        return items;
    if (!found->is_array())
        throw std::invalid_argument(std::string("O campo ") + AName + " deve ser uma lista.");
    for (const TJson& item : *found) {
        if (item.is_null())
            continue;
        if (!item.is_object())
            throw std::invalid_argument(std::string("Os itens de ") + AName +
                                        " devem ser objetos.");
        items.push_back(ABind ? ABind(item) : JsonToModel<T>(item));
    }
    return items;
}

// The records as a JSON array, each through its own Marshal.
template <typename T>
TJson Marshal(const std::vector<std::shared_ptr<T>>& AItems) {
    TJson items = TJson::array();
    for (const auto& item : AItems)
        if (item != nullptr)
            items.push_back(item->Marshal());
    return items;
}

// Appends a new empty record and gives its index.
template <typename T>
int Add(std::vector<std::shared_ptr<T>>& AItems) {
    AItems.push_back(std::make_shared<T>());
    return static_cast<int>(AItems.size()) - 1;
}

}  // namespace TModelChildren
