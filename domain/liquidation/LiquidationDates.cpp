/*
 * Turns the date columns of liquidation records into bindable values and saves the liquidation row
 * itself. Prepare lets TEmpRecords build the whole write and then sets its date values through
 * Date, which leans on IsBlank for empty masks. WriteNumbered takes such a prepared write and
 * either inserts it under a new number or updates the stored row.
 */
#include "domain/liquidation/LiquidationDates.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"

namespace TLiquidationDates {

bool IsBlank(std::string_view AText) {
    // One other character is enough to make the text count as filled: "__/__/2024" is not blank
    // and goes on to be parsed.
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
    // Only the copy loses its Date rules; AColumns keeps them, and the loop after the write is
    // built needs them to find the columns to set.
    for (TEmpColumn& column : columns)
        if (column.Rule == TEmpWrite::Date)
            column.Rule = TEmpWrite::Null;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(AModel, columns, AInsert, AUser);
    for (const TEmpColumn& column : AColumns) {
        if (column.Rule != TEmpWrite::Date)
            continue;
        const TFieldValue value = column.Line.Get(AModel);
        // A null field passes as empty text, which Date turns back into null.
        write.Set(TAscii::Upper(column.Line.Column),
                  Date(value.IsNull() ? std::string() : value.AsString()));
    }
    return write;
}

std::shared_ptr<IDataSet> WriteNumbered(IConnection& AConnection, const std::string& ATable,
                                        TEmpRecords::TWrite& AWrite, bool AInsert,
                                        const std::string& AScope,
                                        const std::vector<std::string>& AKeys,
                                        const std::string& AWhere, const std::string& AReturning) {
    std::shared_ptr<IDataSet> stored;
    if (AInsert) {
        TNumbering::InsertWithNextNumber(
            AConnection, ATable, "LIQ_NUMERO",
            [&](int ANumber) {
                // The number is set inside the callback because each attempt brings another one;
                // stored keeps the rows of the last run.
                AWrite.Set("LIQ_NUMERO", TFieldValue(ANumber));
                stored = TEmpRecords::Run(AConnection, ATable, AWrite, "", AReturning);
            },
            AScope);
        return stored;
    }
    stored = AConnection.GetDataSet(
        "UPDATE " + ATable + " SET " + AWrite.Sets(AKeys) + AWhere + " RETURNING " + AReturning,
        false);
    AWrite.Values.BindTo(*stored);
    stored->open();
    return stored;
}

}  // namespace TLiquidationDates
