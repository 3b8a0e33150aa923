#include "generic_api/BaseController.hpp"

#include <map>
#include <mutex>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "generic_api/BaseDAO.hpp"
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

void RequireDeleteCondition(const TModelTable& ATable, THorseRequest& Req) {
    if (TAscii::Trim(TGenericDAO::FilterCondition(ATable, Req)).empty())
        throw std::invalid_argument("Informe um registro para exclusão.");
}

}  // namespace GenericApi
