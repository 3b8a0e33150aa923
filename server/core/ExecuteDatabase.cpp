#include "server/core/ExecuteDatabase.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "framework/Ascii.hpp"
#include "framework/BackgroundRuns.hpp"
#include "framework/Base64.hpp"
#include "framework/DataSetRows.hpp"
#include "framework/DateTime.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/AuthController.hpp"
#include "server/core/HorseAuth.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/Vars.hpp"

namespace ExecuteDatabaseDetail {

const char* const kFailure = "Falha ao executar o commando";
const char* const kExecuted = "Comando executado com sucesso.";
const char* const kTypeRequired = "Parametro Header \"type\" é requerido.";
const char* const kTypeUnknown =
    "Parametro Header \"type\" inválido: use edtNone, edtExecute ou edtOpen.";
const char* const kUseSocketUnknown = "Parametro Header \"useSocket\" inválido: use true ou false.";
const char* const kCommandRequired = "Parametro \"command\" do corpo é requerido.";
const char* const kBadEncoding = "Codificação inválida";
const char* const kSiblingsOnly = "Rota restrita aos servidores do sistema.";

// A failure to answer with the route's 400 and the message as error.
struct TCommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a request asks for, read and checked before anything runs.
struct TCommand {
    TExecuteDatabaseType Type = TExecuteDatabaseType::edtNone;
    std::string Statement;
    bool ExportFieldsTypes = false;
};

TExecuteDatabaseType ReadType(const THorseRequest& Req) {
    if (!Req.HasHeader("type"))
        throw TCommandError(kTypeRequired);
    const std::string type = TAscii::Lower(TAscii::Trim(Req.Header("type")));
    if (type.empty() || type == "edtnone")
        return TExecuteDatabaseType::edtNone;
    if (type == "edtexecute")
        return TExecuteDatabaseType::edtExecute;
    if (type == "edtopen")
        return TExecuteDatabaseType::edtOpen;
    throw TCommandError(kTypeUnknown);
}

TCommand ReadCommand(const THorseRequest& Req) {
    TCommand command;
    command.Type = ReadType(Req);
    const TJson* body = Req.JsonBody && Req.JsonBody->is_object() ? &*Req.JsonBody : nullptr;
    const auto text = body ? body->find("command") : TJson::const_iterator();
    if (body == nullptr || text == body->end() || !text->is_string())
        throw TCommandError(kCommandRequired);
    const auto exportTypes = body->find("exportFieldsTypes");
    command.ExportFieldsTypes =
        exportTypes != body->end() && exportTypes->is_boolean() && exportTypes->get<bool>();
    const std::string encoded = text->get<std::string>();
    if (!TLibFunctions::isBase64(encoded))
        throw TCommandError(kBadEncoding);
    command.Statement = TLibFunctions::DecodeBase64(encoded);
    return command;
}

// The query's rows as the sibling servers read them.
TJson OpenRows(IConnection& AConnection, const TCommand& ACommand) {
    const std::shared_ptr<IDataSet> query = AConnection.GetDataSet(ACommand.Statement, true);
    TClientDataSet& rows = query->DataSet();
    rows.First();
    return TLibFunctions::DataSetToJson(rows, ACommand.ExportFieldsTypes);
}

void AnswerFailure(THorseResponse& Res, const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{"[TExecuteDatabase.doExecute]", AMessage}, true);
    Res.Status(400).Send(TReturnDefault::getReturn(false, kFailure, AMessage));
}

// The background run: ends the protocol with the result (2) or the failure (4) and tells the
// user. Only the snapshot is used; the request is answered and gone.
void RunInBackground(std::shared_ptr<TRequestContent> ASnapshot,
                     std::shared_ptr<TTblProtocoloRequisicoes> AProtocol,
                     std::shared_ptr<IConnection> AConnection, TCommand ACommand) {
    TTblProtocoloRequisicoes& protocol = *AProtocol;
    try {
        switch (ACommand.Type) {
            case TExecuteDatabaseType::edtNone:
                throw TCommandError(kTypeRequired);
            case TExecuteDatabaseType::edtExecute:
                AConnection->ExecuteSql(ACommand.Statement);
                protocol.Fresponse_content = kExecuted;
                break;
            case TExecuteDatabaseType::edtOpen: {
                const auto envelope = TReturnDefault::getReturn(
                    ASnapshot.get(), true, OpenRows(*AConnection, ACommand), "");
                if (!envelope)
                    throw std::runtime_error("Falha ao montar a resposta da consulta.");
                protocol.Fresponse_content = envelope->dump();
                break;
            }
        }
        protocol.Fstatus = kProtocolFinished;
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TExecuteDatabase.doASync]", e.what()}, true);
        protocol.Fstatus = kProtocolFailed;
        protocol.Fresponse_content = e.what();
    }
    protocol.Fdata_fim = FormatDateTime("dd/mm/yyyy hh:nn:ss", TDateTime::Now());
    try {
        auto own = TLibFunctionsDatabase::newConnection();
        TProtocolRequestController::UpdateProtocol(
            *ASnapshot, protocol, own.get(), TtypeProcesso::tpInfo, TtypeMessage::tmPrivate, false);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TExecuteDatabase.doASync]", e.what()}, true);
    }
}

}  // namespace ExecuteDatabaseDetail

void TExecuteDatabase::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post, "api/v1/torvane/execute/", doExecute},
    });
}

// "execute/" runs any SQL as the database administrator, so a valid token is not enough: only
// the installation's other servers may call it. Their tokens are issued by their own login
// route for their own server login ("S3FOLHA" for system 3), the one login for which a login
// route sets the "internalSystem" claim, to its own code (THorseAuth::SiblingSystemOf). This
// server's login never sets another code and never takes it from a request. A "sistema"
// header, when sent, must name the same system.
bool TExecuteDatabase::IsSiblingServer(const THorseRequest& Req) {
    if (!Req.TokenVerified)
        return false;
    const std::optional<TJson> claims = THorseAuth::GetTokenClaims(Req);
    if (!claims)
        return false;
    const std::optional<int> system = THorseAuth::SiblingSystemOf(*claims);
    if (!system)
        return false;
    return !Req.HasHeader("sistema") ||
           TStrictNumber::ToInt64(Req.Header("sistema")) == static_cast<int64_t>(*system);
}

void TExecuteDatabase::doExecute(THorseRequest& Req, THorseResponse& Res) {
    using namespace ExecuteDatabaseDetail;
    bool sibling = false;
    try {
        sibling = IsSiblingServer(Req);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TExecuteDatabase.IsSiblingServer]", e.what()}, true);
    }
    if (!sibling) {
        Res.Status(401).Send(TReturnDefault::getReturn(false, "", kSiblingsOnly));
        return;
    }
    const std::string useSocket = Req.HasHeader("useSocket")
                                      ? TAscii::Lower(TAscii::Trim(Req.Header("useSocket")))
                                      : std::string("false");
    if (useSocket == "false")
        doAwait(Req, Res);
    else if (useSocket == "true")
        doASync(Req, Res);
    else
        AnswerFailure(Res, kUseSocketUnknown);
}

void TExecuteDatabase::doAwait(THorseRequest& Req, THorseResponse& Res) {
    using namespace ExecuteDatabaseDetail;
    try {
        const TExecuteDatabaseType type = ReadType(Req);
        auto connection = TLibFunctionsDatabase::newConnection();
        TCommand command = ReadCommand(Req);
        command.Type = type;
        TLibFunctions::PrintLogs(Tlogs{"[TExecuteDatabase.doAwait]", command.Statement},
                                 Settings().ShowLogs);
        switch (command.Type) {
            case TExecuteDatabaseType::edtNone:
                throw TCommandError(kTypeRequired);
            case TExecuteDatabaseType::edtExecute:
                connection->ExecuteSql(command.Statement);
                Res.Status(200).Send(TReturnDefault::getReturn(true, kExecuted, ""));
                return;
            case TExecuteDatabaseType::edtOpen:
                Res.Status(200).Send(
                    TReturnDefault::getReturn(Req, true, OpenRows(*connection, command), ""));
                return;
        }
    } catch (const std::exception& e) {
        AnswerFailure(Res, e.what());
    }
}

void TExecuteDatabase::doASync(THorseRequest& Req, THorseResponse& Res) {
    using namespace ExecuteDatabaseDetail;
    try {
        const TCommand command = ReadCommand(Req);
        auto connection = TLibFunctionsDatabase::newConnection();
        auto snapshot = std::make_shared<TRequestContent>(&Req);
        snapshot->RequestReference = nullptr;  // the run outlives the request
        // The server's login writes the protocol: a sibling's own login has no right on it.
        auto protocol = TProtocolRequestController::initializeServerProtocol(Req);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, protocol.get(), ""));
        TBackgroundRuns::Start([snapshot, protocol, connection, command] {
            RunInBackground(snapshot, protocol, connection, command);
        });
    } catch (const std::exception& e) {
        AnswerFailure(Res, e.what());
    }
}
