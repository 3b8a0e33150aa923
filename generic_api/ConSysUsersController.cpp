#include "generic_api/ConSysUsersController.hpp"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <vector>
#include <stdexcept>

#include "domain/entities/UserListScope.hpp"
#include "domain/entities/UserSaveRules.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Digests.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"

template class TBaseController<TConSysUsersControllerClass, TConSysUsersArrayListClass,
                               TConSysUsersModelClass, TConSysUsersDAOClass>;

namespace ConSysUsersControllerDetail {

const char* const kRecoveryFailure = "Falha ao recuperar a senha.";
const char* const kRecoverySent =
    "Se o e-mail informado pertencer a um usuário habilitado, o link de recuperação de senha "
    "foi enviado para ele.";
const char* const kRecoveryTag = "[TConSysUsersControllerClass.recoveryPass]";
const char* const kSubject = "Velmora Web - Recuperação de senha";
const char* const kSender = "Velmora Web";
const char* const kPlainText = "Seu leitor de e-mails não aceita mensagens HTML.";
// How long a reset link (its token) is valid.
constexpr double kLinkValidDays = 60.0 / (24 * 60);

// A query parameter the route requires: missing or blank raises AMessage.
std::string RequiredQuery(const THorseRequest& Req, const char* AName, const char* AMessage) {
    const std::string value = TAscii::Trim(Req.QueryValue(AName));
    if (value.empty())
        throw std::invalid_argument(AMessage);
    return value;
}

int RequiredInteger(const THorseRequest& Req, const char* AName, const char* AMessage) {
    return TStrictNumber::ToIntOrRaise(RequiredQuery(Req, AName, AMessage));
}

// Text for HTML content and attribute values.
std::string EscapeHtml(const std::string& AText) {
    std::string out;
    out.reserve(AText.size());
    for (char c : AText) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Blanks and control characters at both ends removed.
std::string TrimControls(std::string AText) {
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; };
    while (!AText.empty() && isTrimmed(AText.back())) AText.pop_back();
    size_t start = 0;
    while (start < AText.size() && isTrimmed(AText[start])) ++start;
    return AText.substr(start);
}

// The web front-end: its test address when the server runs in homologation.
std::string FrontEndAddress() {
    const TSettings& settings = Settings();
    const bool test = settings.Ambiente == 1;
    std::string address = TAscii::Trim(test ? settings.RecoveryWebTestUrl : settings.RecoveryWebUrl);
    if (address.empty())
        throw std::runtime_error(std::string("Endereço do Velmora Web não configurado (") +
                                 (test ? "RecoveryWebTestUrl" : "RecoveryWebUrl") +
                                 " em Vuvivova.ini).");
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

std::string ExpiryText(TDateTime AExpiry) {
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", AExpiry);
}

// The "userId" of one record of a save body; 0 when it has none.
int RecordUserId(const TJson& ARecord) {
    if (!ARecord.is_object())
        return 0;
    const auto it = ARecord.find("userId");
    if (it == ARecord.end())
        return 0;
    if (it->is_number_integer())
        return it->get<int64_t>() > 0 && it->get<int64_t>() <= INT32_MAX
                   ? static_cast<int>(it->get<int64_t>())
                   : 0;
    if (it->is_string())
        return TStrictNumber::ToIntDef(TAscii::Trim(it->get<std::string>()), 0);
    return 0;
}

}  // namespace ConSysUsersControllerDetail

void TConSysUsersControllerClass::Registry() {
    const std::string root = GetRootURL();
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root, &TConSysUsersControllerClass::doList},
        {TRouteMethod::Get, root + "/recoveryPass", &TConSysUsersControllerClass::recoveryPass},
        {TRouteMethod::Post, root, &TConSysUsersControllerClass::doSave},
        {TRouteMethod::Delete, root, &TConSysUsersControllerClass::doDelete},
    });
    registerSwagger(root);
}

void TConSysUsersControllerClass::doList(THorseRequest& Req, THorseResponse& Res) {
    try {
        std::shared_ptr<IConnection> connection = makeConnection(Req);
        TConSysUsersDAOClass dao = makeDAO(nullptr, *connection, Req);
        dao.ScopeToViewer(TUserListScope::Viewer(Req));
        std::shared_ptr<TConSysUsersArrayListClass> list = dao.doList();
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, list.get(), ""));
    } catch (const std::exception& e) {
        GenericApi::LogFailure(TConSysUsersModelClass::ModelTable(), "doList", e.what());
        TResourceHandler::AnswerFailure(Res, "", GenericApi::kListFailure, e);
    }
}

void TConSysUsersControllerClass::doSave(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConSysUsersControllerDetail;
    const std::optional<TJson> claims = THorseAuth::GetTokenClaims(Req);
    if (claims && THorseAuth::IsRecoveryClaims(*claims)) {
        SaveRecoveredPassword(Req, Res, *claims);
        return;
    }
    std::lock_guard guard(TUserSaveRules::SaveLock());
    try {
        if (!TUserSaveRules::IsAdministrator(Req)) {
            TJson parsed;
            std::vector<const TJson*> records;
            if (const TJson* batch = GenericApi::BatchArray(Req))
                for (const TJson& element : *batch) records.push_back(&element);
            else
                records.push_back(&GenericApi::RecordBody(Req, parsed));
            std::shared_ptr<IConnection> connection = makeConnection(Req);
            for (const TJson* record : records) {
                const int userId = RecordUserId(*record);
                const std::optional<TJson> stored =
                    userId > 0 ? TUserSaveRules::StoredProtected(*connection, userId)
                               : std::nullopt;
                if (const auto refusal = TUserSaveRules::AccessRefusal(
                        Req, userId, *record, stored ? &*stored : nullptr)) {
                    TEntityAccess::AnswerRefusal(Res, *refusal);
                    return;
                }
            }
        }
    } catch (const std::exception& e) {
        GenericApi::LogFailure(TConSysUsersModelClass::ModelTable(), "doSave", e.what());
        TResourceHandler::AnswerFailure(Res, "", "", e);
        return;
    }
    TBaseController::doSave(Req, Res);
    // Committed or not, the rows of the access check are read again.
    TEntityAccess::ForgetAll();
}

void TConSysUsersControllerClass::doDelete(THorseRequest& Req, THorseResponse& Res) {
    if (!TEntityAccess::RequireAdministrator(Req, Res, "excluir usuários."))
        return;
    std::lock_guard guard(TUserSaveRules::SaveLock());
    TBaseController::doDelete(Req, Res);
    TEntityAccess::ForgetAll();
}

TReturnError TConSysUsersControllerClass::ValidateSave(THorseRequest&,
                                                       TConSysUsersModelClass& AModel,
                                                       IConnection& AConnection) {
    TReturnError errors;
    TUserSaveRules::ValidateUserId(AConnection, AModel.Fuser_id, &AModel, "user_id", errors);
    TUserSaveRules::ValidateLogin(AConnection, AModel.Fuser_name, AModel.Fuser_id, &AModel,
                                  "user_name", errors);
    TUserSaveRules::ValidateGroup(AConnection, AModel.Fgru_codigo,
                                  TUserSaveRules::StoredGroup(AConnection, AModel.Fuser_id), &AModel,
                                  "gru_codigo", errors);
    return errors;
}

void TConSysUsersControllerClass::AfterSave(THorseRequest&, TConSysUsersModelClass& AModel,
                                            IConnection&) {
    TUserSaveRules::GrantLogin(AModel.Fuser_name);
}

void TConSysUsersControllerClass::recoveryPass(THorseRequest& req, THorseResponse& res) {
    using namespace ConSysUsersControllerDetail;
    std::string email;
    try {
        email = RequiredQuery(req, "email", "Obrigatório informar uma email válido.");
        const int server =
            RequiredInteger(req, "server", "Obrigatório informar um codigo de servidor válido.");
        const std::string entidade =
            RequiredQuery(req, "entidade", "Obrigatório informar uma entidade válida.");
        // What the service needs is checked before the address is looked up: a server that
        // cannot send answers so for every address alike.
        FrontEndAddress();
        if (TAscii::Trim(Settings().MailServiceUrl).empty())
            throw std::runtime_error(
                "Serviço de envio de e-mails não configurado (MailServiceUrl em Vuvivova.ini).");

        std::shared_ptr<IConnection> connection = makeConnection(req);
        TConSysUsersDAOClass dao(nullptr, *connection, req);
        std::shared_ptr<TConSysUsersModelClass> user = dao.getRecoveryUser(email);
        if (!user) {
            TLibFunctions::PrintLogs(
                Tlogs{kRecoveryTag, "Nenhum usuário habilitado com o e-mail: " + email}, true);
        } else {
            // A failure to send is the server's to see: the answer says nothing of the address.
            try {
                sendRecoveryEmail(*user, server, entidade);
            } catch (const std::exception& e) {
                TLibFunctions::PrintLogs(
                    Tlogs{kRecoveryTag, "Falha ao enviar o link para " + email + ": " + e.what()},
                    true);
            }
        }
        // Known and unknown addresses are answered alike.
        res.Status(200).Send(TReturnDefault::getReturn(true, kRecoverySent, ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{kRecoveryTag, e.what()}, Settings().ShowLogs);
        res.Status(TResourceHandler::FailureStatus(e))
            .Send(TReturnDefault::getReturn(false, e.what(), kRecoveryFailure));
    }
}

std::string TConSysUsersControllerClass::makeRecoveryToken(const TConSysUsersModelClass& AModel) {
    TJson subject = TJson::object();
    subject["index"] = std::to_string(AModel.Fuser_id);
    subject["user"] = TLibSystemSecurity::EncodeBase31(AModel.Fuser_name);
    subject["nome"] = AModel.Fuser_nome;
    subject["accessRouterUser"] = "brisdenContabil";
    subject["purpose"] = THorseAuth::kRecoveryPurpose;
    return THorseAuthParse::CreateToken(
        false, "", subject.dump(),
        TDateTime(TDateTime::Now().Value + ConSysUsersControllerDetail::kLinkValidDays));
}

std::string TConSysUsersControllerClass::makeRecoveryEmailHtml(const TConSysUsersModelClass& AModel,
                                                               int AServer,
                                                               const std::string& AEntidade) {
    using namespace ConSysUsersControllerDetail;
    const std::string address = FrontEndAddress();
    const std::string link = TrimControls(address + "/recoveryPass?token=" +
                                          makeRecoveryToken(AModel) + "&server=" +
                                          std::to_string(AServer) + "&user=" +
                                          std::to_string(AModel.Fuser_id));
    const std::string entity = EscapeHtml(AEntidade);
    const std::string validUntil =
        ExpiryText(TDateTime(TDateTime::Now().Value + kLinkValidDays));
    return "<table width=\"100%\">"
           "<tr><td height=\"65\" style=\"background-image: url('" +
           EscapeHtml(address + "/topoEmail.png") +
           "');\"></td></tr>"
           "<tr><td style=\"padding: 20px 20px 0 20px; font-size: 13px; font-family: Arial, "
           "Helvetica;\">"
           "Prezado " +
           EscapeHtml(AModel.Fuser_nome) +
           "<br>"
           "Segue abaixo os dados de acesso ao sistema Velmora Web do(a) " +
           entity +
           "<br><br>"
           "<b>Usuário:</b> " +
           EscapeHtml(AModel.Fuser_name) +
           "<br>"
           "<b>Acesse o link abaixo para redefinir sua senha: </b><br>"
           "<a href=\"" +
           EscapeHtml(link) +
           "\"> Link de acesso </a><br><br>"
           "<b>Link válido até: </b>" +
           validUntil +
           "<hr>" + entity +
           "<br>"
           "<b>Esta é uma mensagem automática, por favor não responda.</b>"
           "</td></tr></table>";
}

std::string TConSysUsersControllerClass::makeMailServiceToken() {
    const TDateTime::TParts now = TDateTime::Now().Decode();
    char hour[16];
    std::snprintf(hour, sizeof hour, "%04d%02d%02d%02d", now.Year, now.Month, now.Day, now.Hour);
    return TAscii::Lower(TLibFunctions::GetMD5(Settings().MailServiceTokenText + hour));
}

bool TConSysUsersControllerClass::sendRecoveryEmail(const TConSysUsersModelClass& AModel,
                                                    int AServer, const std::string& AEntidade) {
    using namespace ConSysUsersControllerDetail;
    const std::string service = TAscii::Trim(Settings().MailServiceUrl);
    if (service.empty())
        throw std::runtime_error(
            "Serviço de envio de e-mails não configurado (MailServiceUrl em Vuvivova.ini).");
    const std::string token = makeMailServiceToken();
    const std::string html = makeRecoveryEmailHtml(AModel, AServer, AEntidade);

    TRecSendRequest request = TRecSendRequest::New();
    request.TipoRequisicao = TTipoRequisicao::trPost;
    request.BaseURL = service;
    request.TerminarComBarra = false;
    request.ContentType = "application/x-www-form-urlencoded";
    request.FParams = TNameValueLines{"token=" + token,
                                      std::string("dados[emailAssunto]=") + kSubject,
                                      std::string("dados[sistemaRemetente]=") + kSender,
                                      "dados[nomeDestinatario]=" + AModel.Fuser_name,
                                      "dados[emailDestinatario]=" + AModel.Femail,
                                      "dados[emailHtml]=" + html,
                                      std::string("dados[emailTexto]=") + kPlainText};
    const TRecResponse response = TLibFunctions::sendRequest(request);
    if (response.StatusCode != 200 && response.StatusCode != 201)
        throw std::runtime_error(response.Content);

    const TJson answer = TJsonText::Parse(response.Content);
    if (answer.is_discarded())
        return true;  // an answer that is no JSON counts as taken
    if (!answer.is_object())
        throw std::runtime_error("Resposta inválida do serviço de envio de e-mails: " +
                                 response.Content);
    const auto status = answer.find("status");
    if (status != answer.end() && status->is_string() && status->get<std::string>() == "erro") {
        const auto reason = answer.find("dados");
        throw std::runtime_error(reason == answer.end() ? std::string()
                                 : reason->is_string()  ? reason->get<std::string>()
                                                        : reason->dump());
    }
    return true;
}

void TConSysUsersControllerClass::SaveRecoveredPassword(THorseRequest& Req, THorseResponse& Res,
                                                        const TJson& AClaims) {
    const char* const tag = "[TConSysUsersControllerClass.doSave]";
    try {
        const std::optional<int64_t> userId = TStrictNumber::ToInt64(
            AClaims.contains("index") && AClaims["index"].is_string()
                ? AClaims["index"].get<std::string>()
                : std::string());
        const std::string login = TLibSystemSecurity::DecodeBase31(
            AClaims.contains("user") && AClaims["user"].is_string()
                ? AClaims["user"].get<std::string>()
                : std::string());
        if (GenericApi::BatchArray(Req) != nullptr)
            throw std::invalid_argument(
                "O link de recuperação de senha altera apenas a senha do próprio usuário.");
        TJson parsed;
        const TJson& body = GenericApi::RecordBody(Req, parsed);
        std::shared_ptr<TConSysUsersModelClass> model = JsonToModel<TConSysUsersModelClass>(body);
        if (!userId || model->Fuser_id != *userId)
            throw std::invalid_argument(
                "O link de recuperação de senha altera apenas a senha do próprio usuário.");
        const bool hasPws = body.contains("userPws") && body["userPws"].is_string();
        const bool hasPwshash = body.contains("userPwshash") && body["userPwshash"].is_string();
        if (!hasPws && !hasPwshash)
            throw std::invalid_argument("Informe a nova senha.");

        // The token carries no database password: the server's own login writes the change,
        // limited to the two password columns of the token's user.
        std::shared_ptr<IConnection> connection = TLibFunctionsDatabase::newConnection();
        GenericApi::StartTransaction(*connection);
        TConSysUsersDAOClass dao(nullptr, *connection, Req);
        if (!dao.setRecoveredPassword(model->Fuser_id, login, *model, hasPws, hasPwshash)) {
            GenericApi::RollBack(*connection, TConSysUsersModelClass::ModelTable(), "doSave");
            throw std::runtime_error("Usuário não encontrado ou desabilitado.");
        }
        GenericApi::Commit(*connection);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, model.get(), ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{tag, e.what()}, Settings().ShowLogs);
        TResourceHandler::AnswerFailure(Res, "", "", e);
    }
}
