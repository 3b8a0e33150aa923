#pragma once
#include <memory>
#include <vector>

#include "framework/Json.hpp"

// The child arrays of the commitment records in JSON bodies and answers.
namespace TEmpJson {

// The objects of the array AMember of AJson, each made by AMake; none when the member is
// missing or no array (elements that are no object are skipped).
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

template <typename TItem>
TJson Array(const std::vector<std::shared_ptr<TItem>>& AItems) {
    TJson array = TJson::array();
    for (const auto& item : AItems) array.push_back(item->Marshal());
    return array;
}

// The objects of the array AMember of AJson as they came (anything else in it is passed over).
inline std::vector<TJson> Objects(const TJson& AJson, const char* AMember) {
    std::vector<TJson> objects;
    const auto it = AJson.find(AMember);
    if (it == AJson.end() || !it->is_array())
        return objects;
    for (const TJson& item : *it)
        if (item.is_object())
            objects.push_back(item);
    return objects;
}

}  // namespace TEmpJson
