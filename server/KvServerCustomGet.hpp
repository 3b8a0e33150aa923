#pragma once
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "server/http/Horse.hpp"

// The global middleware that works on answers after their handler:
// - GET: with the query parameter "[r0]" or "[r1]", a list answer of the envelope
//   ({"data":{"<list>":[...],"paginacao":{...}}}) keeps of each element only the members at
//   the paths of the parameters whose names begin with "[R" (letter case aside); each kept
//   value is named by its path. Answers of another shape are left as they are.
// - PUT, POST and DELETE answered 200 or 201, without the header "fromNode" and other than a
//   remote-SQL query: an audit record for the maker's gateway (TAuditTrail), sent in the
//   background.
// A chain that ends with an exception goes on with it untouched: its answer becomes a 500,
// which is neither a list to select from nor a successful write.
void kvServerCustomGet(THorseRequest& Req, THorseResponse& Res, const TNext& Next);

namespace KvServerCustomGet {
// The value at a path of the platform's form in an element (member names joined by ".",
// array positions as "[n]", a quoted name as ['name']); nullptr when it finds nothing.
const TJson* FindPath(const TJson& AElement, const std::string& APath);
// The column selection of one answer; false when the answer is not a list answer.
bool SelectColumns(TJson& AAnswer, const std::vector<std::string>& APaths);
}  // namespace KvServerCustomGet
