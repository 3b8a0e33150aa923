#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataSet.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"

// The mapper: everything a model does by walking its field table (ModelBase.hpp). Models are
// bound from JSON, filled from dataset rows, written as JSON and as SQL text, validated and
// read or written by field name. The class registry is explicit: only classes registered here
// can be created by name, and only the methods listed here can be called by name, so a request
// can never name code to run.

enum TTypeCastJson { tcjString, tcjJson };

// A model's columns as SQL text: "table" is the table, a blank, the alias and a blank; "Fields"
// and "values" are comma-separated in the order of the field table.
struct TSQLData {
    std::string table;
    std::string matching;
    std::string Fields;
    std::string values;
};

class TLibRtti {
public:
    // Members by column name (letter case ignored). Unknown names raise
    // "Cannot get RTTI for property [Class.name]".
    static TFieldValue GetProperty(const TModelBase& Obj, std::string_view PropertyName);
    static void SetProperty(TModelBase& Obj, std::string_view PropertyName,
                            const TFieldValue& Value);
    static TTypeKind GetPropertyType(const TModelBase& Obj, std::string_view PropertyName);

    // The column of the field with that JSON name (letter case ignored); empty when none.
    static std::string GetFieldNameFromAttribute(const TModelTable& AModel,
                                                 std::string_view AAtributeName);
    // The JSON name of the field named exactly AFieldName ("Fcodigo"); empty when none.
    static std::string GetAttributeFromFieldName(const TModelBase& AModel,
                                                 std::string_view AFieldName);
    // The kind of the field with that JSON name (letter case ignored); tkUnknown when none.
    static TTypeKind GetFieldPropertyFromAttribute(const TModelTable& AModel,
                                                   std::string_view AAtributeName);
    // True when the field named Afiled ("Fdata", letter case ignored) is a fstDate field.
    static bool GetFieldIsDate(const TModelTable& AModel, std::string_view Afiled);

    // The model's columns (and, for kfContainJson, their values as Firebird literals) for the
    // SQL builders. APersistField leaves out columns that are not persisted and database-numbered
    // keys that hold no value; without it (the column list of a read) secret fields are left
    // out. A bad date raises "Data inválida '<value>'".
    static TSQLData getFieldsToSQL(const TModelBase& AModel, std::string_view AAlias,
                                   TKindFileds AkindType, bool APersistField);
    // Required fields left blank: on a new record (some key blank) every one, on an update those
    // the body carried. Messages "O campo <friendly or JSON name> está em branco.".
    static TReturnError ValidateRequired(const TModelBase& AModel);
    // Runs AWork, a write of AModel. When the database refuses it because a column that takes no
    // null was left without a value ('validation error for column "T"."C"') and that column is
    // a member of AModel left blank, the refusal names the JSON member to send, as the required
    // fields do: std::invalid_argument "O campo <JSON name> está em branco. Favor preenchê-lo.".
    // The refusal may come as the database's error or, from data-access classes that hand its
    // text on, as another exception with that text. Any other failure goes on as it came.
    static void WriteNamingBlankMembers(const TModelBase& AModel,
                                        const std::function<void()>& AWork);

    // The model as JSON: members under their JSON names in table order, integers without a value
    // as null, date-times in ISO 8601 ("" for an empty one with pfSuppressZero). Secret members
    // (pfSecret) only with AWithSecrets, which answers never ask for.
    static TJson ModelToJson(const TModelBase& AModel, bool AWithSecrets = false);
    // The same as text; tcjJson escapes the characters outside ASCII.
    static std::string castObjectToJsonString(const TModelBase& ASender,
                                              TTypeCastJson ATypeJson);
    // Copies the members of a JSON object that the field table names (JSON names, letter case
    // ignored when no exact match) into the model, converted to the members' types. Raises
    // std::invalid_argument for JSON that is not an object or a value that does not convert:
    // a Boolean converts only for Boolean and text members ("Valor inválido para o campo
    // codigo: true é um valor lógico, era esperado um número."); numbers and texts of digits
    // convert for numbers. Messages never show the value of a secret field.
    static void JsonToFields(TModelBase& AModel, const TJson& AJson);

    // The registry of classes that may be created by name (key: TModelTable::ClassName).
    static void RegisterClass(const TModelTable& AClass);
    // nullptr when the name is not registered.
    static const TModelTable* GetPerssitentClass(std::string_view AQualifiedClassName);
    static std::shared_ptr<TModelBase> CreateObject(const TModelTable& AClass);
    // Raises "Cannot find RTTI for <name>. Hint: Is the specified classtype linked in the
    // module?" for a name that is not registered.
    static std::shared_ptr<TModelBase> CreateObject(std::string_view AQualifiedClassName);

    // The model methods callable by name: "getSelect" (alias), "getDDLSave" (matching,
    // returning) and "getDDLDelete" (condition), with text arguments; their text is returned.
    // Any other name gives null.
    static TJson ExecuteAwayMethod(TModelBase& Aobject, std::string_view MethodName,
                                   const std::vector<TJson>& MethosParams);
    // Class methods registered for a registered class; null when there is none of that name.
    using TClassMethod = std::function<TJson(const std::vector<TJson>&)>;
    static void RegisterClassMethod(std::string_view AClassName, std::string_view AMethodName,
                                    TClassMethod AMethod);
    static TJson ExecuteAwayMethod(std::string_view ClassName, std::string_view MethodName,
                                   const std::vector<TJson>& MethosParams);
};

// The no-value decimal of the declared (fstDouble) members of the generic layer: a member the
// JSON sent as null holds it, saves write it as null and answers as null.
inline const double kNoDecimal = std::numeric_limits<double>::quiet_NaN();

// After the JSON conversion: members the JSON sent as null become the no-value sentinel (the
// no-value decimal for a declared decimal member, the empty text), the front-end's empty masked dates "__/__/____" and "  /  /    " become empty
// texts, and a model that keeps its body stores it and treats members the body lacks as empty.
void FillNullSentinels(TModelBase* AModel, const TJson& AJson);

// A new model bound from a JSON object. Raises std::invalid_argument as JsonToFields does.
template <typename T>
std::shared_ptr<T> JsonToModel(const TJson& AJson) {
    auto model = std::make_shared<T>();
    TLibRtti::JsonToFields(*model, AJson);
    FillNullSentinels(model.get(), AJson);
    return model;
}

// The same from JSON text; nullptr when the text is not JSON.
template <typename T>
std::shared_ptr<T> JsonStringToModel(std::string_view AText) {
    TJson json = TJsonText::Parse(AText);
    if (json.is_discarded())
        return nullptr;
    return JsonToModel<T>(json);
}

namespace TDAOFunctions {
// Fills the model's members from the dataset's current row, column by column name (letter case
// ignored): integers without a readable value get the sentinel, amounts read pt-BR numbers,
// dates and texts take the column's value. Members without a column keep their values.
void FillRecord(TModelBase& ARecord, const IDataSetCursor& AClientDataSet);
// The same for a row as the table stores it, answered as it is (the generic table API's list and
// saves): a declared decimal member whose column is null holds the no-value decimal, not 0.
void FillStoredRecord(TModelBase& ARecord, const IDataSetCursor& AClientDataSet);
}  // namespace TDAOFunctions

// One new model per row, from the current row to the end of the dataset; AsStored fills them as
// TDAOFunctions::FillStoredRecord does.
template <typename T>
void FillRecordArray(IDataSetCursor& ADataSet, std::vector<std::shared_ptr<T>>& A,
                     bool AAsStored = false) {
    A.clear();
    for (; !ADataSet.Eof(); ADataSet.Next()) {
        auto model = std::make_shared<T>();
        if (AAsStored)
            TDAOFunctions::FillStoredRecord(*model, ADataSet);
        else
            TDAOFunctions::FillRecord(*model, ADataSet);
        A.push_back(std::move(model));
    }
}
