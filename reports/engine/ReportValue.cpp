// temporary: replaced by the real implementation
// Only the constructors and conversions the spreadsheet and RTF writers and their tests use.
#include "reports/engine/ReportValue.hpp"

#include <cmath>
#include <cstdio>

TReportValue TReportValue::Boolean(bool AValue) {
    TReportValue value;
    value.FKind = TKind::Boolean;
    value.FUnits = AValue ? 1 : 0;
    return value;
}

TReportValue TReportValue::Integer(int64_t AValue) {
    TReportValue value;
    value.FKind = TKind::Integer;
    value.FUnits = AValue;
    return value;
}

TReportValue TReportValue::Decimal(int64_t AUnits, int AScale) {
    TReportValue value;
    value.FKind = TKind::Decimal;
    value.FUnits = AUnits;
    value.FScale = AScale;
    return value;
}

TReportValue TReportValue::Float(double AValue) {
    TReportValue value;
    value.FKind = TKind::Float;
    value.FFloat = AValue;
    return value;
}

TReportValue TReportValue::Text(std::string AValue) {
    TReportValue value;
    value.FKind = TKind::Text;
    value.FText = std::move(AValue);
    return value;
}

TReportValue TReportValue::Date(TDateTime AValue) {
    TReportValue value;
    value.FKind = TKind::Date;
    value.FDate = AValue;
    return value;
}

double TReportValue::AsFloat() const {
    switch (FKind) {
        case TKind::Boolean:
        case TKind::Integer: return static_cast<double>(FUnits);
        case TKind::Decimal: return static_cast<double>(FUnits) / std::pow(10.0, FScale);
        case TKind::Float: return FFloat;
        case TKind::Date: return FDate.Value;
        default: return 0;
    }
}

TDateTime TReportValue::AsDate() const {
    if (FKind == TKind::Date) return FDate;
    if (FKind == TKind::Text) return TryStrToDateTime(FText).value_or(TDateTime());
    return TDateTime();
}

std::string TReportValue::AsText() const {
    switch (FKind) {
        case TKind::Null: return "";
        case TKind::Boolean: return FUnits ? "True" : "False";
        case TKind::Integer: return std::to_string(FUnits);
        case TKind::Decimal: {
            std::string digits = std::to_string(FUnits < 0 ? -FUnits : FUnits);
            if (FScale == 0) return (FUnits < 0 ? "-" : "") + digits;
            if (digits.size() <= static_cast<size_t>(FScale))
                digits.insert(0, FScale + 1 - digits.size(), '0');
            digits.insert(digits.size() - FScale, ",");
            return (FUnits < 0 ? "-" : "") + digits;
        }
        case TKind::Float: {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.15g", FFloat);
            std::string text = buffer;
            for (char& c : text)
                if (c == '.') c = ',';
            return text;
        }
        case TKind::Text: return FText;
        case TKind::Date:
            return FormatDateTime(FDate.TimeOnly().Value == 0 ? "dd/mm/yyyy" : "dd/mm/yyyy hh:nn:ss",
                                  FDate);
    }
    return "";
}
