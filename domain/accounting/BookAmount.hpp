#pragma once
#include <optional>
#include <string>

#include "framework/DataSet.hpp"

// An amount of a book row as the book rows give it: a number column as it is, or a text in
// either form ("1234.56" or the pt-BR "1.234,56"). Null or blank gives nothing; any other text
// is refused naming AColumn.
std::optional<double> BookAmount(const TFieldValue& AValue, const std::string& AColumn);
