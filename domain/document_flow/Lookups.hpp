#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "server/http/HorseRequest.hpp"

// What the detail reads and the rules of a document ask the registers' lookups: the lookups
// read the request's query, so each question replaces it by its own keys.
namespace TDocumentFlow {

// The request's query becomes AValues alone.
inline void Ask(THorseRequest& Req,
                std::initializer_list<std::pair<const char*, std::string>> AValues) {
    Req.Query.clear();
    for (const auto& [name, value] : AValues) Req.Query[name] = value;
}

// The first row of a lookup's list; nullptr when it gave none.
template <typename TList>
auto First(const std::shared_ptr<TList>& AList) {
    using TItem = std::decay_t<decltype(AList->Items.front())>;
    return AList && !AList->Items.empty() ? TItem(AList->Items.front()) : TItem();
}

}  // namespace TDocumentFlow
