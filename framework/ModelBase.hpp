#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/RequestRef.hpp"

// Models: one struct per table, with typed members and one static field table that says, for
// each member, its column, its JSON name and what it means. Everything else (SQL, JSON, binding,
// row fill, validation) is done by walking that table (see LibRtti.hpp); no model repeats its
// fields anywhere else. How to declare one is shown in docs/ARCHITECTURE.md.

// The no-value integer of the models (see kNullSentinel): members start with it, the binder and
// the row fill put it in, statements write it as null and JSON answers as null.
inline constexpr int kNullInt = -987654321;

// A request's query parameters, name to value, in name order (live requests and snapshots).
using TQueryDict = std::map<std::string, std::string>;

// How a field's value is written as a Firebird literal.
enum TFieldSubType { fstInteger, fstDouble, fstTTime, fstDate, fstString, fstDateTime };

// The field selections of TLibRtti::getFieldsToSQL.
enum TKindFileds {
    kfAll,
    kfPK,
    kfFK,
    kfRqueried,
    kfInternalSequence,
    kfSimple,
    kfContainJson,
    kfSWagProp
};

// The kind of a member's C++ type, as the filters and the row fill distinguish them. Date-times
// are floating point, as the databases keep them.
enum TTypeKind { tkUnknown, tkInteger, tkInt64, tkEnumeration, tkFloat, tkUString };

// What a column means to the generic layer.
struct TPropertyFields {
    bool PK = false;        // key column
    bool FK = false;        // foreign key
    bool Required = false;  // ValidateRequired reports it when blank
    TFieldSubType FieldSubType = fstString;
    std::string FriendlyName;      // the name in validation messages
    bool PersistField = true;      // written by saves
    bool InternalSequence = false;  // numbered by the database: left out of an insert while null
};

// The table of a model. With AParseJSONBody the binder keeps the received body in FJSON and
// treats members missing from it as empty, so saves write only what the body carried (without
// it, members missing keep their defaults, and saves write what the body carried and what the
// save's own rules set).
struct TTableName {
    std::string TableName;
    bool ParseJSONBody = false;
};

// The columns of the upsert's MATCHING clause, comma-separated; empty means the key columns.
struct TTableMatching {
    std::string Matching;
};

// Flags of a field-table line. pfNotPersisted, pfGenerated and pfSuppressZero are rare; most
// lines need at most pfKey and pfRequired.
enum TFieldFlag : unsigned {
    pfNone = 0,
    pfKey = 1u << 0,
    pfForeignKey = 1u << 1,
    pfRequired = 1u << 2,
    pfNotPersisted = 1u << 3,
    pfGenerated = 1u << 4,  // TPropertyFields::InternalSequence
    // Date-time members: JSON writes an empty date as "" and reads "" as the empty date.
    pfSuppressZero = 1u << 5,
    // Read from bodies and saved, and nothing more (passwords, their hashes): never selected by
    // a read, never answered, never a filter or an order key of a request (FindRequestField).
    pfSecret = 1u << 6,
};
constexpr TFieldFlag operator|(TFieldFlag a, TFieldFlag b) {
    return static_cast<TFieldFlag>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

class TModelBase;

// Where a member lives in one model object.
using TMemberRef = std::variant<int*, int64_t*, double*, bool*, std::string*, TDateTime*>;

// One line of a field table.
class TModelField {
public:
    std::string Column;    // "sub_codigo": the column and the member's name without its "F"
    std::string JsonName;  // "subCodigo"
    std::optional<TPropertyFields> Property;  // absent on hand-written models of the older layer
    bool SuppressZero = false;
    bool Secret = false;  // pfSecret
    // A number the JSON binder takes only from a JSON number: a text ("100,50") is refused,
    // naming the field, instead of being read as a number (amounts).
    bool NumberOnly = false;
    // The member of a given object, and a null pointer of the member's type (its kind without
    // an object).
    std::function<TMemberRef(TModelBase&)> Member;
    TMemberRef MemberType;

    // "F" + column: the name the older code uses for the member itself.
    std::string Name() const { return "F" + Column; }
    TTypeKind Kind() const;
    bool IsDateTime() const;  // a TDateTime member
    bool IsDate() const { return Property && Property->FieldSubType == fstDate; }
    bool IsKey() const { return Property && Property->PK; }

    // The member's value: integers as int64, date-times as TDateTime.
    TFieldValue Get(const TModelBase& AModel) const;
    // Writes AValue converted to the member's type: numbers and numeric texts to numbers,
    // pt-BR or ISO-8601 texts to date-times, anything to text. Throws std::invalid_argument
    // with a pt-BR message when the value does not convert.
    void Set(TModelBase& AModel, const TFieldValue& AValue) const;
};

// The parts every field-table line has: where the member is and its names.
template <typename TModel, typename TMember>
TModelField MemberLine(TMember TModel::*AMember, std::string AColumn, std::string AJsonName,
                       TFieldFlag AFlags) {
    static_assert(std::is_base_of_v<TModelBase, TModel>, "models derive from TModelBase");
    TModelField field;
    field.Column = std::move(AColumn);
    field.JsonName = std::move(AJsonName);
    field.SuppressZero = (AFlags & pfSuppressZero) != 0;
    field.Secret = (AFlags & pfSecret) != 0;
    field.Member = [AMember](TModelBase& model) -> TMemberRef {
        return &(static_cast<TModel&>(model).*AMember);
    };
    field.MemberType = static_cast<TMember*>(nullptr);
    return field;
}

// A field-table line for a member of a model of the generic layer.
template <typename TModel, typename TMember>
TModelField Field(TMember TModel::*AMember, std::string AColumn, std::string AJsonName,
                  TFieldSubType ASubType, TFieldFlag AFlags = pfNone,
                  std::string AFriendlyName = {}) {
    TModelField field = MemberLine(AMember, std::move(AColumn), std::move(AJsonName), AFlags);
    TPropertyFields property;
    property.PK = (AFlags & pfKey) != 0;
    property.FK = (AFlags & pfForeignKey) != 0;
    property.Required = (AFlags & pfRequired) != 0;
    property.FieldSubType = ASubType;
    property.FriendlyName = std::move(AFriendlyName);
    property.PersistField = (AFlags & pfNotPersisted) == 0;
    property.InternalSequence = (AFlags & pfGenerated) != 0;
    field.Property = std::move(property);
    return field;
}

// A field-table line for a hand-written model of the older layer: a JSON name only, its SQL is
// written by its data-access class.
template <typename TModel, typename TMember>
TModelField JsonField(TMember TModel::*AMember, std::string AColumn, std::string AJsonName,
                      TFieldFlag AFlags = pfNone) {
    return MemberLine(AMember, std::move(AColumn), std::move(AJsonName), AFlags);
}

// The field table of one model class: the class's name, its table attributes and its fields in
// declaration order. It stands for "the model class" wherever a class is asked for.
class TModelTable {
public:
    std::string ClassName;
    std::optional<TTableName> TableName;
    std::optional<TTableMatching> Matching;
    std::vector<TModelField> Fields;
    std::function<std::shared_ptr<TModelBase>()> Create;

    // Letter case ignored; nullptr when none.
    const TModelField* FindByJsonName(std::string_view AJsonName) const;
    // The field a request may name as a filter or an order key: FindByJsonName, but never a
    // secret field (the builders skip such a key as they skip one that names no field).
    const TModelField* FindRequestField(std::string_view AJsonName) const;
    // True when AColumn ("USER_PWSHASH" or "U.USER_PWSHASH", letter case ignored) is the column
    // of a secret field.
    bool IsSecretColumn(std::string_view AColumn) const;
    // Exact names: "Fsub_codigo" and "sub_codigo" respectively.
    const TModelField* FindByName(std::string_view AFieldName) const;
    const TModelField* FindByColumn(std::string_view AColumn) const;
    // The key columns joined by ", ".
    std::string KeyColumns() const;
    bool KeepsBody() const { return TableName && TableName->ParseJSONBody; }
};

// The operations every model offers by field name.
class IModelInterface {
public:
    virtual ~IModelInterface() = default;
    // Read or write a member by its column name ("sub_codigo"). Unknown names raise
    // "Cannot get RTTI for property [Class.name]".
    virtual TFieldValue GetFieldValue(std::string_view aFieldName) const = 0;
    virtual void SetFieldValue(std::string_view aFieldName, const TFieldValue& aValue) = 0;
    virtual TModelBase& This() = 0;
    virtual IModelInterface& GetField(std::string_view aFieldName, TFieldValue& Value) = 0;
    virtual IModelInterface& SetField(std::string_view aFieldName, const TFieldValue& Value) = 0;
};

// The base of every model. Models are shared (std::shared_ptr) and belong to one request or job.
class TModelBase : public IModelInterface, public IJsonMarshal {
public:
    ~TModelBase() override = default;

    virtual const TModelTable& Table() const = 0;

    // " SELECT <columns> FROM <table> " with " WHERE " and the request's filters when a query
    // dictionary is set. AServerVersion 0 means the current database's.
    virtual std::string getSelect(std::string_view AAlias = {}, int AServerVersion = 0) const;
    // UPDATE OR INSERT ... MATCHING ... RETURNING of the columns the body carried, and of those
    // set since it was bound (an INSERT while a single matching column is null): a column the
    // body left out keeps its stored value, one it sent as null is cleared. A model filled in
    // code writes every column. ARetuning is not used: the keys are returned, then every other
    // persisted column that is not secret, so that the row as stored can be read back.
    virtual std::string getDDLSave(std::string_view Amathing = {},
                                   std::string_view ARetuning = {}) const;
    // "DELETE  FROM <table> WHERE AWhere"; a condition that selects every row (empty, "1=1" or
    // only an ordering) raises "Informe um registro para exclusão.".
    virtual std::string getDDLDelete(std::string_view AWhere) const;

    TFieldValue GetFieldValue(std::string_view aFieldName) const override;
    void SetFieldValue(std::string_view aFieldName, const TFieldValue& aValue) override;
    TModelBase& This() override { return *this; }
    IModelInterface& GetField(std::string_view aFieldName, TFieldValue& Value) override;
    IModelInterface& SetField(std::string_view aFieldName, const TFieldValue& Value) override;

    // The model as JSON: members under their JSON names, in table order (LibRtti.hpp).
    TJson Marshal() const override;

    void SetJson(std::string Ajson) { FJSON = std::move(Ajson); }
    const std::string& Json() const { return FJSON; }
    // The JSON names of the members the body carried, for a model bound from a body that it
    // does not keep (FillNullSentinels records them): its save writes those and the members
    // set since, and leaves every other column as stored. None for a model filled in code,
    // whose save writes every field.
    void SetBodyMembers(std::vector<std::string> ANames) { FBodyMembers = std::move(ANames); }
    const std::optional<std::vector<std::string>>& BodyMembers() const { return FBodyMembers; }
    void SetHashCode(TRequestRef AReq) { FHASHCode = AReq; }
    TRequestRef GetObjHashCode() const { return FHASHCode; }
    // Not owned: the dictionary belongs to the request and must outlive the model.
    void SetQueryFilter(const TQueryDict* AqueryFilter) { FQueryFilter = AqueryFilter; }
    const TQueryDict* QueryFilter() const { return FQueryFilter; }

    // Kind of the member with that column name; of the member with that JSON name (letter case
    // ignored). tkUnknown when there is none.
    TTypeKind GetFieldType(std::string_view aFieldName) const;
    TTypeKind GetFieldTypeFromAtribute(std::string_view aFieldName) const;

protected:
    TModelBase() = default;
    TModelBase(const TModelBase&) = default;
    TModelBase& operator=(const TModelBase&) = default;

    // The body the model was bound from, for models that keep it.
    std::string FJSON;
    std::optional<std::vector<std::string>> FBodyMembers;
    TRequestRef FHASHCode;
    const TQueryDict* FQueryFilter = nullptr;
};

// The base of a concrete model: T supplies `static const TModelTable& ModelTable()`.
template <typename T>
class TModel : public TModelBase {
public:
    const TModelTable& Table() const override { return T::ModelTable(); }
};

// Builds a model's field table; used once, in the model's ModelTable().
template <typename T>
TModelTable MakeModelTable(std::string AClassName, std::optional<TTableName> ATableName,
                           std::optional<TTableMatching> AMatching,
                           std::vector<TModelField> AFields) {
    TModelTable table;
    table.ClassName = std::move(AClassName);
    table.TableName = std::move(ATableName);
    table.Matching = std::move(AMatching);
    table.Fields = std::move(AFields);
    table.Create = [] { return std::make_shared<T>(); };
    return table;
}

// Paging of a list as its JSON carries it: "total" pages and the "page".
struct TPaginacao {
    int Ftotal = 0;
    int Fpage = 0;
    TJson Marshal() const { return TJson{{"total", Ftotal}, {"page", Fpage}}; }
};

// What the list classes of the older layer offer.
class IModelSearchList {
public:
    virtual ~IModelSearchList() = default;
    virtual std::shared_ptr<TModelBase> Model(int Aindex) const = 0;
    virtual int Count() const = 0;
    virtual int TotalPage() const = 0;
};

enum TCastJson { tcString, tcJson };

// The validation errors of one operation: entries {"path": ..., "message": ...}.
struct TReturnError {
    TJson Ferror = TJson::array();
    bool status = true;
    std::string messageSucesso;

    static TReturnError New() { return TReturnError(); }
    // Drops the entries; status and message stay.
    void Clear() { Ferror = TJson::array(); }
    // path: the JSON name of Amodel's member AField (its column) when a model is given, AField
    // itself otherwise; message: AMessage's JSON value when it is JSON, else the text. The status
    // is not changed.
    void add(const TModelBase* Amodel, std::string_view AField, std::string_view AMessage);
    // The entries as JSON text; tcJson escapes the characters outside ASCII.
    std::string error(TCastJson ACastJson = tcString) const;
    int errorCount() const { return static_cast<int>(Ferror.size()); }
};
