#pragma once
#include <optional>
#include <string>

#include <utility>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"

// How the signatory register's writes turn members into statement values.
namespace TSignatureValues {

// The text trimmed; ADefault when blank or the no-value sentinel; null when that is empty too.
TFieldValue Text(const std::string& AValue, const std::string& ADefault = {});
// The number; null for the no-value sentinel.
TFieldValue Integer(int AValue);
// The number when above 0, else null.
TFieldValue Positive(int AValue);
// The day of a pt-BR "dd/mm/yyyy" text (ISO 8601 read too); nullopt when blank. Raises
// std::invalid_argument "Data inválida '<text>'" for any other text.
std::optional<TDateTime> Day(const std::string& AValue);
// Day as a statement value, null when blank.
TFieldValue Date(const std::string& AValue);

// Runs ASql with its values by name and gives the integer column AReturned of the returned row
// (0 when no row came back).
int Returning(IConnection& AConnection, const std::string& ASql,
              const std::vector<std::pair<std::string, TFieldValue>>& AValues,
              const std::string& AReturned);
// Runs the delete ASql for AId; true when a row went. A database failure reaches the caller as
// a plain failure with the database's message.
bool Delete(IConnection& AConnection, const std::string& ASql, int AId);

}  // namespace TSignatureValues
