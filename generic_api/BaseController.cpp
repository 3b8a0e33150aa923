#include "generic_api/BaseController.hpp"

#include "framework/Ascii.hpp"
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
