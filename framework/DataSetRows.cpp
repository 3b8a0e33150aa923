/*
 * Turns dataset rows into JSON arrays and loads such arrays back into a client dataset. Writing
 * walks a cursor to its end and makes one object per row; on request a leading element describes
 * the fields under "fieldTypes". Reading takes one of two paths: the typed one builds the fields
 * from those descriptions, the other infers them by looking at the values of all rows first. Both
 * then set the fields, append row by row through AppendRow and return to the first row. Null has
 * no single written form, so the reader undoes the writer's conventions type by type.
 */
#include "framework/DataSetRows.hpp"

#include <cstdio>
#include <limits>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace DataSetRowsDetail {

// Groups field types by their written form: JSON numbers for the first two, formatted text for the
// others.
enum class TRowKind { Whole, Decimal, Moment, Time, Text };

// Types not listed fall to Text, among them ftLargeint, ftAutoInc, ftFMTBcd and ftExtended, so
// their numbers travel as strings. ValueFromJson accepts numeric strings for these types for that
// reason. A type moved to another group changes what receivers get.
TRowKind KindOf(TFieldType AType) {
    switch (AType) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftWord:
        case TFieldType::ftLongWord:
        case TFieldType::ftShortint:
            return TRowKind::Whole;
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
        case TFieldType::ftBCD:
            return TRowKind::Decimal;
        case TFieldType::ftDate:
        case TFieldType::ftDateTime:
        case TFieldType::ftTimeStamp:
            return TRowKind::Moment;
        case TFieldType::ftTime:
            return TRowKind::Time;
        default:
            return TRowKind::Text;
    }
}

// "2024-03-05T14:30:00.000Z": the stored value as it is, declared UTC.
std::string IsoText(TDateTime AValue) {
    const auto parts = AValue.Decode();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.Year,
                  parts.Month, parts.Day, parts.Hour, parts.Minute, parts.Second,
                  parts.Millisecond);
    return buffer;
}

// The doubling is part of the value itself, on top of the escaping JSON adds when it is
// serialised. A text with one backslash therefore holds two in the member.
std::string DoubledBackslashes(const std::string& AText) {
    std::string result;
    result.reserve(AText.size());
    for (char c : AText) {
        result += c;
        if (c == '\\')
            result += '\\';
    }
    return result;
}

// Null does not become a JSON null here: whole numbers, decimals and moments give 0, and text and
// Booleans give "". A stored value that does not convert to the field's type throws, which ends
// the row in RegistroClientToJSon.
TJson RowValue(const TFieldDef& ADef, const TFieldValue& AValue, bool AExportFields) {
    switch (KindOf(ADef.Type)) {
        case TRowKind::Whole:
            return AValue.AsInteger();
        case TRowKind::Decimal:
            // Null gives the integer 0, not 0.0. Both branches are wrapped in TJson because the
            // conditional needs one common type.
            return AValue.IsNull() ? TJson(0) : TJson(AValue.AsFloat());
        case TRowKind::Moment:
            // A number in place of a date marks null; MomentFromJson turns 0 back into null.
            if (AValue.IsNull())
                return 0;
            // With field descriptions the receiver knows the column is a date and gets the ISO
            // form; plain rows get the display form.
            return AExportFields ? IsoText(AValue.AsDateTime())
                                 : FormatDateTime("dd/mm/yyyy hh:nn:ss", AValue.AsDateTime());
        case TRowKind::Time:
            if (AValue.IsNull())
                return 0;
            return FormatDateTime("hh:nn:ss", AValue.AsDateTime());
        case TRowKind::Text:
            break;
    }
    // Booleans belong to the Text group but are converted first, so a stored integer 1 is written
    // "True" and not "1". A null one goes on to the empty text below.
    if (ADef.Type == TFieldType::ftBoolean && !AValue.IsNull())
        return AValue.AsBoolean() ? "True" : "False";
    return DoubledBackslashes(AValue.AsString());
}

// One row object. A value that cannot be written ends the row: what was written stays and the
// member "Erro" marks the row, so one bad value does not lose the whole answer.
template <typename TValueOf>
TJson RegistroClientToJSon(const std::vector<TFieldDef>& ADefs, const TValueOf& AValueOf,
                           bool AExportFields) {
    TJson row = TJson::object();
    try {
        // Member names are lowered, so fields that differ only in letter case share one member and
        // the later value stays. The right side is evaluated before the member is created, so a
        // field that fails leaves no member of its own, and neither do the fields after it.
        for (size_t i = 0; i < ADefs.size(); ++i)
            row[TAscii::Lower(ADefs[i].Name)] =
                RowValue(ADefs[i], AValueOf(static_cast<int>(i)), AExportFields);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TLibFunctions.RegistroClientToJSon]", e.what()},
                                 Settings().ShowLogs);
        // The member's presence is the signal, since its value is null. The reason goes to the log
        // and not to the receiver.
        row["Erro"] = nullptr;
    }
    return row;
}

// The member names, "requerid" included, are what DefinitionFromDescription looks up, so both ends
// must change together. True is written as -1, which ReadRequired accepts as any nonzero number.
TJson FieldDescription(const std::string& AName, TFieldType AType, int ASize, bool ARequired) {
    return TJson{{"field", AName},
                 {"type", FieldTypeName(AType)},
                 {"size", ASize},
                 {"requerid", ARequired ? -1 : 0}};
}

// ---------------------------------------------------------------------------------------------
// Reading values back

bool IsDigits(std::string_view AText, size_t APos, size_t ACount) {
    // A span that runs past the end gives false, so callers use this as their bounds check as well
    // as their digit check.
    if (APos + ACount > AText.size())
        return false;
    for (size_t i = APos; i < APos + ACount; ++i) {
        if (AText[i] < '0' || AText[i] > '9')
            return false;
    }
    return true;
}

// Expects a span already passed by IsDigits, as it checks nothing itself. The spans used here have
// at most four digits, so the int cannot overflow.
int Number(std::string_view AText, size_t APos, size_t ACount) {
    int value = 0;
    for (size_t i = APos; i < APos + ACount; ++i) value = value * 10 + (AText[i] - '0');
    return value;
}

// "yyyy-mm-dd[Thh:nn[:ss[.fff]]][Z|+hh:mm|-hh:mm]". The wall time of "Z" is kept as it is (the
// inverse of the writer); an explicit offset is brought to UTC.
std::optional<TDateTime> TryIsoToDateTime(std::string_view AText) {
    // The order matters: the length test has to come before positions 4 and 7 are read. Ten
    // characters is the length of the date part.
    if (!IsDigits(AText, 0, 4) || AText.size() < 10 || AText[4] != '-' || !IsDigits(AText, 5, 2) ||
        AText[7] != '-' || !IsDigits(AText, 8, 2))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, millisecond = 0, offsetMinutes = 0;
    size_t pos = 10;
    if (pos < AText.size() && (AText[pos] == 'T' || AText[pos] == ' ')) {
        // Minutes are required once a time begins, so "2024-03-05T14" is refused. The length is
        // compared before the colon at pos + 3 is read.
        if (!IsDigits(AText, pos + 1, 2) || pos + 3 >= AText.size() || AText[pos + 3] != ':' ||
            !IsDigits(AText, pos + 4, 2))
            return std::nullopt;
        hour = Number(AText, pos + 1, 2);
        minute = Number(AText, pos + 4, 2);
        pos += 6;
        if (pos < AText.size() && AText[pos] == ':') {
            if (!IsDigits(AText, pos + 1, 2))
                return std::nullopt;
            second = Number(AText, pos + 1, 2);
            pos += 3;
            if (pos < AText.size() && AText[pos] == '.') {
                // Counts the whole fraction so that pos can skip it. Missing digits count as
                // zeros: ".5" gives 500 milliseconds and ".12" gives 120, while ".98765" gives
                // 987.
                size_t digits = 0;
                while (IsDigits(AText, pos + 1 + digits, 1)) ++digits;
                if (digits == 0)
                    return std::nullopt;
                // Milliseconds from the first three digits, more precision is dropped.
                for (size_t i = 0; i < 3; ++i)
                    millisecond = millisecond * 10 + (i < digits ? AText[pos + 1 + i] - '0' : 0);
                pos += 1 + digits;
            }
        }
    }
    if (pos < AText.size()) {
        // Nothing may follow the "Z". It leaves offsetMinutes at 0, so no shift is made.
        if (AText[pos] == 'Z' && pos + 1 == AText.size()) {
            pos = AText.size();
        } else if (AText[pos] == '+' || AText[pos] == '-') {
            // The colon and the minutes are optional: "-03:00", "-0300" and "-03" all give -180
            // minutes.
            const int sign = AText[pos] == '-' ? -1 : 1;
            if (!IsDigits(AText, pos + 1, 2))
                return std::nullopt;
            int hours = Number(AText, pos + 1, 2), minutes = 0;
            size_t next = pos + 3;
            if (next < AText.size() && AText[next] == ':')
                ++next;
            if (next < AText.size()) {
                if (!IsDigits(AText, next, 2) || next + 2 != AText.size())
                    return std::nullopt;
                minutes = Number(AText, next, 2);
            }
            offsetMinutes = sign * (hours * 60 + minutes);
            pos = AText.size();
        } else {
            return std::nullopt;
        }
    }
    // So far just digits and separators were checked. Whether they form a real date and time is
    // left to TryEncode, whose empty result becomes nullopt.
    auto value = TDateTime::TryEncode(Number(AText, 0, 4), Number(AText, 5, 2), Number(AText, 8, 2),
                                      hour, minute, second, millisecond);
    if (!value)
        return std::nullopt;
    // Local time is UTC plus the offset, so the offset is subtracted. For 14:30 at "-03:00" this
    // is -180 / 1440 = -0.125 of a day, and subtracting it gives 17:30.
    if (offsetMinutes != 0)
        value->Value -= offsetMinutes / 1440.0;
    return value;
}

// Numbers are day counts, with 0 meaning null as the row writer puts it. Blank text is null too.
// Booleans, arrays and objects throw.
TFieldValue MomentFromJson(const TJson& AValue, bool ATimeOnly) {
    if (AValue.is_number()) {
        const double days = AValue.get<double>();
        if (days == 0)
            return {};
        return ATimeOnly ? TDateTime(days).TimeOnly() : TDateTime(days);
    }
    if (!AValue.is_string())
        throw std::invalid_argument("valor de data inválido: " + AValue.dump());
    const std::string text = TAscii::Trim(AValue.get<std::string>());
    if (text.empty())
        return {};
    // The ISO form of typed rows is tried before the display form of plain rows. A time without a
    // date is considered just for time fields, and a full date-time given to such a field loses
    // its date.
    std::optional<TDateTime> value = TryIsoToDateTime(text);
    if (!value)
        value = TryStrToDateTime(text);
    if (!value && ATimeOnly)
        value = TryStrToTime(text);
    if (!value)
        throw std::invalid_argument("'" + text + "' não é uma data válida");
    return ATimeOnly ? value->TimeOnly() : *value;
}

// A JSON member into a value of the field's type, as the row writer wrote it.
TFieldValue ValueFromJson(const TJson& AValue, const TFieldDef& ADef) {
    // Null fits every type, so it is settled before the type is looked at.
    if (AValue.is_null())
        return {};
    try {
        switch (ADef.Type) {
            case TFieldType::ftSmallint:
            case TFieldType::ftInteger:
            case TFieldType::ftWord:
            case TFieldType::ftLongWord:
            case TFieldType::ftShortint:
            case TFieldType::ftByte:
            case TFieldType::ftAutoInc:
            case TFieldType::ftLargeint:
                // Must come before the integer test, because the JSON library counts unsigned
                // numbers as integers too and would convert one above the int64_t maximum to a
                // wrong value without an error.
                if (AValue.is_number_unsigned()) {
                    const auto value = AValue.get<uint64_t>();
                    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                        throw std::invalid_argument("número grande demais: " + AValue.dump());
                    return static_cast<int64_t>(value);
                }
                if (AValue.is_number_integer())
                    return AValue.get<int64_t>();
                // Borrows AsInteger's rounding and range check: 2.5 loads as 3, and 1e19 throws.
                if (AValue.is_number_float())
                    return TFieldValue(AValue.get<double>()).AsInteger();
                if (AValue.is_boolean())
                    return AValue.get<bool>() ? 1 : 0;
                // Blank text has to be caught here to load as null, since AsInteger would turn it
                // into 0.
                if (AValue.is_string() && TAscii::Trim(AValue.get<std::string>()).empty())
                    return {};
                if (AValue.is_string())
                    return TFieldValue(AValue.get<std::string>()).AsInteger();
                break;
            case TFieldType::ftFloat:
            case TFieldType::ftCurrency:
            case TFieldType::ftBCD:
            case TFieldType::ftFMTBcd:
            case TFieldType::ftExtended:
            case TFieldType::ftSingle:
                if (AValue.is_number())
                    return AValue.get<double>();
                // As with whole numbers, blank text is null and not the 0 that AsFloat gives.
                // Other text may use a comma or a point as its decimal separator.
                if (AValue.is_string() && TAscii::Trim(AValue.get<std::string>()).empty())
                    return {};
                if (AValue.is_string())
                    return TFieldValue(AValue.get<std::string>()).AsFloat();
                break;
            case TFieldType::ftDate:
            case TFieldType::ftDateTime:
            case TFieldType::ftTimeStamp:
                return MomentFromJson(AValue, false);
            case TFieldType::ftTime:
                return MomentFromJson(AValue, true);
            case TFieldType::ftBoolean:
                if (AValue.is_boolean())
                    return AValue.get<bool>();
                if (AValue.is_number())
                    return AValue.get<double>() != 0;
                // The writer gives "" for a null Boolean; this brings it back as null, where
                // AsBoolean would say false.
                if (AValue.is_string() && TAscii::Trim(AValue.get<std::string>()).empty())
                    return {};
                if (AValue.is_string())
                    return TFieldValue(AValue.get<std::string>()).AsBoolean();
                break;
            default:
                // Text is kept as received. Other JSON is stored as its serialised text, so the
                // number 5 becomes "5" and an object becomes its JSON, which is how fields
                // inferred as ftWideMemo get their content.
                if (AValue.is_string())
                    return AValue.get<std::string>();
                return AValue.dump();
        }
        // Reached by the breaks above, when the JSON kind does not suit the type. It is thrown
        // inside the try so that the handler adds the field's name.
        throw std::invalid_argument("valor inesperado " + AValue.dump());
    } catch (const std::exception& e) {
        throw std::invalid_argument("Valor inválido para o campo " + ADef.Name + ": " + e.what());
    }
}

// Appends one row object, member by member onto the fields of the same name (letter case
// ignored). Members without a field, such as "Erro", are left out.
void AppendRow(const TJson& ARow, TClientDataSet& ADataSet) {
    // Checked before Append, so something that is no object adds no row.
    if (!ARow.is_object())
        throw std::invalid_argument("O registro não é um objeto JSON: " + ARow.dump());
    // The new row starts with nulls and becomes current, which is what SetValue writes to. Fields
    // the object does not mention stay null.
    ADataSet.Append();
    for (const auto& [key, value] : ARow.items()) {
        const int index = ADataSet.FieldIndex(key);
        if (index >= 0)
            ADataSet.SetValue(
                index, ValueFromJson(value, ADataSet.FieldDefs()[static_cast<size_t>(index)]));
    }
}

// Accepts the writer's -1 and 0 as well as true Booleans and the text "true" in any letter case.
// Anything else, null included, means not required.
bool ReadRequired(const TJson& AValue) {
    if (AValue.is_boolean())
        return AValue.get<bool>();
    if (AValue.is_number())
        return AValue.get<double>() != 0;
    if (AValue.is_string())
        return TAscii::Lower(AValue.get<std::string>()) == "true";
    return false;
}

TFieldDef DefinitionFromDescription(const TJson& ADescription) {
    if (!ADescription.is_object())
        throw std::invalid_argument("Descrição de campo inválida: " + ADescription.dump());
    const auto field = ADescription.find("field");
    const auto type = ADescription.find("type");
    if (field == ADescription.end() || !field->is_string())
        throw std::invalid_argument("Descrição de campo sem nome: " + ADescription.dump());
    // A missing or non-text type gives an empty name, which matches no known type and is refused
    // just below.
    const std::string typeName =
        type != ADescription.end() && type->is_string() ? type->get<std::string>() : std::string();
    const auto fieldType = FieldTypeFromName(typeName);
    if (!fieldType)
        throw std::invalid_argument("Tipo de campo desconhecido: " + typeName);
    TFieldDef def{field->get<std::string>(), *fieldType, 0, false};
    const auto size = ADescription.find("size");
    if (size != ADescription.end() && size->is_number()) {
        const double value = size->get<double>();
        // A size outside the range of int is ignored and stays 0, because converting such a double
        // to int is undefined. A fractional size loses its fraction.
        if (value >= 0 && value <= std::numeric_limits<int>::max())
            def.Size = static_cast<int>(value);
    }
    const auto required = ADescription.find("requerid");
    if (required != ADescription.end())
        def.Required = ReadRequired(*required);
    return def;
}

// ---------------------------------------------------------------------------------------------
// Inference

struct TInferred {
    std::string Name;
    // The flags are set as values are observed and are not cleared again, so the result does not
    // depend on the order of the rows.
    bool Numbers = false, Decimals = false, Booleans = false, Texts = false, Structures = false;
    size_t LongestText = 0;

    // One kind of value gives a matching type: 1 and 2 give ftLargeint, 1 and 2.5 give ftFloat. A
    // mix such as 1 and "a" counts two kinds and becomes text, the form that can hold both. A
    // field with nothing but nulls counts none and becomes text as well.
    TFieldDef Definition() const {
        const int kinds = Numbers + Booleans + Texts + Structures;
        if (kinds == 1 && Numbers)
            return {Name, Decimals ? TFieldType::ftFloat : TFieldType::ftLargeint, 0, false};
        if (kinds == 1 && Booleans)
            return {Name, TFieldType::ftBoolean, 0, false};
        if (kinds == 1 && Structures)
            return {Name, TFieldType::ftWideMemo, 0, false};
        // The size is at least 255 and grows to the longest text seen, counted in bytes. The cap
        // keeps the conversion to int in range.
        const size_t size = std::max<size_t>(255, LongestText);
        return {Name, TFieldType::ftWideString,
                static_cast<int>(std::min<size_t>(size, std::numeric_limits<int>::max())), false};
    }
};

// A null matches no branch and so leaves the type open for other rows to decide.
void Observe(TInferred& AField, const TJson& AValue) {
    if (AValue.is_number()) {
        AField.Numbers = true;
        AField.Decimals = AField.Decimals || AValue.is_number_float();
        // A number's written length counts too, because a later text can turn the field into text,
        // and ValueFromJson then stores the number as these same characters.
        AField.LongestText = std::max(AField.LongestText, AValue.dump().size());
    } else if (AValue.is_boolean()) {
        AField.Booleans = true;
    } else if (AValue.is_string()) {
        AField.Texts = true;
        AField.LongestText =
            std::max(AField.LongestText, AValue.get_ref<const std::string&>().size());
    } else if (AValue.is_structured()) {
        AField.Structures = true;
    }
}

// The result refers to AJson itself or to AStorage, so both must outlive its use. No copy is made
// when the JSON is already parsed.
const TJson& Parsed(const TJson& AJson, TJson& AStorage) {
    if (!AJson.is_string())
        return AJson;
    AStorage = TJsonText::ParseStrict(AJson.get<std::string>());
    return AStorage;
}

}  // namespace DataSetRowsDetail

namespace TLibFunctions {

// Reads from the cursor's current row, not from the first, and leaves it at the end. Callers
// wanting all rows must position it beforehand.
TJson DataSetToJson(IDataSetCursor& ADataSet, bool AExportFields) {
    using namespace DataSetRowsDetail;
    try {
        const auto& defs = ADataSet.FieldDefs();
        TJson rows = TJson::array();
        TJson descriptions = TJson::array();
        if (AExportFields) {
            for (const auto& def : defs)
                descriptions.push_back(
                    FieldDescription(def.Name, def.Type, def.Size, def.Required));
            // Keeps element 0 free for the descriptions, which are filled in at the end because an
            // empty result adds one more.
            rows.push_back(TJson::object());
        }

        // The cursor interface offers no row count, so the loop itself notes whether there was a
        // row.
        bool anyRow = false;
        for (; !ADataSet.Eof(); ADataSet.Next()) {
            anyRow = true;
            rows.push_back(RegistroClientToJSon(
                defs, [&](int AIndex) { return ADataSet.Value(AIndex); }, AExportFields));
        }
        if (!anyRow) {
            // An empty result still gives one row, built from nulls, so the receiver sees the
            // member names. "isempty" tells it from a real row, and JsonToDataSetDataType loads no
            // row when it finds that member.
            TJson row = RegistroClientToJSon(
                defs, [](int) { return TFieldValue(); }, AExportFields);
            row["isempty"] = "True";
            rows.push_back(std::move(row));
            if (AExportFields)
                descriptions.push_back(
                    FieldDescription("isempty", TFieldType::ftBoolean, 0, false));
        }
        if (AExportFields)
            rows[0]["fieldTypes"] = std::move(descriptions);
        return rows;
    } catch (const std::exception& e) {
        PrintLogs(Tlogs{"[TLibFunctions.DataSetToJson]", e.what()}, Settings().ShowLogs);
        // Passes the same exception on after logging it, so the caller still has to handle the
        // failure.
        throw;
    }
}

void JsonToDataSet(const TJson& AJson, TClientDataSet& ADataSet, bool AFiedTypes) {
    if (!AFiedTypes) {
        JsonToDataSetAdapeter(AJson, ADataSet);
        return;
    }
    // The typed reader wants an object with "data" and changes it, so a separate document is
    // built. An array goes under "data", and a lone object becomes an array of one. Text passes
    // through unwrapped and is parsed there, so it must itself hold such an object.
    TJson wrapped;
    if (AJson.is_array())
        wrapped = TJson{{"data", AJson}};
    else if (AJson.is_object() && !AJson.contains("data"))
        wrapped = TJson{{"data", TJson::array({AJson})}};
    else
        wrapped = AJson;
    JsonToDataSetDataType(wrapped, ADataSet);
}

// Changes its argument: text is replaced by the parsed document, and the description element is
// removed from "data". A second call with the same document would therefore find no fields.
void JsonToDataSetDataType(TJson& AJson, TClientDataSet& ADataSet) {
    using namespace DataSetRowsDetail;
    if (AJson.is_string())
        AJson = TJsonText::ParseStrict(AJson.get<std::string>());
    if (!AJson.is_object())
        throw std::invalid_argument("O JSON dos registros não é um objeto");

    std::vector<TFieldDef> defs;
    const auto data = AJson.find("data");
    const bool rowArray = data != AJson.end() && data->is_array();
    if (rowArray && !data->empty() && data->front().is_object()) {
        const auto types = data->front().find("fieldTypes");
        if (types != data->front().end() && types->is_array()) {
            for (const auto& description : *types)
                defs.push_back(DefinitionFromDescription(description));
            // Has to follow the loop over the descriptions, as they live inside this element. What
            // remains in the array is rows.
            data->erase(data->begin());
        }
    }
    // The loaded fields take no constraints from the sender: a required column that the
    // sender left empty must still load.
    for (auto& def : defs) def.Required = false;
    // Besides refusing a packet without fields, this guards the use of data below: defs can be
    // filled only when "data" was found and is an array. It throws before SetFieldDefs, so the
    // dataset keeps its old content.
    if (defs.empty())
        throw std::invalid_argument("Nenhum campo definido para o conjunto de dados");
    ADataSet.SetFieldDefs(std::move(defs));

    // A first row marked "isempty" stands for no rows at all, so the dataset gets its fields and
    // stays empty.
    if (!data->empty() && !(data->front().is_object() && data->front().contains("isempty"))) {
        for (const auto& row : *data) AppendRow(row, ADataSet);
        if (ADataSet.FieldIndex("isempty") >= 0)
            ADataSet.Delete();
    }
    // Each append made its row current, so the cursor has to be brought back for the reader.
    ADataSet.First();
}

void JsonToDataSetAdapeter(const TJson& AJson, TClientDataSet& ADataSet) {
    using namespace DataSetRowsDetail;
    // Declared ahead of the pointers collected below because they may point into it; it must live
    // until the rows are appended.
    TJson storage;
    const TJson& json = Parsed(AJson, storage);
    std::vector<const TJson*> rows;
    if (json.is_array()) {
        for (const auto& row : json) rows.push_back(&row);
    } else {
        rows.push_back(&json);
    }

    std::vector<TInferred> fields;
    for (const TJson* row : rows) {
        // All rows are examined before the dataset is touched, so one that is no object leaves the
        // old fields and rows in place.
        if (!row->is_object())
            throw std::invalid_argument("O registro não é um objeto JSON: " + row->dump());
        for (const auto& [key, value] : row->items()) {
            // Names are grouped as FieldIndex compares them. Otherwise "Id" and "ID" would become
            // two fields, and both values would go to the first. The first spelling met is the one
            // kept.
            const std::string lower = TAscii::Lower(key);
            auto field = std::find_if(fields.begin(), fields.end(), [&](const TInferred& f) {
                return TAscii::Lower(f.Name) == lower;
            });
            if (field == fields.end()) {
                fields.push_back(TInferred{key});
                // push_back may move the vector's storage, so the iterator is taken again.
                field = std::prev(fields.end());
            }
            Observe(*field, value);
        }
    }

    std::vector<TFieldDef> defs;
    for (const auto& field : fields) defs.push_back(field.Definition());
    ADataSet.SetFieldDefs(std::move(defs));
    // Input such as [{}] gives no fields, and then no rows are added either.
    if (ADataSet.FieldCount() > 0) {
        for (const TJson* row : rows) AppendRow(*row, ADataSet);
    }
    ADataSet.First();
}

}  // namespace TLibFunctions
