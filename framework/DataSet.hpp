#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/DateTime.hpp"

// The no-value integer of every model: statements and bound values carry it where SQL null is
// meant (see IConnection::ExecuteSql).
inline constexpr int64_t kNullSentinel = -987654321;

// The field types of the platform's datasets. Their names ("ftInteger", "ftFMTBcd", ...) travel
// in the row arrays exchanged between servers, so the names are part of the protocol.
enum class TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFmtMemo,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftGuid,
    ftTimeStamp,
    ftFMTBcd,
    ftFixedWideChar,
    ftWideMemo,
    ftLongWord,
    ftShortint,
    ftByte,
    ftExtended,
    ftSingle,
    // A nested dataset: the field's Fields describe it, and each row holds its own rows of it
    // (TClientDataSet::NestedDataSet).
    ftDataSet,
};

// "ftInteger" for TFieldType::ftInteger.
const char* FieldTypeName(TFieldType AType);
// Exact, case-sensitive names as FieldTypeName writes them; nullopt for any other text.
std::optional<TFieldType> FieldTypeFromName(std::string_view AName);

struct TFieldDef {
    std::string Name;
    TFieldType Type = TFieldType::ftString;
    int Size = 0;
    bool Required = false;
    // The fields of the nested dataset of an ftDataSet field; empty for every other type.
    std::vector<TFieldDef> Fields = {};

    friend bool operator==(const TFieldDef&, const TFieldDef&) = default;
};

// One value of one field: null or a number, text, Boolean or date-time. The value does not have
// to match its field's type; the As... readers convert the way the platform's fields do and
// throw std::invalid_argument when a value cannot be read as asked.
class TFieldValue {
public:
    using TVariant = std::variant<std::monostate, int64_t, double, std::string, bool, TDateTime>;

    TFieldValue() = default;
    TFieldValue(std::nullptr_t) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        TFieldValue(T AValue)
        : FValue(static_cast<int64_t>(AValue)) {}
    TFieldValue(double AValue) : FValue(AValue) {}
    TFieldValue(bool AValue) : FValue(AValue) {}
    TFieldValue(std::string AValue) : FValue(std::move(AValue)) {}
    TFieldValue(std::string_view AValue) : FValue(std::string(AValue)) {}
    TFieldValue(const char* AValue) : FValue(std::string(AValue ? AValue : "")) {}
    TFieldValue(TDateTime AValue) : FValue(AValue) {}

    // Bound values of model members: an empty text, or the no-value integer -987654321, is null.
    static TFieldValue TextOrNull(const std::string& AValue) {
        return AValue.empty() ? TFieldValue() : TFieldValue(AValue);
    }
    static TFieldValue IntegerOrNull(int AValue) {
        return AValue == -987654321 ? TFieldValue() : TFieldValue(AValue);
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(FValue); }
    const TVariant& Variant() const { return FValue; }

    // The value's text as the platform shows it: numbers with the pt-BR decimal comma,
    // Booleans "True"/"False", date-times "dd/mm/yyyy hh:nn:ss"; null gives an empty text.
    std::string AsString() const;
    // Null gives 0 (false for AsBoolean, the empty date for AsDateTime).
    int64_t AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;

    friend bool operator==(const TFieldValue&, const TFieldValue&) = default;

private:
    TVariant FValue;
};

namespace TFieldValues {
// A value read into a model member's integer, the inverse of TFieldValue::IntegerOrNull: null
// is the no-value integer -987654321.
inline int IntOf(const TFieldValue& AValue) {
    return AValue.IsNull() ? -987654321 : static_cast<int>(AValue.AsInteger());
}
}  // namespace TFieldValues

// Reading a dataset row by row: what the database layer's query results and the in-memory
// client dataset both offer. Eof() is true when there is no current row.
class IDataSetCursor {
public:
    virtual ~IDataSetCursor() = default;

    virtual const std::vector<TFieldDef>& FieldDefs() const = 0;
    virtual bool Eof() const = 0;
    virtual void Next() = 0;
    virtual void First() = 0;
    // The current row's value of field AIndex; throws std::out_of_range without a current row
    // or for an index outside the fields.
    virtual TFieldValue Value(int AIndex) const = 0;

    int FieldCount() const { return static_cast<int>(FieldDefs().size()); }
    // Field names compare without regard to ASCII letter case, as the platform's FieldByName.
    // -1 when there is no such field.
    int FieldIndex(std::string_view AName) const;
    // Throws std::out_of_range ("Campo não encontrado: name") for an unknown field.
    TFieldValue ValueByName(std::string_view AName) const;
};

// The platform's in-memory "client dataset": field definitions and rows, with a current row.
// One thread at a time.
//
// Nested datasets: every row holds, for each ftDataSet field, a dataset of its own whose fields
// are that field's Fields (made empty when the row is appended). The row's plain value of such
// a field stays null; NestedDataSet gives the current row's dataset. Copies of a dataset copy
// the nested rows too.
class TClientDataSet : public IDataSetCursor {
public:
    // Replaces the fields and drops every row (the platform's "create dataset").
    void SetFieldDefs(std::vector<TFieldDef> AFieldDefs);
    // Drops every row, keeps the fields.
    void EmptyDataSet();

    // Appends a row and makes it current. Fewer values than fields leave the rest null; more
    // values than fields throw std::invalid_argument.
    void Append(std::vector<TFieldValue> ARow = {});
    // Changes a value of the current row; throws std::out_of_range as Value does.
    void SetValue(int AIndex, TFieldValue AValue);
    void SetValueByName(std::string_view AName, TFieldValue AValue);
    // Removes the current row; the row after it becomes current, or the new last row when the
    // removed one was the last.
    void Delete();

    // The current row's nested dataset of field AIndex. Throws std::out_of_range as Value does,
    // and std::invalid_argument when the field is not of type ftDataSet. The reference is
    // valid until a row of this dataset is appended or deleted, or its fields change.
    TClientDataSet& NestedDataSet(int AIndex);
    const TClientDataSet& NestedDataSet(int AIndex) const;
    // By field name, letter case ignored; throws std::out_of_range for an unknown field.
    TClientDataSet& NestedDataSetByName(std::string_view AName);
    const TClientDataSet& NestedDataSetByName(std::string_view AName) const;

    int RecordCount() const { return static_cast<int>(FRows.size()); }
    bool IsEmpty() const { return FRows.empty(); }
    // The 0-based index of the current row; RecordCount() when at the end.
    int RecNo() const { return static_cast<int>(FCurrent); }
    // Makes row ARecNo current (RecordCount() or more: the end).
    void MoveTo(int ARecNo) {
        FCurrent = ARecNo < 0 ? 0 : std::min(static_cast<size_t>(ARecNo), FRows.size());
    }

    const std::vector<TFieldDef>& FieldDefs() const override { return FFieldDefs; }
    bool Eof() const override { return FCurrent >= FRows.size(); }
    void Next() override;
    void First() override { FCurrent = 0; }
    TFieldValue Value(int AIndex) const override;

private:
    struct TRow {
        std::vector<TFieldValue> Values;
        // One dataset per field when the dataset has an ftDataSet field (those of other fields
        // stay unused and empty); none otherwise.
        std::vector<TClientDataSet> Nested;
    };

    TRow& CurrentRow(int AIndex);
    const TRow& CurrentRow(int AIndex) const;
    int NestedIndex(std::string_view AName) const;

    std::vector<TFieldDef> FFieldDefs;
    bool FHasNested = false;
    std::vector<TRow> FRows;
    size_t FCurrent = 0;
};
