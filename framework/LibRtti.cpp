#include "framework/LibRtti.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <regex>
#include <stdexcept>

#include "framework/AmountRange.hpp"
#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/Charset.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"

namespace libRttiDetail {

// A member of a JSON object by name: the exact name first, then ignoring letter case.
const TJson* FindMember(const TJson& AJson, const std::string& AName) {
    if (!AJson.is_object() || AName.empty())
        return nullptr;
    if (auto it = AJson.find(AName); it != AJson.end())
        return &*it;
    for (auto it = AJson.begin(); it != AJson.end(); ++it) {
        if (TAscii::EqualsNoCase(it.key(), AName))
            return &*it;
    }
    return nullptr;
}

// The JSON whose member names say which fields a save writes: the body a keep-body model kept,
// otherwise the whole model.
TJson SourceJson(const TModelBase& AModel) {
    const std::string body = TAscii::Trim(AModel.Json());
    if (body.empty())
        return TLibRtti::ModelToJson(AModel, true);
    TJson source = TJsonText::Parse(body);
    if (!source.is_object())
        throw std::invalid_argument("O corpo guardado no modelo " + AModel.Table().ClassName +
                                    " não é um objeto JSON.");
    return source;
}

std::vector<const TModelField*> ReceivedFields(const TModelBase& AModel) {
    const TJson source = SourceJson(AModel);
    std::vector<const TModelField*> fields;
    for (const TModelField& field : AModel.Table().Fields) {
        if (field.Property && FindMember(source, field.JsonName) != nullptr)
            fields.push_back(&field);
    }
    return fields;
}

// True when AColumn is one of the table's own matching columns.
bool IsMatchingColumn(const TModelTable& ATable, const std::string& AColumn) {
    if (!ATable.Matching)
        return false;
    const std::string& list = ATable.Matching->Matching;
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        if (TAscii::EqualsNoCase(TAscii::Trim(std::string_view(list).substr(start, end - start)),
                                 AColumn))
            return true;
        start = end + 1;
    }
    return false;
}

// The fields a save writes. A model that keeps its body: those the body carried. A model bound
// from a body it did not keep: those the body carried, those set since (by the save's own
// rules: their value is no longer a new model's) and the keys and matching columns the upsert
// matches on; the others keep their stored values. A model filled in code: every field.
std::vector<const TModelField*> SavedFields(const TModelBase& AModel) {
    const TModelTable& table = AModel.Table();
    if (table.KeepsBody() || !AModel.BodyMembers() || !table.Create)
        return ReceivedFields(AModel);
    const std::vector<std::string>& carried = *AModel.BodyMembers();
    const std::shared_ptr<TModelBase> fresh = table.Create();
    std::vector<const TModelField*> fields;
    for (const TModelField& field : table.Fields) {
        if (!field.Property)
            continue;
        const bool inBody = std::any_of(carried.begin(), carried.end(), [&](const auto& name) {
            return TAscii::EqualsNoCase(name, field.JsonName);
        });
        if (inBody || field.IsKey() || IsMatchingColumn(table, field.Column) ||
            !(field.Get(AModel) == field.Get(*fresh)))
            fields.push_back(&field);
    }
    return fields;
}

bool HoldsSentinel(const TFieldValue& AValue) {
    const auto* whole = std::get_if<int64_t>(&AValue.Variant());
    return whole != nullptr && *whole == kNullSentinel;
}

// Left out of a save: not persisted, or numbered by the database and still without a number.
bool SkippedBySave(const TModelField& AField, const TModelBase& AModel) {
    if (!AField.Property->PersistField)
        return true;
    return AField.Property->InternalSequence && HoldsSentinel(AField.Get(AModel));
}

[[noreturn]] void NotALiteral(const TModelField& AField, const TFieldValue& AValue) {
    if (AField.Secret)
        throw std::invalid_argument("Valor inválido para o campo " + AField.JsonName + ".");
    throw std::invalid_argument("Valor inválido para o campo " + AField.JsonName + ": '" +
                                AValue.AsString() + "'");
}

std::string IntegerLiteral(const TModelField& AField, const TFieldValue& AValue) {
    const auto& value = AValue.Variant();
    if (AValue.IsNull())
        return std::to_string(kNullSentinel);
    if (const auto* whole = std::get_if<int64_t>(&value))
        return std::to_string(*whole);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "1" : "0";
    if (const auto* decimal = std::get_if<double>(&value)) {
        if (std::isfinite(*decimal) && std::trunc(*decimal) == *decimal &&
            std::fabs(*decimal) < 9.2e18)
            return std::to_string(static_cast<int64_t>(*decimal));
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (TAscii::Trim(*text).empty())
            return std::to_string(kNullSentinel);
        if (auto number = TStrictNumber::ToInt64(*text))
            return std::to_string(*number);
    }
    NotALiteral(AField, AValue);
}

std::string DateLiteral(const TFieldValue& AValue, bool AWithTime) {
    const auto& value = AValue.Variant();
    if (const auto* moment = std::get_if<TDateTime>(&value))
        return moment->IsEmpty() ? "null" : TLibFunctions::DateToFBDate(*moment, AWithTime);
    if (const auto* decimal = std::get_if<double>(&value))
        return *decimal == 0 ? "null" : TLibFunctions::DateToFBDate(TDateTime(*decimal), AWithTime);
    if (HoldsSentinel(AValue) || AValue.IsNull())
        return "null";
    return TLibFunctions::DateToFBDate(std::string_view(AValue.AsString()), AWithTime, true);
}

// The member's value as a Firebird literal of its sub-type.
std::string Literal(const TModelField& AField, const TModelBase& AModel) {
    const TFieldValue value = AField.Get(AModel);
    switch (AField.Property->FieldSubType) {
        case fstInteger:
            return IntegerLiteral(AField, value);
        case fstDouble:
            if (const auto* text = std::get_if<std::string>(&value.Variant()))
                return TAscii::Trim(*text).empty() ? "null" : TLibFunctions::CurToFBCurStr(*text);
            if (const auto* decimal = std::get_if<double>(&value.Variant());
                decimal != nullptr && std::isnan(*decimal))
                return "null";
            return TLibFunctions::CurToFBCur(value.AsFloat());
        case fstTTime:
            if (const auto* text = std::get_if<std::string>(&value.Variant()))
                return TLibFunctions::TimeToFBTime(std::string_view(*text));
            if (const auto* moment = std::get_if<TDateTime>(&value.Variant()))
                return TLibFunctions::TimeToFBTime(*moment);
            NotALiteral(AField, value);
        case fstDate:
            return DateLiteral(value, false);
        case fstDateTime:
            return DateLiteral(value, true);
        case fstString:
            return TLibFunctions::StringToFBValue(value.AsString(), "");
    }
    NotALiteral(AField, value);
}

// The one example field per kind the API documentation shows: date and date-time share a slot.
int ExampleSlot(TFieldSubType ASubType) {
    return ASubType == fstDateTime ? static_cast<int>(fstDate) : static_cast<int>(ASubType);
}

bool Selected(const TModelField& AField, TKindFileds AkindType, std::vector<bool>& ASlotsTaken) {
    const TPropertyFields& property = *AField.Property;
    switch (AkindType) {
        case kfAll:
            return true;
        case kfPK:
            return property.PK;
        case kfFK:
        case kfSimple:
            return property.FK;
        case kfSWagProp: {
            const int slot = ExampleSlot(property.FieldSubType);
            if (ASlotsTaken[slot])
                return false;
            ASlotsTaken[slot] = true;
            return true;
        }
        default:
            return false;
    }
}

void Append(std::string& AList, const std::string& AItem) {
    if (!AList.empty())
        AList += ", ";
    AList += AItem;
}

bool IsBlank(const TModelField& AField, const TModelBase& AModel) {
    const TFieldValue value = AField.Get(AModel);
    switch (AField.Kind()) {
        case tkInteger:
        case tkInt64:
            return HoldsSentinel(value);
        case tkUString: {
            const std::string text = value.AsString();
            return text.empty() || text == "  /  /    ";
        }
        default:
            return false;
    }
}

// A decimal member of a declared field that holds no value when null (kNoDecimal) rather
// than 0: sent as null, it is stored and answered as null.
bool IsNullableDecimal(const TModelField& AField) {
    return AField.Property && AField.Property->FieldSubType == fstDouble &&
           std::holds_alternative<double*>(AField.MemberType);
}

// A decimal member that is no date-time: an amount, a quantity or a rate, each kept in a
// NUMERIC column no wider than an amount's.
bool IsAmount(const TModelField& AField) {
    return AField.Kind() == tkFloat && !AField.IsDateTime();
}

// A text the databases cannot keep as written (a character without a CP1252 form would be
// kept as "?") is refused, naming the field and the characters.
void RefuseUnstorable(const TModelField& AField, const std::string& AText) {
    const std::string unstorable = TCharset::Unstorable(AText);
    if (unstorable.empty())
        return;
    if (AField.Secret)
        throw std::invalid_argument("Valor inválido para o campo " + AField.JsonName + ".");
    throw std::invalid_argument("Valor inválido para o campo " + AField.JsonName +
                                ": o texto tem caracteres que não podem ser gravados (" +
                                unstorable + ").");
}

// JSON values as the field values the members are written from.
TFieldValue FromJson(const TModelField& AField, const TJson& AValue) {
    switch (AValue.type()) {
        case TJson::value_t::null:
            return TFieldValue();
        case TJson::value_t::string:
            if (AField.Kind() == tkUString)
                RefuseUnstorable(AField, AValue.get_ref<const std::string&>());
            if (AField.NumberOnly && !TAscii::Trim(AValue.get<std::string>()).empty())
                throw std::invalid_argument(
                    "Valor inválido para o campo " + AField.JsonName + ": o texto " +
                    AValue.dump(-1, ' ', false, TJson::error_handler_t::replace) +
                    " não é um número; envie o valor como número, com ponto decimal (100.50).");
            return TFieldValue(AValue.get<std::string>());
        case TJson::value_t::boolean:
            if (AField.Kind() == tkUString)
                return TFieldValue(AValue.dump());
            // true is no 1: a Boolean binds only to a Boolean member, never to a number (a code
            // read as 1 would name record 1) nor to a date.
            if (AField.Kind() != tkEnumeration)
                throw std::invalid_argument(
                    "Valor inválido para o campo " + AField.JsonName + ": " + AValue.dump() +
                    " é um valor lógico, era esperad" +
                    (AField.IsDateTime() ? "a uma data." : "o um número."));
            return TFieldValue(AValue.get<bool>());
        case TJson::value_t::number_integer:
        case TJson::value_t::number_unsigned:
            if (IsAmount(AField))
                TAmountRange::Check(AField.JsonName, AValue.get<double>(), AValue.dump());
            if (AField.Kind() == tkUString || !AValue.is_number_integer() ||
                (AValue.is_number_unsigned() && AValue.get<uint64_t>() > INT64_MAX))
                return TFieldValue(AValue.dump());
            return TFieldValue(AValue.get<int64_t>());
        case TJson::value_t::number_float:
            if (AField.Kind() == tkUString)
                return TFieldValue(AValue.dump());
            if (IsAmount(AField))
                TAmountRange::Check(AField.JsonName, AValue.get<double>(), AValue.dump());
            return TFieldValue(AValue.get<double>());
        default:
            if (AField.Secret)
                throw std::invalid_argument("Valor inválido para o campo " + AField.JsonName +
                                            ".");
            throw std::invalid_argument("Valor inválido para o campo " + AField.JsonName + ": " +
                                        AValue.dump(-1, ' ', false,
                                                    TJson::error_handler_t::replace));
    }
}

TJson ToJson(const TModelField& AField, const TModelBase& AModel) {
    const TFieldValue value = AField.Get(AModel);
    const auto& variant = value.Variant();
    if (const auto* whole = std::get_if<int64_t>(&variant))
        return *whole == kNullSentinel ? TJson() : TJson(*whole);
    if (const auto* decimal = std::get_if<double>(&variant))
        return std::isfinite(*decimal) ? TJson(*decimal) : TJson();
    if (const auto* flag = std::get_if<bool>(&variant))
        return *flag;
    if (const auto* moment = std::get_if<TDateTime>(&variant)) {
        if (AField.SuppressZero && moment->IsEmpty())
            return "";
        return DateToISO8601(*moment);
    }
    return value.AsString();
}

// Row fill: the text of a column as the platform's fields show it (dates without a time).
std::string ColumnText(const IDataSetCursor& ADataSet, int AIndex, const TFieldValue& AValue) {
    const auto* moment = std::get_if<TDateTime>(&AValue.Variant());
    if (moment != nullptr) {
        const TFieldType type = ADataSet.FieldDefs()[static_cast<size_t>(AIndex)].Type;
        if (type == TFieldType::ftDate)
            return FormatDateTime("dd/mm/yyyy", *moment);
        if (type == TFieldType::ftTime)
            return FormatDateTime("hh:nn:ss", *moment);
    }
    return AValue.AsString();
}

std::optional<int64_t> WholeFromColumn(const TFieldValue& AValue, const std::string& AText) {
    if (const auto* whole = std::get_if<int64_t>(&AValue.Variant()))
        return *whole;
    return TStrictNumber::ToInt64(AText);
}

struct TRowWriter {
    const TFieldValue& Value;
    const std::string& Text;

    void operator()(int* AMember) const {
        auto whole = WholeFromColumn(Value, Text);
        *AMember = whole && *whole >= INT32_MIN && *whole <= INT32_MAX ? static_cast<int>(*whole)
                                                                      : kNullInt;
    }
    void operator()(int64_t* AMember) const {
        *AMember = WholeFromColumn(Value, Text).value_or(kNullSentinel);
    }
    void operator()(bool* AMember) const {
        if (Value.IsNull()) {
            *AMember = false;
            return;
        }
        const std::string lower = TAscii::Lower(TAscii::Trim(Text));
        if (lower == "true" || lower == "false") {
            *AMember = lower == "true";
            return;
        }
        *AMember = Value.AsInteger() != 0;  // raises for a text that is no number
    }
    void operator()(double* AMember) const {
        if (const auto* decimal = std::get_if<double>(&Value.Variant())) {
            *AMember = *decimal;
        } else if (const auto* whole = std::get_if<int64_t>(&Value.Variant())) {
            *AMember = static_cast<double>(*whole);
        } else if (auto number = TStrictNumber::ToDecimal(Text)) {
            *AMember = *number;
        } else if (auto moment = TryStrToDateTime(TAscii::Trim(Text))) {
            *AMember = moment->Value;
        }
    }
    void operator()(TDateTime* AMember) const {
        if (const auto* moment = std::get_if<TDateTime>(&Value.Variant())) {
            *AMember = *moment;
        } else if (auto number = TStrictNumber::ToDecimal(Text)) {
            *AMember = TDateTime(*number);
        } else if (auto date = TryStrToDateTime(TAscii::Trim(Text))) {
            *AMember = *date;
        }
    }
    void operator()(std::string* AMember) const { *AMember = Text; }
};

struct TClassRegistry {
    std::mutex Lock;
    std::map<std::string, const TModelTable*, std::less<>> Classes;
    std::map<std::string, TLibRtti::TClassMethod, std::less<>> Methods;  // "Class.method"
};

TClassRegistry& Registry() {
    static TClassRegistry registry;
    return registry;
}

std::string TextArgument(const std::vector<TJson>& AParams, size_t AIndex) {
    if (AIndex >= AParams.size() || AParams[AIndex].is_null())
        return {};
    return AParams[AIndex].is_string() ? AParams[AIndex].get<std::string>()
                                       : AParams[AIndex].dump();
}

}  // namespace libRttiDetail

TFieldValue TLibRtti::GetProperty(const TModelBase& Obj, std::string_view PropertyName) {
    return Obj.GetFieldValue(PropertyName);
}

void TLibRtti::SetProperty(TModelBase& Obj, std::string_view PropertyName,
                           const TFieldValue& Value) {
    Obj.SetFieldValue(PropertyName, Value);
}

TTypeKind TLibRtti::GetPropertyType(const TModelBase& Obj, std::string_view PropertyName) {
    const TModelField* field = Obj.Table().FindByColumn(PropertyName);
    if (field == nullptr)
        throw std::invalid_argument("Cannot get RTTI for property [" + Obj.Table().ClassName +
                                    "." + std::string(PropertyName) + "]");
    return field->Kind();
}

std::string TLibRtti::GetFieldNameFromAttribute(const TModelTable& AModel,
                                                std::string_view AAtributeName) {
    const TModelField* field = AModel.FindByJsonName(AAtributeName);
    return field ? field->Column.substr(0, 50) : std::string();
}

std::string TLibRtti::GetAttributeFromFieldName(const TModelBase& AModel,
                                                std::string_view AFieldName) {
    const TModelField* field = AModel.Table().FindByName(AFieldName);
    return field ? field->JsonName : std::string();
}

TTypeKind TLibRtti::GetFieldPropertyFromAttribute(const TModelTable& AModel,
                                                  std::string_view AAtributeName) {
    const TModelField* field = AModel.FindByJsonName(AAtributeName);
    return field ? field->Kind() : tkUnknown;
}

bool TLibRtti::GetFieldIsDate(const TModelTable& AModel, std::string_view Afiled) {
    for (const TModelField& field : AModel.Fields) {
        if (TAscii::EqualsNoCase(field.Name(), Afiled))
            return field.IsDate();
    }
    return false;
}

TSQLData TLibRtti::getFieldsToSQL(const TModelBase& AModel, std::string_view AAlias,
                                  TKindFileds AkindType, bool APersistField) {
    using namespace libRttiDetail;
    const TModelTable& table = AModel.Table();
    TSQLData result;
    if (table.TableName)
        result.table = table.TableName->TableName + " " + std::string(AAlias) + " ";
    if (table.Matching && !table.Matching->Matching.empty())
        result.matching = table.Matching->Matching;

    if (AkindType == kfContainJson) {
        for (const TModelField* field : SavedFields(AModel)) {
            if (APersistField && SkippedBySave(*field, AModel))
                continue;
            Append(result.Fields, field->Column);
            Append(result.values, Literal(*field, AModel));
        }
        return result;
    }

    std::vector<bool> slotsTaken(6, false);
    for (const TModelField& field : table.Fields) {
        // A read never selects a secret column: what is not read cannot be answered, filtered
        // or ordered by.
        if (!APersistField && field.Secret)
            continue;
        if (!field.Property || !Selected(field, AkindType, slotsTaken))
            continue;
        if (APersistField && SkippedBySave(field, AModel))
            continue;
        Append(result.Fields,
               AAlias.empty() ? field.Column : std::string(AAlias) + "." + field.Column);
    }
    return result;
}

void TLibRtti::WriteNamingBlankMembers(const TModelBase& AModel,
                                       const std::function<void()>& AWork) {
    // isc_not_valid: a value the column does not take, a null among them.
    constexpr int64_t kNotValid = 335544347;
    try {
        AWork();
    } catch (const std::exception& e) {
        static const std::regex column("validation error for column \"[^\"]*\"\\.\"([^\"]+)\"",
                                       std::regex::icase);
        // Some data-access classes hand the database's text on in an exception of their own.
        const auto* database = dynamic_cast<const TDatabaseError*>(&e);
        const std::string text = database != nullptr && !database->EngineText().empty()
                                     ? database->EngineText()
                                     : std::string(e.what());
        std::smatch match;
        const TModelField* field = nullptr;
        if ((database == nullptr || database->HasIscCode(kNotValid)) &&
            std::regex_search(text, match, column))
            field = AModel.Table().FindByColumn(match[1].str());
        if (field == nullptr)
            throw;
        const TFieldValue value = field->Get(AModel);
        const bool blank = libRttiDetail::IsBlank(*field, AModel) || value.IsNull() ||
                           (field->IsDateTime() && value.AsFloat() == 0);
        if (!blank)
            throw;
        const std::string name = field->JsonName.empty() ? field->Column : field->JsonName;
        throw std::invalid_argument("O campo " + name + " está em branco. Favor preenchê-lo.");
    }
}

TReturnError TLibRtti::ValidateRequired(const TModelBase& AModel) {
    using namespace libRttiDetail;
    TReturnError errors = TReturnError::New();
    const std::vector<const TModelField*> received = ReceivedFields(AModel);
    const TModelTable& table = AModel.Table();

    bool newRecord = false;
    for (const TModelField& field : table.Fields) {
        if (field.IsKey() && IsBlank(field, AModel))
            newRecord = true;
    }
    for (const TModelField& field : table.Fields) {
        if (!field.Property || !field.Property->Required || field.Property->PK)
            continue;
        const bool wasReceived =
            std::find(received.begin(), received.end(), &field) != received.end();
        if (!IsBlank(field, AModel) || !(newRecord || wasReceived))
            continue;
        const std::string name =
            field.Property->FriendlyName.empty() ? field.JsonName : field.Property->FriendlyName;
        errors.status = false;
        errors.add(&AModel, field.Column, "O campo " + name + " está em branco.");
    }
    return errors;
}

TJson TLibRtti::ModelToJson(const TModelBase& AModel, bool AWithSecrets) {
    TJson json = TJson::object();
    for (const TModelField& field : AModel.Table().Fields) {
        if (field.Secret && !AWithSecrets)
            continue;
        json[field.JsonName.empty() ? field.Column : field.JsonName] =
            libRttiDetail::ToJson(field, AModel);
    }
    return json;
}

std::string TLibRtti::castObjectToJsonString(const TModelBase& ASender,
                                             TTypeCastJson ATypeJson) {
    return ASender.Marshal().dump(-1, ' ', ATypeJson == tcjJson,
                                  TJson::error_handler_t::replace);
}

void TLibRtti::JsonToFields(TModelBase& AModel, const TJson& AJson) {
    if (!AJson.is_object())
        throw std::invalid_argument("Conversão inválida: era esperado um objeto JSON para " +
                                    AModel.Table().ClassName + ".");
    for (const TModelField& field : AModel.Table().Fields) {
        if (const TJson* value = libRttiDetail::FindMember(AJson, field.JsonName))
            field.Set(AModel, libRttiDetail::FromJson(field, *value));
    }
}

void TLibRtti::RegisterClass(const TModelTable& AClass) {
    auto& registry = libRttiDetail::Registry();
    std::lock_guard<std::mutex> lock(registry.Lock);
    registry.Classes[AClass.ClassName] = &AClass;
}

const TModelTable* TLibRtti::GetPerssitentClass(std::string_view AQualifiedClassName) {
    auto& registry = libRttiDetail::Registry();
    std::lock_guard<std::mutex> lock(registry.Lock);
    auto it = registry.Classes.find(AQualifiedClassName);
    return it == registry.Classes.end() ? nullptr : it->second;
}

std::shared_ptr<TModelBase> TLibRtti::CreateObject(const TModelTable& AClass) {
    if (!AClass.Create)
        throw std::invalid_argument("Cannot find a propert constructor for " + AClass.ClassName);
    return AClass.Create();
}

std::shared_ptr<TModelBase> TLibRtti::CreateObject(std::string_view AQualifiedClassName) {
    const TModelTable* table = GetPerssitentClass(AQualifiedClassName);
    if (table == nullptr)
        throw std::invalid_argument("Cannot find RTTI for " + std::string(AQualifiedClassName) +
                                    ". Hint: Is the specified classtype linked in the module?");
    return CreateObject(*table);
}

TJson TLibRtti::ExecuteAwayMethod(TModelBase& Aobject, std::string_view MethodName,
                                  const std::vector<TJson>& MethosParams) {
    using libRttiDetail::TextArgument;
    if (TAscii::EqualsNoCase(MethodName, "getSelect"))
        return Aobject.getSelect(TextArgument(MethosParams, 0));
    if (TAscii::EqualsNoCase(MethodName, "getDDLSave"))
        return Aobject.getDDLSave(TextArgument(MethosParams, 0), TextArgument(MethosParams, 1));
    if (TAscii::EqualsNoCase(MethodName, "getDDLDelete"))
        return Aobject.getDDLDelete(TextArgument(MethosParams, 0));
    return TJson();
}

void TLibRtti::RegisterClassMethod(std::string_view AClassName, std::string_view AMethodName,
                                   TClassMethod AMethod) {
    auto& registry = libRttiDetail::Registry();
    std::lock_guard<std::mutex> lock(registry.Lock);
    registry.Methods[std::string(AClassName) + "." + TAscii::Lower(AMethodName)] =
        std::move(AMethod);
}

TJson TLibRtti::ExecuteAwayMethod(std::string_view ClassName, std::string_view MethodName,
                                  const std::vector<TJson>& MethosParams) {
    TClassMethod method;
    {
        auto& registry = libRttiDetail::Registry();
        std::lock_guard<std::mutex> lock(registry.Lock);
        auto it = registry.Methods.find(std::string(ClassName) + "." + TAscii::Lower(MethodName));
        if (it == registry.Methods.end())
            return TJson();
        method = it->second;
    }
    return method(MethosParams);
}

void FillNullSentinels(TModelBase* AModel, const TJson& AJson) {
    if (AModel == nullptr)
        return;
    const bool keepsBody = AModel->Table().KeepsBody();
    if (keepsBody)
        AModel->SetJson(AJson.dump(-1, ' ', false, TJson::error_handler_t::replace));
    if (!keepsBody && AJson.is_object()) {
        std::vector<std::string> carried;
        for (const TModelField& field : AModel->Table().Fields) {
            if (libRttiDetail::FindMember(AJson, field.JsonName) != nullptr)
                carried.push_back(field.JsonName);
        }
        AModel->SetBodyMembers(std::move(carried));
    }
    for (const TModelField& field : AModel->Table().Fields) {
        const TJson* value = libRttiDetail::FindMember(AJson, field.JsonName);
        switch (field.Kind()) {
            case tkInteger:
            case tkInt64:
                if ((value != nullptr && value->is_null()) || (value == nullptr && keepsBody))
                    field.Set(*AModel, TFieldValue(kNullSentinel));
                break;
            case tkFloat:
                if (value != nullptr && value->is_null() && libRttiDetail::IsNullableDecimal(field))
                    *std::get<double*>(field.Member(*AModel)) = kNoDecimal;
                break;
            case tkUString:
                if (value != nullptr && value->is_string()) {
                    const std::string& text = value->get_ref<const std::string&>();
                    if (text == "  /  /    " || text == "__/__/____" || text == "-987654321")
                        field.Set(*AModel, TFieldValue(std::string()));
                } else if (value == nullptr && keepsBody) {
                    field.Set(*AModel, TFieldValue(std::string()));
                }
                break;
            default:
                break;
        }
    }
}

namespace TDAOFunctions {

void FillRecord(TModelBase& ARecord, const IDataSetCursor& AClientDataSet) {
    for (const TModelField& field : ARecord.Table().Fields) {
        const int index = AClientDataSet.FieldIndex(field.Column);
        if (index < 0)
            continue;
        const TFieldValue value = AClientDataSet.Value(index);
        const std::string text = libRttiDetail::ColumnText(AClientDataSet, index, value);
        std::visit(libRttiDetail::TRowWriter{value, text}, field.Member(ARecord));
    }
}

void FillStoredRecord(TModelBase& ARecord, const IDataSetCursor& AClientDataSet) {
    FillRecord(ARecord, AClientDataSet);
    for (const TModelField& field : ARecord.Table().Fields) {
        if (!libRttiDetail::IsNullableDecimal(field))
            continue;
        const int index = AClientDataSet.FieldIndex(field.Column);
        if (index >= 0 && AClientDataSet.Value(index).IsNull())
            *std::get<double*>(field.Member(ARecord)) = kNoDecimal;
    }
}

}  // namespace TDAOFunctions
