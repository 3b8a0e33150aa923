#include "framework/ModelBase.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/StrictNumber.hpp"

namespace modelBaseDetail {

// The value is named in the message, except the value of a secret field (the message reaches
// the answer and the log).
[[noreturn]] void Unconvertible(const TModelField& AField, const TFieldValue& AValue) {
    if (AField.Secret)
        throw std::invalid_argument("Valor inválido para o campo " + AField.JsonName + ".");
    throw std::invalid_argument("Valor inválido para o campo " + AField.JsonName + ": '" +
                                AValue.AsString() + "'");
}

// Whole numbers from numbers, integral decimals, Booleans and numeric texts; null and blank
// text are the no-value sentinel.
int64_t WholeNumber(const TModelField& AField, const TFieldValue& AValue) {
    const auto& value = AValue.Variant();
    if (AValue.IsNull())
        return kNullSentinel;
    if (const auto* whole = std::get_if<int64_t>(&value))
        return *whole;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    if (const auto* decimal = std::get_if<double>(&value)) {
        if (std::isfinite(*decimal) && std::trunc(*decimal) == *decimal &&
            std::fabs(*decimal) < 9.2e18)
            return static_cast<int64_t>(*decimal);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (TAscii::Trim(*text).empty())
            return kNullSentinel;
        if (auto number = TStrictNumber::ToInt64(*text))
            return *number;
    }
    Unconvertible(AField, AValue);
}

std::optional<TDateTime> DateFromText(std::string_view AText) {
    const std::string text = TAscii::Trim(AText);
    if (auto iso = TryISO8601ToDate(text))
        return iso;
    if (auto local = TryStrToDateTime(text))
        return local;
    return TryStrToTime(text);
}

struct TWriter {
    const TModelField& Field;
    const TFieldValue& Value;

    void operator()(int* AMember) const {
        const int64_t number = WholeNumber(Field, Value);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            Unconvertible(Field, Value);
        *AMember = static_cast<int>(number);
    }
    void operator()(int64_t* AMember) const { *AMember = WholeNumber(Field, Value); }
    void operator()(double* AMember) const {
        const auto& value = Value.Variant();
        if (Value.IsNull()) {
            *AMember = 0;
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            if (TAscii::Trim(*text).empty()) {
                *AMember = 0;
            } else if (auto number = TStrictNumber::ToDecimal(*text)) {
                *AMember = *number;
            } else {
                Unconvertible(Field, Value);
            }
        } else if (std::holds_alternative<TDateTime>(value)) {
            *AMember = Value.AsDateTime().Value;
        } else {
            *AMember = Value.AsFloat();
        }
    }
    void operator()(bool* AMember) const {
        const auto& value = Value.Variant();
        if (std::holds_alternative<TDateTime>(value))
            Unconvertible(Field, Value);
        try {
            *AMember = Value.AsBoolean();
        } catch (const std::invalid_argument&) {
            Unconvertible(Field, Value);
        }
    }
    void operator()(std::string* AMember) const { *AMember = Value.AsString(); }
    // A number is a day number; one beyond the years 1 to 9999 (or NaN) is no date.
    TDateTime DayNumber(double ANumber) const {
        const TDateTime moment(ANumber);
        if (!moment.InRange())
            Unconvertible(Field, Value);
        return moment;
    }
    void operator()(TDateTime* AMember) const {
        const auto& value = Value.Variant();
        if (Value.IsNull()) {
            *AMember = TDateTime();
        } else if (const auto* moment = std::get_if<TDateTime>(&value)) {
            *AMember = *moment;
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            if (TAscii::Trim(*text).empty()) {
                *AMember = TDateTime();
            } else if (auto date = DateFromText(*text)) {
                *AMember = *date;
            } else {
                throw std::invalid_argument("Data inválida '" + *text + "'");
            }
        } else if (const auto* decimal = std::get_if<double>(&value)) {
            *AMember = DayNumber(*decimal);
        } else if (const auto* whole = std::get_if<int64_t>(&value)) {
            *AMember = DayNumber(static_cast<double>(*whole));
        } else {
            Unconvertible(Field, Value);
        }
    }
};

[[noreturn]] void NoProperty(const TModelTable& ATable, std::string_view AName) {
    throw std::invalid_argument("Cannot get RTTI for property [" + ATable.ClassName + "." +
                                std::string(AName) + "]");
}

}  // namespace modelBaseDetail

TTypeKind TModelField::Kind() const {
    struct TKindOf {
        TTypeKind operator()(int*) const { return tkInteger; }
        TTypeKind operator()(int64_t*) const { return tkInt64; }
        TTypeKind operator()(double*) const { return tkFloat; }
        TTypeKind operator()(bool*) const { return tkEnumeration; }
        TTypeKind operator()(std::string*) const { return tkUString; }
        TTypeKind operator()(TDateTime*) const { return tkFloat; }
    };
    return std::visit(TKindOf{}, MemberType);
}

bool TModelField::IsDateTime() const {
    return std::holds_alternative<TDateTime*>(MemberType);
}

TFieldValue TModelField::Get(const TModelBase& AModel) const {
    // Reading does not change the model; the accessor is shared with writing.
    const TMemberRef member = Member(const_cast<TModelBase&>(AModel));
    return std::visit(
        [](auto* AMember) -> TFieldValue {
            using TMember = std::remove_pointer_t<decltype(AMember)>;
            if constexpr (std::is_same_v<TMember, int>)
                return TFieldValue(static_cast<int64_t>(*AMember));
            else
                return TFieldValue(*AMember);
        },
        member);
}

void TModelField::Set(TModelBase& AModel, const TFieldValue& AValue) const {
    std::visit(modelBaseDetail::TWriter{*this, AValue}, Member(AModel));
}

const TModelField* TModelTable::FindByJsonName(std::string_view AJsonName) const {
    for (const TModelField& field : Fields) {
        if (!field.JsonName.empty() && TAscii::EqualsNoCase(field.JsonName, AJsonName))
            return &field;
    }
    return nullptr;
}

const TModelField* TModelTable::FindRequestField(std::string_view AJsonName) const {
    const TModelField* field = FindByJsonName(AJsonName);
    return field != nullptr && !field->Secret ? field : nullptr;
}

bool TModelTable::IsSecretColumn(std::string_view AColumn) const {
    // "ALIAS.COLUMN": the column after the dot.
    const size_t dot = AColumn.rfind('.');
    const TModelField* field =
        FindByColumn(dot == std::string_view::npos ? AColumn : AColumn.substr(dot + 1));
    return field != nullptr && field->Secret;
}

const TModelField* TModelTable::FindByName(std::string_view AFieldName) const {
    for (const TModelField& field : Fields) {
        if (field.Name() == AFieldName)
            return &field;
    }
    return nullptr;
}

const TModelField* TModelTable::FindByColumn(std::string_view AColumn) const {
    for (const TModelField& field : Fields) {
        if (TAscii::EqualsNoCase(field.Column, AColumn))
            return &field;
    }
    return nullptr;
}

std::string TModelTable::KeyColumns() const {
    std::string keys;
    for (const TModelField& field : Fields) {
        if (!field.IsKey())
            continue;
        if (!keys.empty())
            keys += ", ";
        keys += field.Column;
    }
    return keys;
}

std::string TModelBase::getSelect(std::string_view AAlias, int AServerVersion) const {
    const TSQLData fields = TLibRtti::getFieldsToSQL(*this, AAlias, kfAll, false);
    std::string text = " SELECT " + fields.Fields + " FROM " + fields.table + " ";
    if (FQueryFilter != nullptr) {
        const std::string where =
            TLibFunctionsDatabase::getFilter(Table(), FQueryFilter, true, AServerVersion);
        if (!where.empty())
            text += " WHERE " + where;
    }
    return text;
}

std::string TModelBase::getDDLSave(std::string_view Amathing, std::string_view) const {
    const TSQLData data = TLibRtti::getFieldsToSQL(*this, {}, kfContainJson, true);
    std::string matching = TAscii::Trim(Amathing);
    if (matching.empty())
        matching = TAscii::Trim(data.matching);
    if (matching.empty())
        matching = Table().KeyColumns();

    // A single matching column without a value: the database numbers the row. A table with
    // no key and no matching columns has no row to update: its save is an insert.
    bool insertOnly = matching.empty();
    if (!matching.empty() && matching.find(',') == std::string::npos) {
        const TFieldValue value = GetFieldValue(matching);
        const auto* whole = std::get_if<int64_t>(&value.Variant());
        insertOnly = whole != nullptr && *whole == kNullSentinel;
    }

    std::string text;
    if (!insertOnly)
        text += "   UPDATE OR ";
    text += " INSERT INTO " + data.table + " ( " + "     " + data.Fields + "   ) " +
            "   VALUES ( " + "     " + data.values + ") ";
    if (!insertOnly)
        text += "   MATCHING ( " + std::string("     ") + matching + "   ) ";
    // The keys, then the row as stored: a column the body left out keeps its value, so the
    // answer reads it back instead of repeating what the body sent. Secret columns stay out.
    const std::string keys = Table().KeyColumns();
    if (!keys.empty()) {
        std::string stored = keys;
        for (const TModelField& field : Table().Fields) {
            if (field.Property && field.Property->PersistField && !field.Secret &&
                !field.IsKey())
                stored += ", " + field.Column;
        }
        text += "   RETURNING " + std::string("     ") + stored;
    }
    return text;
}

std::string TModelBase::getDDLDelete(std::string_view AWhere) const {
    // Conditions that hold for every row would empty the table.
    const std::string where = TAscii::Trim(AWhere);
    std::string rest = TAscii::Upper(where);
    if (rest.rfind("1=1", 0) == 0)
        rest = TAscii::Trim(rest.substr(3));
    if (rest.empty() || rest.rfind("ORDER ", 0) == 0)
        throw std::invalid_argument("Informe um registro para exclusão.");
    const std::string table = Table().TableName ? Table().TableName->TableName : std::string();
    return "DELETE  FROM " + table + "  WHERE " + where;
}

TFieldValue TModelBase::GetFieldValue(std::string_view aFieldName) const {
    const TModelField* field = Table().FindByColumn(aFieldName);
    if (field == nullptr)
        modelBaseDetail::NoProperty(Table(), aFieldName);
    return field->Get(*this);
}

void TModelBase::SetFieldValue(std::string_view aFieldName, const TFieldValue& aValue) {
    const TModelField* field = Table().FindByColumn(aFieldName);
    if (field == nullptr)
        modelBaseDetail::NoProperty(Table(), aFieldName);
    field->Set(*this, aValue);
}

IModelInterface& TModelBase::GetField(std::string_view aFieldName, TFieldValue& Value) {
    Value = GetFieldValue(aFieldName);
    return *this;
}

IModelInterface& TModelBase::SetField(std::string_view aFieldName, const TFieldValue& Value) {
    SetFieldValue(aFieldName, Value);
    return *this;
}

TJson TModelBase::Marshal() const {
    return TLibRtti::ModelToJson(*this);
}

TTypeKind TModelBase::GetFieldType(std::string_view aFieldName) const {
    const TModelField* field = Table().FindByColumn(aFieldName);
    return field ? field->Kind() : tkUnknown;
}

TTypeKind TModelBase::GetFieldTypeFromAtribute(std::string_view aFieldName) const {
    const TModelField* field = Table().FindByJsonName(aFieldName);
    return field ? field->Kind() : tkUnknown;
}

void TReturnError::add(const TModelBase* Amodel, std::string_view AField,
                       std::string_view AMessage) {
    std::string path(AField);
    if (Amodel != nullptr) {
        const TModelField* field = Amodel->Table().FindByColumn(AField);
        path = field ? field->JsonName : std::string();
    }
    TJson message = TJsonText::Parse(AMessage);
    if (message.is_discarded())
        message = std::string(AMessage);
    Ferror.push_back(TJson{{"path", path}, {"message", std::move(message)}});
}

std::string TReturnError::error(TCastJson ACastJson) const {
    return Ferror.dump(-1, ' ', ACastJson == tcJson, TJson::error_handler_t::replace);
}
