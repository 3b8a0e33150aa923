#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/RequestRef.hpp"

// What the lot data-access classes share: running an upsert with its named values and reading
// what it returned, and deleting by one key.
namespace TIpcStorage {

using TValues = std::vector<std::pair<std::string, TFieldValue>>;

// Runs ASql (an UPDATE OR INSERT ... RETURNING) with AValues bound by name; its result, on
// the returned row. Raises "Falha ao gravar o registro do lote." when it returned none.
std::shared_ptr<IDataSet> Returning(IConnection& AConnection, const std::string& ASql,
                                    const TValues& AValues);
// The integer of the returned column; the no-value integer when it is null.
int IntOf(const std::shared_ptr<IDataSet>& AReturned, const char* AColumn);
// Runs the DELETE ASql with its one value; true when a row went. A failure is raised again as
// a plain failure with its message.
bool Delete(IConnection& AConnection, const std::string& ASql, int AValue);

// Whether the request's path holds "/detalhe": the item lists then answer every row unpaged.
bool DetailPath(TRequestRef Req);

// A two-character expense sub-element: "5" becomes "05".
std::string SubElemento(const std::string& AValue);

}  // namespace TIpcStorage
