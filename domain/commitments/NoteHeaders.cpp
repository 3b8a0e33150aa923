/*
 * Gathers the checked inputs of the note's queries: the request's year and entity, the report
 * filter, and the filter's year, organ and unit texts. Required comes before Filter, which needs
 * the entity it returns. Input that does not convert raises an exception instead of reaching a
 * statement.
 */
#include "domain/commitments/NoteHeaders.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace TEmpNote {

THeaders Required(const TReportParams& Aparams) {
    // Without a stored request each header reads as empty text, so the checks below raise the
    // missing-header error and the null request is not touched.
    const auto header = [&](const char* AName) {
        return Aparams.request ? TAscii::Trim(Aparams.request->HeaderValue(AName)) : std::string();
    };
    const auto exercicio = TStrictNumber::ToInt64(header("exercicio"));
    if (!exercicio)
        throw std::runtime_error("exercicio não informado.");
    const auto entidade = TStrictNumber::ToInt64(header("entidade"));
    if (!entidade)
        throw std::runtime_error("entidade não informada.");
    return {static_cast<int>(*exercicio), static_cast<int>(*entidade)};
}

TFilterReport& Filter(TReportParams& Aparams, const THeaders& AHeaders) {
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& f = *Aparams.filter;
    // With consolidado 0 even a filled list is replaced, and the change is made in the caller's
    // own filter.
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(AHeaders.Entidade);
    return f;
}

std::string ZeroPadded(std::string AText, size_t ALength) {
    AText = TAscii::Trim(AText);
    // The test keeps the unsigned subtraction from wrapping. For length 2, "5" gives "05", blank
    // gives "00" and "123" stays whole, which lets Code detect the excess.
    if (AText.size() < ALength)
        AText.insert(0, ALength - AText.size(), '0');
    return AText;
}

namespace {

[[noreturn]] void Invalid(const char* AMember, const std::string& AText) {
    throw std::invalid_argument(std::string("Valor inválido para ") + AMember + ": '" + AText +
                                "'");
}

}  // namespace

std::optional<int> Year(const std::string& AText, const char* AMember) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return std::nullopt;
    const auto year = TStrictNumber::ToInt64(text);
    // The range also makes the cast to int exact: "2024" passes, "12024" is refused.
    if (!year || *year < 0 || *year > 9999)
        Invalid(AMember, AText);
    return static_cast<int>(*year);
}

std::string Code(const std::string& AText, const char* AMember, size_t ALength) {
    std::string code = ZeroPadded(AText, ALength);
    if (code.size() > ALength)
        Invalid(AMember, AText);
    return code;
}

int RowInt(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

}  // namespace TEmpNote
