#include "domain/creditors/ConselhoDocumento.hpp"

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"
#include "server/core/RegisterDocument.hpp"

namespace TConselhoDocumento {

int NextDocumentNumber(IConnection& AConnection, const std::string& ATable,
                       const std::string& ANumberColumn) {
    return TNumbering::NextHeldNumber(AConnection, ATable, ATable, ANumberColumn);
}

std::string RelativePath(const std::string& APrefix, int AExercicio, const std::string& ADate,
                         int ANumber) {
    int month = 12;
    if (const auto date = TryStrToDate(TAscii::Trim(ADate)))
        month = date->Decode().Month;
    return TRegisterDocument::RelativePath("CONSELHO", APrefix, AExercicio, month, ANumber);
}

}  // namespace TConselhoDocumento
