#pragma once
#include <optional>
#include <string>

#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

// The writes the audit court's code tables share (TI_APLIC_TIPO_ENTIDADE,
// TI_APLIC_POR_TIPO_RECURSO, APLIC_UG). Table and column names come only from the callers'
// constants; values are always bound.
namespace TAplicCodeTables {

// A text as the code tables store it: trimmed; empty, or the null sentinel, is null.
TFieldValue TextOrNull(const std::string& AValue);

// One code and its description: tpPost inserts under one more than the greatest code (1 for an
// empty table; the next one when a concurrent insert took it); tpPut is an UPDATE OR INSERT of
// the given code. The stored code, or nullopt when no row came back. tpNone has no code to write and is
// refused before any statement runs.
std::optional<int> Save(IConnection& AConnection, const std::string& ATable,
                        const std::string& AKeyColumn, const std::string& ADescriptionColumn,
                        TTipoAcaoGravar AAction, int AKey, const std::string& ADescription);

// Deletes the rows whose AKeyColumn is AKey; true when one was deleted. A database failure is
// raised again as a plain failure with the same message.
bool DeleteByKey(IConnection& AConnection, const std::string& ATable,
                 const std::string& AKeyColumn, int AKey);

}  // namespace TAplicCodeTables
