#include "domain/liquidation/LiquidationDates.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"

namespace TLiquidationDates {

bool IsBlank(std::string_view AText) {
    return AText.find_first_not_of("_/ \t") == std::string_view::npos;
}

std::string Cleaned(const std::string& AText) {
    return IsBlank(AText) ? std::string() : AText;
}

TFieldValue Date(std::string_view AText) {
    if (IsBlank(AText))
        return TFieldValue();
    return TCreditorValues::Date(AText);
}

TEmpRecords::TWrite Prepare(const TModelBase& AModel, const std::vector<TEmpColumn>& AColumns,
                            bool AInsert, int AUser) {
    // The date columns keep their place in the statement but are bound here.
    std::vector<TEmpColumn> columns = AColumns;
    for (TEmpColumn& column : columns)
        if (column.Rule == TEmpWrite::Date)
            column.Rule = TEmpWrite::Null;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(AModel, columns, AInsert, AUser);
    for (const TEmpColumn& column : AColumns) {
        if (column.Rule != TEmpWrite::Date)
            continue;
        const TFieldValue value = column.Line.Get(AModel);
        write.Set(TAscii::Upper(column.Line.Column),
                  Date(value.IsNull() ? std::string() : value.AsString()));
    }
    return write;
}

}  // namespace TLiquidationDates
