/*
 * Holds the link to the e-Sfinge service: its configuration per UG, the login, the sending of
 * calls and the recording of remittances. A call enters through send or sendAnswer, which check
 * access to the UG, take a token from one process-wide slot or log in, and post the request; send
 * also stores the returned remittance. The slot holds one UG's login at a time, so calls for
 * alternating UGs log in again. Registration covers the configuration routes and those of the
 * dependent controllers, and a separate shared connection must be set before remittance ids are
 * written.
 */
#include "esfinge/EsfingeConfigController.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "esfinge/AssuntoController.hpp"
#include "esfinge/CancelarEnvioParcialController.hpp"
#include "esfinge/CancelarPorCodigoRegistroInformacaoController.hpp"
#include "esfinge/EsfingeUgAccess.hpp"
#include "esfinge/ConsultarPorCodigoRegistroInformacaoController.hpp"
#include "esfinge/LeiOrcamentariaAnualController.hpp"
#include "esfinge/MetasFisicasRealizadaslController.hpp"
#include "esfinge/PlanoPluriAnualAlteracaoController.hpp"
#include "esfinge/planoPluriAnualController.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

// Instantiates the base controller for these four types in this source, so its member code is
// generated here.
template class TBaseController<TEsfingeConfigControllerClass, TEsfingeConfigArrayListClass,
                               TEsfingeConfigModelClass, TEsfingeConfigDAOClass>;

namespace EsfingeConfigDetail {

// Used both for a code that is no valid number and for a UG without a row, so the client cannot
// tell the two apart.
const char* const kNoConfiguration =
    "Configurações do e-Sfinge para a Unidade Gestora não encontrada";
// Also compared in sendAnswer, where a call to this path goes out without a token.
const char* const kLoginPath = "/autenticacao/login";
const char* const kAuthHeader = "AUTH_TOKEN";

// Guards single reads and writes of the slot, not a whole login, so no network call is made while
// it is held.
std::mutex gStateLock;
TEsfingeConfigControllerClass::TLoginState gState;

// Guards the connection that SetConnection stores and setIdRemessa uses; it is independent of the
// login slot.
std::mutex gConnectionLock;
std::shared_ptr<IConnection> gConnection;

TDateTime SystemNow() {
    return TDateTime::Now();
}

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

// Replaces (or, with an empty value, removes) a "name=value" line.
void SetLine(std::optional<TNameValueLines>& ALines, const std::string& AName,
             const std::string& AValue) {
    if (!ALines)
        ALines = TNameValueLines{};
    const std::string prefix = AName + "=";
    // The "=" belongs to the prefix, so setting AUTH_TOKEN leaves a line such as "AUTH_TOKEN2=x"
    // alone. Erasing first and appending afterwards leaves at most one line of the name.
    std::erase_if(*ALines, [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    if (!AValue.empty())
        ALines->push_back(prefix + AValue);
}

// Changes the token only; UG, login time and environment stay. Emptying it is enough to force a
// new login, because Reusable refuses a blank token.
void KeepToken(const std::string& AToken) {
    std::lock_guard<std::mutex> lock(gStateLock);
    gState.Token = AToken;
}

// The token for a send of AUg: the slot's while reusable, else a new login (a failed login is
// tried once more).
std::string TokenFor(TRequestRef ARequest, const std::string& AUg) {
    {
        // The lock ends with this block because doAuth takes the same mutex, and a std::mutex must
        // not be locked twice by one thread.
        std::lock_guard<std::mutex> lock(gStateLock);
        if (TEsfingeConfigControllerClass::Reusable(gState, AUg,
                                                    TEsfingeConfigControllerClass::Clock()))
            return gState.Token;
        gState.Token.clear();
    }
    // Only the first failure is swallowed; an exception from the second attempt reaches the
    // caller.
    try {
        TEsfingeConfigControllerClass::doAuth(ARequest);
    } catch (const std::exception&) {
        TEsfingeConfigControllerClass::doAuth(ARequest);
    }
    // Read from the slot, where doAuth has put the new key.
    return TEsfingeConfigControllerClass::LoginState().Token;
}

// Raises with the raw response text as the message when the body is empty, is no JSON or is not an
// object, so the service's own words reach the log and the caller.
TJson AnswerObject(const TRecResponse& AResponse) {
    TJson answer = TJsonText::Parse(AResponse.Content);
    if (answer.is_discarded() || !answer.is_object())
        throw std::runtime_error(AResponse.Content);
    return answer;
}

// The login answer as a client sees it: without the service's key ("chave") nor the other
// members that carry it ("authToken", "chaveToken"), at any depth; the key stays in the slot.
TJson WithoutKey(TJson AAnswer) {
    // Works on its own copy, so the caller's answer keeps the key. Arrays are walked too, since an
    // object inside one may carry it.
    if (AAnswer.is_array()) {
        for (TJson& item : AAnswer) item = WithoutKey(std::move(item));
        return AAnswer;
    }
    if (!AAnswer.is_object())
        return AAnswer;
    TJson shown = TJson::object();
    for (auto it = AAnswer.begin(); it != AAnswer.end(); ++it) {
        // Compared in lower case, so "Chave" and "CHAVE" are dropped as well. For example
        // {"chave":"k","ug":{"authToken":"t","nome":"n"}} becomes {"ug":{"nome":"n"}}.
        const std::string name = TAscii::Lower(it.key());
        if (name == "chave" || name == "authtoken" || name == "chavetoken")
            continue;
        shown[it.key()] = WithoutKey(it.value());
    }
    return shown;
}

}  // namespace EsfingeConfigDetail

// A replaceable function pointer that gives both the login time and the moment it is compared
// with, so the two must come from the same clock.
TDateTime (*TEsfingeConfigControllerClass::Clock)() = EsfingeConfigDetail::SystemNow;

// One call registers this controller's routes and those of the eight dependent controllers, which
// therefore need no registration of their own elsewhere.
void TEsfingeConfigControllerClass::Registry() {
    const std::string root = GetRootURL();
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root + "/config", &TEsfingeConfigControllerClass::doList},
    });
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post, root + "/config",
         [](THorseRequest& Req, THorseResponse& Res) {
             // Saving and deleting run only when the administrator check returns true; on false
             // nothing further is done here. Reading the configuration has no such wrapper.
             if (TEntityAccess::RequireAdministrator(Req, Res,
                                                     "alterar a configuração do e-Sfinge."))
                 doSave(Req, Res);
         }},
        {TRouteMethod::Delete, root + "/config",
         [](THorseRequest& Req, THorseResponse& Res) {
             if (TEntityAccess::RequireAdministrator(Req, Res,
                                                     "excluir a configuração do e-Sfinge."))
                 doDelete(Req, Res);
         }},
    });
    registerSwagger(root + "/config");
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root + "/auth/:codigoUG", &TEsfingeConfigControllerClass::Auth},
    });
    TplanoPluriAnualController::Registry();
    TPlanoPluriAnualAlteracaoController::Registry();
    TMetasFisicasRealizadaslController::Registry();
    TLeiOrcamentariaAnualController::Registry();
    TAssuntoController::registry();
    TCancelarEnvioParcialController::registry();
    TcancelarPorCodigoRegistroInformacaoController::registry();
    TconsultarPorCodigoRegistroInformacaoController::registry();
}

// Lets a client save without sending the tokens again: a blank one is filled from the stored row,
// and only then are blanks refused. With "xyz" stored, a blank homologation token and "abc" for
// production are saved as "xyz" and "abc". A UG without a row gets one error for each blank token.
// The model is changed in place, so the filled values are what gets saved.
TReturnError TEsfingeConfigControllerClass::ValidateSave(THorseRequest&,
                                                       TEsfingeConfigModelClass& AModel,
                                                       IConnection& AConnection) {
    if (TAscii::Trim(AModel.Ftoken_homologacao).empty() ||
        TAscii::Trim(AModel.Ftoken_producao).empty()) {
        auto rows = AConnection.GetDataSet(
            "SELECT TOKEN_HOMOLOGACAO, TOKEN_PRODUCAO FROM ESFINGE_CONFIG WHERE COD_UG = :UG",
            false);
        rows->addParameter("UG", TFieldValue(AModel.Fcod_ug)).open();
        TClientDataSet& row = rows->DataSet();
        row.First();
        if (!row.IsEmpty()) {
            if (TAscii::Trim(AModel.Ftoken_homologacao).empty())
                AModel.Ftoken_homologacao = row.ValueByName("TOKEN_HOMOLOGACAO").AsString();
            if (TAscii::Trim(AModel.Ftoken_producao).empty())
                AModel.Ftoken_producao = row.ValueByName("TOKEN_PRODUCAO").AsString();
        }
    }
    TReturnError errors = TReturnError::New();
    // The entry's path is the field's JSON name, found by its column.
    for (const auto& [value, column] : {std::pair{&AModel.Ftoken_homologacao, "token_homologacao"},
                                        std::pair{&AModel.Ftoken_producao, "token_producao"}}) {
        if (!TAscii::Trim(*value).empty())
            continue;
        errors.status = false;
        const std::string name = AModel.Table().FindByColumn(column)->JsonName;
        errors.add(&AModel, column, "O campo " + name + " está em branco.");
    }
    return errors;
}

// Chooses the address by the server's environment: 0 is production, 1 is homologation. Any other
// value gives an empty text without an error, whereas a blank address for a known environment
// raises and names the setting to fill in.
std::string TEsfingeConfigControllerClass::GetBaseURL() {
    const auto& settings = Settings();
    const bool production = settings.Ambiente == 0;
    if (!production && settings.Ambiente != 1)
        return {};
    const std::string& url =
        production ? settings.EsfingeUrlProducao : settings.EsfingeUrlHomologacao;
    if (TAscii::Trim(url).empty())
        throw std::runtime_error(std::string("O endereço do serviço e-Sfinge não está "
                                             "configurado: informe ") +
                                 (production ? "EsfingeUrlProducao" : "EsfingeUrlHomologacao") +
                                 " no Vuvivova.ini.");
    return url;
}

// Returns a copy made under the lock, so callers can read its fields without holding it.
TEsfingeConfigControllerClass::TLoginState TEsfingeConfigControllerClass::LoginState() {
    std::lock_guard<std::mutex> lock(EsfingeConfigDetail::gStateLock);
    return EsfingeConfigDetail::gState;
}

// Decides whether the slot's token may serve a send. The UG must match as exact text, so "5" and
// "05" count as different and cost a login.
bool TEsfingeConfigControllerClass::Reusable(const TLoginState& AState, const std::string& AUg,
                                             TDateTime ANow) {
    if (TAscii::Trim(AState.Token).empty() || AUg != AState.Ug)
        return false;
    // The difference is in days, so times 24 gives hours, cut to whole ones: 1 h 59 min gives 1
    // and is reusable, 2 h gives 2 and is not. The small addend keeps an exact 2 h, computed as
    // 1.9999999999, from being cut to 1. A clock set back gives a negative number, which also
    // counts as reusable.
    const double hours = std::floor((ANow.Value - AState.LoginTime.Value) * 24.0 + 1e-9);
    return hours < 2;
}

// Finds the UG code in a live request's route parameters or in a snapshot's params, trying both
// spellings in that order. The first name present wins, even with an empty value. A request of
// neither kind, or without either name, gives an empty text, which doAuth later refuses as no
// number.
std::string TEsfingeConfigControllerClass::UgCodeOf(TRequestRef ARequest) {
    TRequestView* view = ARequest.View();
    if (auto* live = dynamic_cast<THorseRequest*>(view)) {
        for (const char* name : {"codigoUG", "codigoug"}) {
            const auto it = live->Params.find(name);
            if (it != live->Params.end())
                return it->second;
        }
        return {};
    }
    if (auto* snapshot = dynamic_cast<TRequestContent*>(view)) {
        for (const char* name : {"codigoUG", "codigoug"}) {
            const auto it = snapshot->params.find(name);
            if (it != snapshot->params.end())
                return it->second;
        }
    }
    return {};
}

// Logs in for the request's UG, fills the slot and returns the service's whole answer, key
// included. It always makes a new login; reuse is decided in TokenFor.
TJson TEsfingeConfigControllerClass::doAuth(TRequestRef ARequest) {
    using namespace EsfingeConfigDetail;
    // Taken before the login call, so the token's age also counts the time the call took and it is
    // renewed early rather than late.
    const TDateTime started = Clock();
    const std::string ug = UgCodeOf(ARequest);
    // A refused UG leaves the slot as it was.
    TEsfingeUgAccess::Require(ARequest, ug);
    try {
        // One whole number names one row: a filter expression ("1-999", "1;2", "*5") or an
        // empty code must not pick another UG's tokens.
        const auto code = TStrictNumber::ToInt64(TAscii::Trim(ug));
        // The range check must come before the cast to int below: 4294967301 would otherwise wrap
        // to 5 and pick the tokens of UG 5.
        if (!code || *code < INT_MIN || *code > INT_MAX)
            throw std::runtime_error(kNoConfiguration);
        auto connection = TLibFunctionsDatabase::newConnection();
        auto rows = connection
                        ->GetDataSet("SELECT TOKEN_HOMOLOGACAO, TOKEN_PRODUCAO, AMBIENTE"
                                     " FROM ESFINGE_CONFIG WHERE COD_UG = :UG",
                                     false);
        rows->addParameter("UG", TFieldValue(static_cast<int>(*code))).open();
        TClientDataSet& row = rows->DataSet();
        if (row.IsEmpty())
            throw std::runtime_error(kNoConfiguration);
        row.First();
        const std::string homologation = row.ValueByName("TOKEN_HOMOLOGACAO").AsString();
        const std::string production = row.ValueByName("TOKEN_PRODUCAO").AsString();
        const TFieldValue ugEnvironment = row.ValueByName("AMBIENTE");

        TRecSendRequest request = TRecSendRequest::New();
        request.TipoRequisicao = TTipoRequisicao::trPost;
        request.EndPoint = kLoginPath;
        request.TerminarComBarra = false;
        request.FHeader->push_back("codigoAcesso=" + Settings().EsfingeCodigoAcesso);
        request.FHeader->push_back("senha=" + Settings().EsfingeSenha);
        request.GetQuery().push_back("codigoUg=" + ug);
        int environment = 1;
        const int serverEnvironment = Settings().Ambiente;
        // On a production server the UG's own AMBIENTE decides: 1 takes the homologation token and
        // records 1, while null or another value takes the production token and records 2. A
        // homologation server uses the homologation token and keeps 1. These recorded values
        // differ from the server setting, where 0 is production.
        if (serverEnvironment == 0) {
            const bool homologationUg = !ugEnvironment.IsNull() && ugEnvironment.AsInteger() == 1;
            request.GetQuery().push_back("tokenAmbiente=" +
                                         (homologationUg ? homologation : production));
            environment = homologationUg ? 1 : 2;
        } else if (serverEnvironment == 1) {
            request.GetQuery().push_back("tokenAmbiente=" + homologation);
        }
        // The address follows the server's environment only, even when the UG's setting chose the
        // homologation token.
        request.BaseURL = GetBaseURL();
        request.EncodeHeader = false;
        request.TimeOut = 3600000;
        const TRecResponse response = TLibFunctions::sendRequest(request, true);
        if (response.StatusCode != 200)
            throw std::runtime_error(std::to_string(response.StatusCode) + " - " +
                                     response.Content);
        TJson answer = AnswerObject(response);
        // A missing "chave", or one that is no text, leaves an empty token, which Reusable refuses
        // at the next send.
        const auto key = answer.find("chave");
        std::string token = key != answer.end() && key->is_string() ? key->get<std::string>() : "";
        {
            // The four values are replaced together under the lock, so a token is never read
            // beside another UG's code or time.
            std::lock_guard<std::mutex> lock(gStateLock);
            gState = TLoginState{token, ug, started, environment};
        }
        return answer;
    } catch (const std::exception& e) {
        // A failed login empties the token, so an older one is not reused after it.
        KeepToken("");
        Log("[TEsfingeConfigControllerClass.doAuth]", e.what());
        throw;
    }
}

// Login on demand from the route. Access is checked first, and a refusal ends the handler before
// any login. The new token stays in the slot for later sends, while the client receives the answer
// without it.
void TEsfingeConfigControllerClass::Auth(THorseRequest& Req, THorseResponse& Res) {
    if (!TEsfingeUgAccess::RequireRoute(Req, Res))
        return;
    try {
        const TJson answer = EsfingeConfigDetail::WithoutKey(doAuth(Req));
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, answer, ""));
    } catch (const std::exception& e) {
        EsfingeConfigDetail::Log("[TEsfingeConfigControllerClass.Auth]", e.what());
        Res.Status(400).Send(TReturnDefault::getReturn(
            false, e.what(), "Não foi possível autenticar no sistema Esfinge"));
    }
}

// Completes a copy, so the caller's parameters stay as they were. The time-out is a lower bound:
// smaller values are raised to 600000 and larger ones are kept.
TRecSendRequest TEsfingeConfigControllerClass::Prepared(const TRecSendRequest& Aparams) {
    TRecSendRequest request = Aparams;
    if (request.TimeOut < 600000)
        request.TimeOut = 600000;
    request.BaseURL = GetBaseURL();
    request.EncodeHeader = false;
    return request;
}

// Sends one call and returns the JSON object answered. A status other than 200 or 201 raises with
// the response body as the message, apart from 401, which gets one renewal of the token.
TJson TEsfingeConfigControllerClass::sendAnswer(TRequestRef ARequest,
                                                const TRecSendRequest& Aparams) {
    using namespace EsfingeConfigDetail;
    TRecSendRequest request = Prepared(Aparams);
    try {
        std::string token;
        // The login call itself skips this block, as it has no token yet.
        if (request.EndPoint != kLoginPath) {
            // Needed here although doAuth checks too: with a reusable token in the slot doAuth is
            // not called, and the check would be missed.
            TEsfingeUgAccess::Require(ARequest, UgCodeOf(ARequest));
            token = TokenFor(ARequest, UgCodeOf(ARequest));
        }
        // The request must outlive the first send, because a 401 sends it again. Both ways out set
        // the flag back and clear the request.
        request.FcanClear = false;
        // An empty token, as for the login path, removes the header line.
        SetLine(request.FHeader, kAuthHeader, token);
        TRecResponse response = TLibFunctions::sendRequest(request, true);
        if (response.StatusCode == 401) {
            // A refused token: one new login and one resend, which only a 201 accepts.
            doAuth(ARequest);
            // SetLine replaces the refused token's line, so the resend carries only the new one.
            SetLine(request.FHeader, kAuthHeader, LoginState().Token);
            response = TLibFunctions::sendRequest(request, true);
            if (response.StatusCode != 201)
                throw std::runtime_error(response.Content);
        } else if (response.StatusCode != 200 && response.StatusCode != 201) {
            throw std::runtime_error(response.Content);
        }
        Log("[TEsfingeConfigControllerClass.response]", response.Content);
        request.FcanClear = true;
        request.clear();
        // A successful status with a body that is no object still fails here and passes through
        // the catch.
        return AnswerObject(response);
    } catch (const std::exception& e) {
        request.FcanClear = true;
        request.clear();
        Log("[TEsfingeConfigControllerClass.send]", e.what());
        throw;
    }
}

// Adds the recording of the remittance to sendAnswer and returns a list of one entry. The try
// covers only the conversion and the saving, since sendAnswer logs its own failures. By then the
// service has accepted the call, so an exception from this part does not mean that nothing was
// sent.
TEsfingeRetornoList TEsfingeConfigControllerClass::send(TRequestRef ARequest,
                                                       const TRecSendRequest& Aparams) {
    const TJson answer = sendAnswer(ARequest, Aparams);
    try {
        TEsfingeRetornoList result{TEsfingeRetorno::FromJson(answer)};
        // Passed by reference, so the entry returned carries the internal id of the saved row.
        saveRemessa(ARequest, result.front(), LoginState().Ambiente);
        return result;
    } catch (const std::exception& e) {
        EsfingeConfigDetail::Log("[TEsfingeConfigControllerClass.send]", e.what());
        throw;
    }
}

void TEsfingeConfigControllerClass::saveRemessa(TRequestRef ARequest, TEsfingeRetorno& ARetorno,
                                                int AAmbiente) {
    // An answer without a positive remittance number has nothing to record; it returns quietly and
    // the internal id stays unset here.
    if (ARetorno.FIdRemessaOnline == kNullInt || ARetorno.FIdRemessaOnline <= 0)
        return;
    TKvDadosCompetencia context = ContextOf(ARequest);
    const std::string code = TAscii::Trim(ARetorno.FCodigoRegistroInformacao);
    // A code accepted twice keeps one row; remittances without a code are rows of their own
    // (MATCHING on a null would make them all one row).
    const std::string sql =
        code.empty()
            ? "INSERT INTO ESFINGE_REMESSA (ID_REMESSA_ONLINE, WS_PROTOCOLO, WS_USUARIO,"
              " WS_DATA_RECEPCAO, AMBIENTE) VALUES (:ONLINE, NULL, :USUARIO, :RECEPCAO,"
              " :AMBIENTE) RETURNING ID"
            : "UPDATE OR INSERT INTO ESFINGE_REMESSA (ID_REMESSA_ONLINE, WS_PROTOCOLO,"
              " WS_USUARIO, WS_DATA_RECEPCAO, AMBIENTE) VALUES (:ONLINE, :PROTOCOLO, :USUARIO,"
              " :RECEPCAO, :AMBIENTE) MATCHING (WS_PROTOCOLO) RETURNING ID";
    // Opens a connection of its own, so the row is not written through one the caller holds.
    auto connection = TLibFunctionsDatabase::newConnection();
    auto saved = connection->GetDataSet(sql, false);
    saved->addParameter("ONLINE", TFieldValue(ARetorno.FIdRemessaOnline));
    // The statement for an empty code has no PROTOCOLO marker, so the value is bound only when the
    // other one was chosen.
    if (!code.empty())
        saved->addParameter("PROTOCOLO", TFieldValue(code));
    saved->addParameter("USUARIO", TFieldValue(context.idusuario))
        .addParameter("RECEPCAO", TFieldValue(TDateTime::Now()))
        .addParameter("AMBIENTE", TFieldValue(AAmbiente))
        .open();
    TClientDataSet& row = saved->DataSet();
    // Both statements return the row's ID, which is why they are opened like a query; no row means
    // that nothing was recorded.
    if (row.IsEmpty())
        throw std::runtime_error("A remessa do e-Sfinge não foi registrada");
    row.First();
    ARetorno.FIdControleInterno = static_cast<int>(row.ValueByName("ID").AsInteger());
}

std::string TEsfingeConfigControllerClass::FileToBase64(const std::string& Afile) {
    // Names come from stored records and from sender bodies: a backslash is a separator, and a
    // name that would leave the repository folder (absolute, or with "..") names no valid file.
    std::string relative = TAscii::Trim(Afile);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // Runs after the backslashes are turned, so "\x" is caught as "/x". Joining an absolute name
    // would discard the repository folder altogether. Two dots in a row are refused anywhere, even
    // in "a..b.pdf".
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos)
        throw std::runtime_error("O Arquivo informado não é válido");
    std::filesystem::path full = std::filesystem::path(TKvServer::pathRepositorio()) / relative;
    // The repository's file names come in any letter case (the registers store ".PDF", the
    // exports ask for ".pdf"): a name that differs only in case is the same document.
    std::error_code error;
    // With the error code, a missing folder raises no exception: the test is false, the loop below
    // has no entries and the name stays as asked for.
    if (!std::filesystem::is_regular_file(full, error)) {
        const std::string wanted = TAscii::Upper(full.filename().string());
        // Only the last part of the path is compared without regard to case; the folders are used
        // as given. The first match in directory order wins.
        for (const auto& entry : std::filesystem::directory_iterator(full.parent_path(), error))
            if (TAscii::Upper(entry.path().filename().string()) == wanted) {
                full = entry.path();
                break;
            }
    }
    return TLibFunctions::EncodeBase64Arquivo(full.string());
}

// Stores the connection for the whole process, replacing the previous one, and returns a fresh
// object so that setIdRemessa can be chained to it. The object itself carries nothing.
TEsfingeConfigControllerClass TEsfingeConfigControllerClass::SetConnection(
    std::shared_ptr<IConnection> AConnection) {
    std::lock_guard<std::mutex> lock(EsfingeConfigDetail::gConnectionLock);
    EsfingeConfigDetail::gConnection = std::move(AConnection);
    return {};
}

void TEsfingeConfigControllerClass::setIdRemessa(int AIdRemessa, int AexeAno, int AEntCodigo,
                                                 const TRecIdRemessaDados& ADados) const {
    std::shared_ptr<IConnection> connection;
    {
        // Copies the shared pointer under the lock and works without it. The copy keeps the
        // connection alive even if SetConnection replaces it meanwhile.
        std::lock_guard<std::mutex> lock(EsfingeConfigDetail::gConnectionLock);
        connection = EsfingeConfigDetail::gConnection;
    }
    if (!connection)
        throw std::runtime_error("Conexão do e-Sfinge não informada");
    // The DAO is given an empty request here; year and entity are passed as arguments instead.
    TRequestContent none;
    TEsfingeConfigDAOClass(nullptr, *connection, none)
        .setIdRemessa(AIdRemessa, AexeAno, AEntCodigo, ADados);
}
