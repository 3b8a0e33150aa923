#include "domain/commitments/NoteHeaders.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/ReportParams.hpp"

namespace TEmpNote {

THeaders Required(const TReportParams& Aparams) {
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

int RowInt(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

}  // namespace TEmpNote
