#pragma once
#include <string>

#include "framework/DataSet.hpp"

struct TReportParams;

// The request headers the detail queries of the commitment note need.
namespace TEmpNote {

struct THeaders {
    int Exercicio = 0;
    int Entidade = 0;
};

// "exercicio" and "entidade" of the report's stored request; raises "exercicio não
// informado." or "entidade não informada." when one is missing.
THeaders Required(const TReportParams& Aparams);

// An integer column of the note's current row (0 when null).
int RowInt(TClientDataSet& ARow, const char* AColumn);

}  // namespace TEmpNote
