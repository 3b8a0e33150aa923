#include "domain/accounting/CompetenciaController.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/accounting/ConCompetencia.hpp"
#include "domain/accounting/ConCompetenciaDAO.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/HorseAuth.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace CompetenciaControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/";
constexpr const char* kListFailure = "Falha ao requisitar a competência";
constexpr const char* kSaveFailure = "Não foi possível salvar a competência";
constexpr const char* kProtocolFailure = "Falha ao requisitar o protocolo da competência ";
constexpr const char* kContraChaveFailure = "Falha ao requisitar o contra-chave ";
constexpr const char* kMesInvalido = "O valor informado no mês não é válido.";
constexpr const char* kConsolidadoInvalido = "O valor informado no consolidado não é válido.";
constexpr const char* kWsMessageRoute = "api/v1/torvane/wsMessage";
// Users above this id (the maker's support) may check a counter-key without giving one.
constexpr int kSupportUsers = 9000;
// The notice of a closed month waits at most this long (ms) for this system's server.
constexpr int kNoticeTimeOut = 3000;

std::string Tag(const char* AMethod) {
    return std::string("[TCompetenciaController.") + AMethod + "]";
}

std::string PathLower(const THorseRequest& Req, const char* AName) {
    return TAscii::Lower(TAscii::Trim(Req.Param(AName)));
}

// The path "mes" of the protocol routes: 0 to 12 or 99.
int MesDoProtocolo(const THorseRequest& Req) {
    const auto mes = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("mes")));
    if (!mes || !((*mes >= 0 && *mes <= 12) || *mes == 99))
        throw std::invalid_argument(kMesInvalido);
    return static_cast<int>(*mes);
}

void ConsolidadoValido(const THorseRequest& Req) {
    const std::string consolidado = PathLower(Req, "consolidado");
    if (consolidado != "s" && consolidado != "n")
        throw std::invalid_argument(kConsolidadoInvalido);
}

using TResourceHandler::AnswerJson;

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConCompetenciaDAO dao(*connection);
    auto list = dao.getConCompetencia(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListCompetencias(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConCompetenciaDAO dao(*connection);
    auto list = dao.getConCompetenciaAbertura(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    std::shared_ptr<TConCompetencia> record;
    if (body != nullptr)
        record = JsonToModel<TConCompetencia>(*body);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConCompetenciaDAO dao(*connection);
    // Entity code 0 asks for a new month of the request's entity.
    const TTipoAcaoGravar action =
        record->Fent_codigo == 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    TLibRtti::WriteNamingBlankMembers(*record,
                                      [&] { dao.AppendEditRecord(*record, action, Req); });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void ListVerificaProtocolo(THorseRequest& Req, THorseResponse& Res) {
    const int mes = MesDoProtocolo(Req);
    ConsolidadoValido(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConCompetenciaDAO dao(*connection);
    TJson answer = TJson::object();
    answer["Protocolo"] = dao.verificaProtocolo(mes, Req);
    answer["ProtocoloRemovido"] = dao.verificaDesProtocolo(mes, Req);
    AnswerJson(Req, Res, std::move(answer));
}

int MesDaChave(const THorseRequest& Req) {
    const auto mes = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("mes")));
    return mes && *mes >= INT32_MIN && *mes <= INT32_MAX ? static_cast<int>(*mes) : 0;
}

void ListContraChave(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConCompetenciaDAO dao(*connection);
    TJson answer = TJson::object();
    answer["ContraChave"] = dao.gerarSenhaReaberturaCompetencia(MesDaChave(Req), Req);
    AnswerJson(Req, Res, std::move(answer));
}

// The counter-key the request gives in its query ("contrachave", trimmed). Users of the
// installation must give one; the maker's support (user id above 9000) may leave it out.
std::string GivenCounterKey(const THorseRequest& Req, const TKvDadosCompetencia& ADados) {
    const std::string given = TAscii::Trim(Req.QueryValue("contrachave"));
    if (ADados.idusuario <= kSupportUsers && given.empty())
        throw std::invalid_argument("O valor informado na contrachave não é válido.");
    return given;
}

struct TCounterKeyCheck {
    std::string Expected;
    bool Matches = false;
};

// AGiven against the counter-key that releases month AMes: a protocolled month is refused
// whatever the code; the support's missing code counts as the expected one.
TCounterKeyCheck CheckCounterKey(THorseRequest& Req, TConCompetenciaDAO& ADao, int AMes,
                                 const std::string& AGiven, const TKvDadosCompetencia& ADados) {
    TCounterKeyCheck check;
    check.Expected =
        TConCompetenciaDAO::ContraChave(ADao.gerarSenhaReaberturaCompetencia(AMes, Req));
    if (!ADao.verificaProtocolo(AMes, Req).empty())
        throw std::runtime_error(
            "Existe protocolo gerado para esta competência, não sendo possível realizar este "
            "procedimento.");
    const std::string given =
        AGiven.empty() && ADados.idusuario > kSupportUsers ? check.Expected : AGiven;
    check.Matches = given == check.Expected;
    return check;
}

void ListValidaContraChave(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string given = GivenCounterKey(Req, dados);
    const int mes = MesDoProtocolo(Req);
    ConsolidadoValido(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConCompetenciaDAO dao(*connection);
    const TCounterKeyCheck check = CheckCounterKey(Req, dao, mes, given, dados);
    TJson answer = TJson::object();
    answer["Chave"] = check.Matches ? check.Expected : std::string("incorreta");
    AnswerJson(Req, Res, std::move(answer));
}

// The status operations that change a month's status, with what the refusal of a user who may
// not run them says; opening is every user's.
struct TRestrictedOperation {
    const char* Tipo;
    const char* Refusal;
};
constexpr TRestrictedOperation kRestrictedOperations[] = {
    {"fechamento", "fechar competências."},
    {"encerramento", "encerrar competências."},
    {"cancelarfechamento", "cancelar o fechamento de competências."},
    {"cancelarencerramento", "cancelar o encerramento de competências."}};

const char* RestrictedOperation(const std::string& ATipo) {
    for (const TRestrictedOperation& operation : kRestrictedOperations)
        if (ATipo == operation.Tipo)
            return operation.Refusal;
    return nullptr;
}

// Administrators change a month's status; so does the maker's support (user id above 9000)
// whose token names no user row of this server. Otherwise answers the refusal (403).
bool MayChangeStatus(THorseRequest& Req, THorseResponse& Res, const char* AOperation) {
    if (!TEntityAccess::RequestUser(Req)) {
        const std::optional<TJson> claims = THorseAuth::GetTokenClaims(Req);
        if (claims && THorseAuth::UserIdOf(*claims) > kSupportUsers)
            return true;
    }
    return TEntityAccess::RequireAdministrator(Req, Res, AOperation);
}

void InsertAberturaCompetencia(THorseRequest& Req, THorseResponse& Res) {
    std::string label;
    const auto failure = [&] { return "Não foi possível salvar " + label + " da  competência"; };
    try {
        const TJson* body = TResourceHandler::BodyObject(Req);
        std::shared_ptr<TConCompetencia> record;
        if (body != nullptr)
            record = JsonToModel<TConCompetencia>(*body);
        if (!record)
            return TResourceHandler::AnswerFailureText(
                Res, "Não foi possível salvar " + label + " da competência");
        const std::string tipo = PathLower(Req, "tipo");
        if (tipo != "abertura" && tipo != "fechamento" && tipo != "encerramento" &&
            tipo != "cancelarfechamento" && tipo != "cancelarencerramento")
            throw std::invalid_argument("O valor informado no tipo não é válido.");
        ConsolidadoValido(Req);
        const bool consolidado = PathLower(Req, "consolidado") == "s";
        label = tipo == "cancelarfechamento"     ? " o cancelamento do fechamento "
                : tipo == "cancelarencerramento" ? " o cancelamento do encerramento "
                                                 : tipo;
        if (const char* operation = RestrictedOperation(tipo);
            operation != nullptr && !MayChangeStatus(Req, Res, operation))
            return;
        TKvDadosCompetencia dados = ContextOf(Req);
        auto connection = TRegisterResource::RequestConnection(Req);
        TConCompetenciaDAO dao(*connection);
        std::string entidades = std::to_string(dados.entidade);
        if (consolidado)
            entidades = TConEntidadeDAO(*connection).getListaEntidadesTipoUnidade(Req);
        const auto mesAtual = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("mesatual")));
        record->Fcom_codigo =
            mesAtual && *mesAtual >= INT32_MIN && *mesAtual <= INT32_MAX ? static_cast<int>(*mesAtual)
                                                                         : 0;
        record->Fexe_ano = dados.exercicio;
        record->Fent_codigo = dados.entidade;
        // Reopening a month takes its counter-key, checked before anything is written.
        if (tipo == "cancelarfechamento" || tipo == "cancelarencerramento") {
            const std::string given = GivenCounterKey(Req, dados);
            if (!CheckCounterKey(Req, dao, record->Fcom_codigo, given, dados).Matches)
                throw std::invalid_argument(
                    std::string("A contra-chave informada não libera a competência de ") +
                    MonthName(record->Fcom_codigo) + ".");
        }
        const TReturnError errors = dao.getVerificaCompetencia(
            Req, record->Fcom_codigo, record->Fexe_ano, record->Fent_codigo);
        if (!errors.status)
            return TResourceHandler::AnswerFailureText(Res, errors.error());
        dao.AppendEditCompetencia(*record, Req);
        dao.atualizaCompetencia(Req);
        TResourceHandler::AnswerModel(Req, Res, record.get());
        if (record->Fcom_status == 1)
            TCompetenciaController::mensagemSocket(
                Req, connection.get(),
                std::string("A competência de ") + MonthName(record->Fcom_codigo) +
                    " foi fechada pelo usuário " + dados.user + ".",
                entidades);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{Tag("doInsertAberturaCompetencia"), e.what()},
                                 Settings().ShowLogs);
        TResourceHandler::AnswerFailure(Res, "", failure(), e);
    }
}

}  // namespace CompetenciaControllerDetail

bool TCompetenciaController::mensagemSocket(THorseRequest& Req, IConnection* AConnection,
                                            const std::string& Amensagem,
                                            const std::string& Aentidades) {
    using namespace CompetenciaControllerDetail;
    try {
        std::shared_ptr<IConnection> own;
        if (AConnection == nullptr) {
            own = TLibFunctionsDatabase::newConnection(Req);
            AConnection = own.get();
        }
        TKvDadosCompetencia dados = ContextOf(Req);
        const TUserInfo user = TLibFunctionsDatabase::GetUserInfo(dados.token, true);
        TJson notice = TJson::object();
        notice["typeMessage"] = "3";
        notice["variant"] = "1";
        notice["typeProcess"] = "5";
        if (dados.entidade > 0)
            notice["internalEntity"] = std::to_string(dados.entidade);
        notice["sendTo"] = user.FUser;
        notice["sistema"] = std::to_string(user.FInternalSystem);
        notice["armazena"] = true;
        notice["alias"] = Req.Header("alias");
        notice["entidadesSelecionadas"] = Aentidades;
        const auto envelope = TReturnDefault::getReturn(true, TJson(Amensagem).dump(), "");
        notice["message"] = envelope ? *envelope : TJson::object();
        TRecSendRequest call = TIntegrationCalls::MakeParams(
            TTipoRequisicao::trPost, kWsMessageRoute, notice.dump(), *AConnection, -1,
            Settings().SystemCode, Req);
        call.TimeOut = kNoticeTimeOut;
        call.TerminarComBarra = false;
        const TRecResponse response = TLibFunctions::sendRequest(call);
        TLibFunctions::PrintLogs(Tlogs{"TProtocolRequestController.UpdateProtocol",
                                       std::to_string(response.StatusCode), response.Content},
                                 Settings().ShowLogs);
        return true;
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"UpdateProtocol-kvSocket.SendMessage", e.what()},
                                 Settings().ShowLogs);
        return false;
    }
}

void TCompetenciaController::Registry() {
    using namespace CompetenciaControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    const std::string root = std::string(kRoot) + "competencia/";
    const auto add = [&](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                         const char* AFailure, TRegisterHandler AWork) {
        const TRegisterRoute route =
            GuardedRoute(AMethod, root + APath, Tag(AMethodName), AFailure, std::move(AWork));
        AddRoute(route.Method, route.Path, route.Handler);
    };
    add(TRouteMethod::Get, "", "doList", kListFailure, List);
    add(TRouteMethod::Get, "contrachave/:mes", "doListContraChave", kContraChaveFailure,
        ListContraChave);
    add(TRouteMethod::Get, "entidade/:tipo", "doList", kListFailure, ListCompetencias);
    add(TRouteMethod::Get, "protocolo/:consolidado/:mes", "doListVerificaProtocolo",
        kProtocolFailure, ListVerificaProtocolo);
    add(TRouteMethod::Get, "validacontrachave/:consolidado/:mes", "doListContraChave",
        kContraChaveFailure, ListValidaContraChave);
    add(TRouteMethod::Post, "", "doUpdate", kSaveFailure, InsertUpdate);
    AddRoute(TRouteMethod::Post, root + ":tipo/:consolidado/:mesatual", InsertAberturaCompetencia);
    add(TRouteMethod::Put, "", "doUpdate", kSaveFailure, InsertUpdate);
}
