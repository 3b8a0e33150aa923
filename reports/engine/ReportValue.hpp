#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"

// One typed value of a report expression: a field of a dataset, a report variable, a constant
// or a result. Decimals (NUMERIC columns and decimal constants) are kept exact as a count of
// units and a scale: 1.000 additions of 0,01 give exactly 10,00. Floats only come from DOUBLE
// columns, float variables and divisions.
class TReportValue {
public:
    enum class TKind { Null, Boolean, Integer, Decimal, Float, Text, Date };

    TReportValue() = default;
    static TReportValue Null() { return {}; }
    static TReportValue Boolean(bool AValue);
    static TReportValue Integer(int64_t AValue);
    // AUnits / 10^AScale; AScale 0 to 18.
    static TReportValue Decimal(int64_t AUnits, int AScale);
    static TReportValue Float(double AValue);
    static TReportValue Text(std::string AValue);
    static TReportValue Date(TDateTime AValue);
    // A dataset value with its field's type: NUMERIC fields (ftFMTBcd, ftBCD, whose Size is the
    // scale) become exact decimals, dates and times dates, integers integers, texts texts.
    static TReportValue FromField(const TFieldValue& AValue, const TFieldDef& ADef);
    // A variable's value as the glue passes it (TFieldValue carries the variant of the callers).
    static TReportValue FromVariant(const TFieldValue& AValue);
    // "12,50" / "12.50" / "-3" read as an exact decimal or integer; nullopt-like Null otherwise.
    static TReportValue ParseNumber(std::string_view AText);

    TKind Kind() const { return FKind; }
    bool IsNull() const { return FKind == TKind::Null; }
    bool IsNumber() const {
        return FKind == TKind::Integer || FKind == TKind::Decimal || FKind == TKind::Float;
    }

    // Conversions as the report language does them; a text that is no number reads as 0.
    bool AsBoolean() const;
    int64_t AsInteger() const;  // decimals and floats are truncated towards zero
    double AsFloat() const;
    TDateTime AsDate() const;   // texts "dd/mm/yyyy[ hh:nn[:ss]]"; otherwise the empty date
    // The value as a template shows it without a format: integers plain, decimals with the
    // pt-BR comma and their own scale ("1234,50"), floats shortest ("0,5"), Booleans
    // "True"/"False", dates "dd/mm/yyyy" (with " hh:nn:ss" when there is a time), null empty.
    std::string AsText() const;

    // The exact parts of a Decimal (an Integer is AValue with scale 0).
    int64_t Units() const { return FUnits; }
    int Scale() const { return FScale; }

    // Arithmetic. Integer and Decimal stay exact (the larger scale wins; a product adds the
    // scales, capped at 18 by rounding half away from zero); anything with a Float is a Float;
    // a division is a Float unless both sides are exact and the quotient is exact with at most
    // 18 decimals. Text + Text concatenates; Text + other concatenates AsText. Null behaves
    // as 0 in arithmetic and as "" beside a text. Division by zero throws
    // TReportError("Divisão por zero").
    friend TReportValue operator+(const TReportValue& A, const TReportValue& B);
    friend TReportValue operator-(const TReportValue& A, const TReportValue& B);
    friend TReportValue operator*(const TReportValue& A, const TReportValue& B);
    friend TReportValue operator/(const TReportValue& A, const TReportValue& B);
    TReportValue operator-() const;
    // Integer division and remainder of the integer parts ("div", "mod").
    static TReportValue Div(const TReportValue& A, const TReportValue& B);
    static TReportValue Mod(const TReportValue& A, const TReportValue& B);

    // -1, 0, 1. Numbers compare by value (exactly between exact kinds), texts byte-wise, dates
    // by moment, Booleans false < true; null is below everything else and equal to null.
    // Mixed text and number compare the number's AsText with the text.
    static int Compare(const TReportValue& A, const TReportValue& B);

private:
    TKind FKind = TKind::Null;
    int64_t FUnits = 0;  // Boolean 0/1, Integer value, Decimal units
    int FScale = 0;
    double FFloat = 0;
    std::string FText;
    TDateTime FDate;
};

// A failure of the report engine (template, expression, data or writer) with its pt-BR text.
class TReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Display formats of text objects ("format" in a template).
//   {"kind": "number", "pattern": "#,##0.00"}  pt-BR: "." thousands, "," decimals; "0" a digit
//       always shown, "#" a digit shown when significant; a ";" part for negatives
//       ("#,##0.00;(#,##0.00)"); the value is rounded half away from zero to the pattern's
//       decimals, exactly for exact kinds.
//   {"kind": "date", "pattern": "dd/mm/yyyy"}  FormatDateTime's tokens (framework/DateTime.hpp).
//   {"kind": "text"} / no format: AsText.
// A null value gives an empty text with any format; a value that is no number with a number
// format gives its AsText.
struct TReportFormat {
    enum class TKindOfFormat { None, Number, Date };
    TKindOfFormat Kind = TKindOfFormat::None;
    std::string Pattern;
};
std::string FormatReportValue(const TReportValue& AValue, const TReportFormat& AFormat);
// The number format's decimals ("#,##0.00" gives 2), for spreadsheets; -1 for no number format.
int FormatDecimals(const TReportFormat& AFormat);
