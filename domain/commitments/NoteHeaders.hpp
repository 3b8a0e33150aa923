#pragma once
#include <optional>
#include <string>

#include "framework/DataSet.hpp"

struct TReportParams;
struct TFilterReport;

// The request headers the detail queries of the commitment note need.
namespace TEmpNote {

struct THeaders {
    int Exercicio = 0;
    int Entidade = 0;
};

// "exercicio" and "entidade" of the report's stored request; raises "exercicio não
// informado." or "entidade não informada." when one is missing.
THeaders Required(const TReportParams& Aparams);

// The report's filter (raises "Não foi encontrado os parâmetros para a requisição." when there
// is none), its selected entities set to AHeaders' entity when it names none or the report is
// not consolidated.
TFilterReport& Filter(TReportParams& Aparams, const THeaders& AHeaders);

// AText trimmed and padded with zeros on the left to ALength characters (an organ, a unit).
std::string ZeroPadded(std::string AText, size_t ALength);

// The refusals of the filter's texts that the notes' statements read as numbers or codes name
// the member the print was sent with, as the report frames do: "Valor inválido para
// <AMember>: '<text>'".
// A year held as text ("ano1", "ano2"): nothing when blank, else a whole number.
std::optional<int> Year(const std::string& AText, const char* AMember);
// An organ (ALength 2) or unit (3) code: ZeroPadded, refused when longer than ALength.
std::string Code(const std::string& AText, const char* AMember, size_t ALength);

// An integer column of the note's current row (0 when null).
int RowInt(TClientDataSet& ARow, const char* AColumn);

}  // namespace TEmpNote
