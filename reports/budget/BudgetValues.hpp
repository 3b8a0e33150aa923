#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataSet.hpp"

// The readers of the budget reports' filter values. Every value a statement takes from the
// filter passes through one of them, so a text reaches the SQL only as a bound parameter of a
// checked kind, and each refusal has one wording:
//   "Valor inválido para <campo>: '<texto>'" for numbers and codes,
//   "Lista de entidades inválida: <lista>" for entity lists (the engine's shared data and the
//   execution frame word it the same way),
//   "Data inválida '<texto>'" for dates.
// Refusals are std::invalid_argument; the print passes their text on unchanged.
namespace TBudgetValues {

// A whole number written with an optional sign and digits (blanks around allowed).
int Integer(std::string_view AField, std::string_view AText);

// An integer that must be one of AAllowed ("sintetico" 0 or 1).
int OneOf(std::string_view AField, int AValue, const std::vector<int>& AAllowed);

// A classification code of digits (blanks around allowed), left-padded with '0' to AWidth:
// ("orgao1", "2", 2) gives "02". A longer code is kept as typed.
std::string Code(std::string_view AField, std::string_view AText, size_t AWidth);

// The entity codes of a comma list ("1,3"); a blank list is refused like any other text that is
// not integers between commas.
std::vector<int> Entities(std::string_view AList);

// ",1,3,": the list as the procedures receive it.
std::string Delimited(const std::vector<int>& ACodes);

// A pt-BR date "dd/mm/yyyy"; null for a blank text.
TFieldValue Date(std::string_view AText);

// The entity list of a report: the filter's list when it is not blank and the report is
// consolidated, otherwise the header entity alone.
std::vector<int> ReportEntities(const std::string& AList, int AConsolidado, int AEntidade);

}  // namespace TBudgetValues
