#include "generic_api/BaseController.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "generic_api/BaseDAO.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/http/HorseRequest.hpp"

namespace GenericApi {

std::string RootURL(const TModelTable& ATable) {
    const std::string table = ATable.TableName ? ATable.TableName->TableName : std::string();
    return "api/v2/torvane/contabil/" + TAscii::Lower(table);
}

std::string ControllerName(const TModelTable& ATable) {
    const std::string& name = ATable.ClassName;
    constexpr std::string_view kModelWord = "ModelClass";
    if (name.ends_with(kModelWord))
        return name.substr(0, name.size() - kModelWord.size()) + "ControllerClass";
    return name + "Controller";
}

const TJson* BatchArray(const THorseRequest& Req) {
    if (!Req.JsonBody || !Req.JsonBody->is_object())
        return nullptr;
    const auto member = Req.JsonBody->find("modelArray");
    return member != Req.JsonBody->end() && member->is_array() ? &*member : nullptr;
}

const TJson& RecordBody(const THorseRequest& Req, TJson& AParsed) {
    if (Req.JsonBody)
        return *Req.JsonBody;
    AParsed = TJsonText::Parse(Req.RawBody);
    if (AParsed.is_discarded() || AParsed.is_null())
        throw std::invalid_argument("Nenhum registro informado no corpo da requisição.");
    return AParsed;
}

std::string ItemText(size_t APosition) {
    return TJson{{"item", APosition}}.dump();
}

std::string NotARecordText(size_t APosition) {
    return "O item " + std::to_string(APosition) +
           " do lote não é um registro: envie cada item como um objeto com os campos da tabela."
           " Nenhum item foi gravado.";
}

void LogFailure(const TModelTable& ATable, const char* AMethod, const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{"[" + ControllerName(ATable) + "." + AMethod + "]", AMessage},
                             Settings().ShowLogs);
}

void RollBack(IConnection& AConnection, const TModelTable& ATable, const char* AMethod) {
    if (!AConnection.RollBackTransaction())
        LogFailure(ATable, AMethod, "Falha ao desfazer a gravação.");
}

namespace {

// The character length of each text column of ATable (upper-case names), read once per table
// and process: the columns do not change while the server runs.
std::map<std::string, int> TextColumnLengths(IConnection& AConnection, const std::string& ATable) {
    static std::mutex lock;
    static std::map<std::string, std::map<std::string, int>> known;
    const std::string table = TAscii::Upper(ATable);
    {
        std::lock_guard guard(lock);
        if (const auto found = known.find(table); found != known.end())
            return found->second;
    }
    std::map<std::string, int> lengths;
    auto columns = AConnection.GetDataSet(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS NAME, F.RDB$CHARACTER_LENGTH AS LEN"
        " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
        " WHERE RF.RDB$RELATION_NAME = :TABELA AND F.RDB$FIELD_TYPE IN (14, 37)",
        false);
    columns->addParameter("TABELA", table).open();
    TClientDataSet& rows = columns->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (!rows.ValueByName("LEN").IsNull())
            lengths[TAscii::Upper(rows.ValueByName("NAME").AsString())] =
                static_cast<int>(rows.ValueByName("LEN").AsInteger());
    std::lock_guard guard(lock);
    known[table] = lengths;
    return lengths;
}

// Characters of a UTF-8 text: its bytes that start a character.
size_t Characters(const std::string& AText) {
    size_t count = 0;
    for (unsigned char c : AText) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

TReturnError ValidateTextLengths(const TModelBase& AModel, IConnection& AConnection) {
    TReturnError errors = TReturnError::New();
    const TModelTable& table = AModel.Table();
    if (!table.TableName || table.TableName->TableName.empty())
        return errors;
    const std::map<std::string, int> lengths =
        TextColumnLengths(AConnection, table.TableName->TableName);
    for (const TModelField& field : table.Fields) {
        if (field.Property && !field.Property->PersistField)
            continue;
        const auto limit = lengths.find(TAscii::Upper(field.Column));
        if (limit == lengths.end())
            continue;
        const TFieldValue value = field.Get(AModel);
        const auto* text = std::get_if<std::string>(&value.Variant());
        if (text == nullptr || Characters(*text) <= static_cast<size_t>(limit->second))
            continue;
        errors.status = false;
        errors.add(&AModel, field.Column,
                   "O campo " + field.JsonName + " excede o tamanho permitido: o limite é de " +
                       std::to_string(limit->second) + " caracteres.");
    }
    return errors;
}

bool IsTextTooLong(const std::string& AMessage) {
    return TAscii::ContainsNoCase(AMessage, "string right truncation") ||
           TAscii::ContainsNoCase(AMessage, "exceeds the maximum length") ||
           TAscii::ContainsNoCase(AMessage, "excede o tamanho permitido");
}

void StartTransaction(IConnection& AConnection) {
    if (!AConnection.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
}

void Commit(IConnection& AConnection) {
    if (!AConnection.CommitTransaction())
        throw std::runtime_error("Falha ao confirmar a gravação.");
}

std::optional<std::set<int>> EntityScope(const THorseRequest& Req, const TModelTable& ATable) {
    if (ATable.FindByColumn("ent_codigo") == nullptr || !ATable.TableName)
        return std::nullopt;
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    if (!user || user->Administrator)
        return std::nullopt;
    return user->Entities;
}

bool RowsInScope(THorseResponse& Res, IConnection& AConnection, const TModelTable& ATable,
                 const std::set<int>& AScope, const std::string& ACondition,
                 const std::vector<TFieldValue>& AValues) {
    if (TAscii::Trim(ACondition).empty())
        return true;
    // The table's name and columns come from its field table; the values are bound.
    auto rows = AConnection.GetDataSet("SELECT DISTINCT ENT_CODIGO FROM " +
                                           ATable.TableName->TableName + " WHERE " + ACondition,
                                       AValues.empty());
    if (!AValues.empty()) {
        for (size_t i = 0; i < AValues.size(); ++i)
            rows->addParameter("K" + std::to_string(i), AValues[i]);
        rows->open();
    }
    TClientDataSet& found = rows->DataSet();
    for (found.First(); !found.Eof(); found.Next()) {
        const TFieldValue entity = found.ValueByName("ENT_CODIGO");
        if (entity.IsNull() || entity.AsInteger() < 1 ||
            AScope.count(static_cast<int>(entity.AsInteger())) > 0)
            continue;
        TEntityAccess::AnswerRefusal(Res, "o usuário não está vinculado à entidade " +
                                              std::to_string(entity.AsInteger()) + ".");
        return false;
    }
    return true;
}

namespace {

// A matching value as the save writes it: a number's null mark and a blank text are null.
TFieldValue SavedValue(const TFieldValue& AValue) {
    if (const auto* whole = std::get_if<int64_t>(&AValue.Variant()); whole && *whole == kNullInt)
        return TFieldValue();
    if (const auto* text = std::get_if<std::string>(&AValue.Variant());
        text && TAscii::Trim(*text).empty())
        return TFieldValue();
    return AValue;
}

}  // namespace

namespace {

// The stored rows whose columns AColumns ("A, B") hold AModel's values, compared as UPDATE OR
// INSERT compares them, are all of AScope's entities or of none.
bool ColumnsInScope(THorseResponse& Res, IConnection& AConnection, const TModelBase& AModel,
                    const std::set<int>& AScope, const std::string& AColumns) {
    const TModelTable& table = AModel.Table();
    const std::string& matching = AColumns;
    // UPDATE OR INSERT compares as IS NOT DISTINCT FROM: a null in a matching of several
    // columns takes the stored rows with a null there. One numbered column without a value is
    // an insert (getDDLSave): no stored row to ask about.
    const bool oneColumn = matching.find(',') == std::string::npos;
    std::string condition;
    std::vector<TFieldValue> values;
    size_t from = 0;
    while (from <= matching.size()) {
        const size_t comma = std::min(matching.find(',', from), matching.size());
        const std::string column = TAscii::Trim(matching.substr(from, comma - from));
        from = comma + 1;
        if (column.empty())
            continue;
        const TModelField* field = table.FindByColumn(TAscii::Lower(column));
        if (field == nullptr)
            throw std::logic_error("A coluna " + column + " da gravação de " +
                                   table.TableName->TableName + " não está no modelo.");
        const TFieldValue value = SavedValue(field->Get(AModel));
        if (oneColumn && value.IsNull())
            return true;
        condition += (condition.empty() ? "" : " AND ") + field->Column +
                     " IS NOT DISTINCT FROM :K" + std::to_string(values.size());
        values.push_back(value);
    }
    return condition.empty() || RowsInScope(Res, AConnection, table, AScope, condition, values);
}

}  // namespace

// The row the save matches, and the row its key names when the matching is other columns: a
// key of another entity's row would otherwise reach the database as a key violation.
bool SavedRowInScope(THorseResponse& Res, IConnection& AConnection, const TModelBase& AModel,
                     const std::set<int>& AScope) {
    const TModelTable& table = AModel.Table();
    const std::string matching = table.Matching ? TAscii::Trim(table.Matching->Matching) : "";
    const std::string key = table.KeyColumns();
    if (!ColumnsInScope(Res, AConnection, AModel, AScope, matching.empty() ? key : matching))
        return false;
    return matching.empty() || TAscii::Upper(matching) == TAscii::Upper(key) ||
           key.find(',') != std::string::npos ||
           ColumnsInScope(Res, AConnection, AModel, AScope, key);
}

std::string MissingReferenceText(const std::string& AError, const TModelTable* ATable) {
    const std::string upper = TAscii::Upper(AError);
    if (upper.find("VIOLATION OF FOREIGN KEY") == std::string::npos ||
        upper.find("REFERENCE TARGET DOES NOT EXIST") == std::string::npos)
        return {};
    const std::string text =
        "Esse registro não pode ser salvo/alterado, pois o registro a que ele se refere não "
        "existe";
    // The engine's text keeps no values: the member is named when the table has one reference.
    std::vector<std::string> references;
    if (ATable)
        for (const TModelField& field : ATable->Fields)
            if (field.Property && field.Property->FK)
                references.push_back(field.JsonName);
    return references.size() == 1 ? text + " (" + references.front() + ")." : text + ".";
}

std::string SaveFailureText(const std::exception& AError, const TModelTable* ATable) {
    // The engine's own words (a key violation, a text longer than a column a statement's literal
    // fills) go to the user as the envelope's errors go.
    if (dynamic_cast<const TDatabaseError*>(&AError) != nullptr) {
        if (std::string missing = MissingReferenceText(AError.what(), ATable); !missing.empty())
            return missing;
        return TReturnDefault::TranslateError(AError.what());
    }
    return AError.what();
}

void RequireDeleteCondition(const TModelTable& ATable, THorseRequest& Req) {
    if (TAscii::Trim(TGenericDAO::FilterCondition(ATable, Req)).empty())
        throw std::invalid_argument("Informe um registro para exclusão.");
}

}  // namespace GenericApi
