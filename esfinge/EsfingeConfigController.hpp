#pragma once
#include <memory>
#include <string>

#include "esfinge/EsfingeConfigDAO.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/DateTime.hpp"
#include "framework/HttpClient.hpp"
#include "generic_api/BaseController.hpp"

// The e-Sfinge configuration per management unit (UG) on the generic table API under
// "api/v2/torvane/esfinge/config", the login of a UG at the audit court's service and the
// transport every exchange with the service goes through.
//
// The service hands out a token at login (answer member "chave"); the process keeps one login
// slot (UG, time, environment code, token), reused for the same UG for less than two whole hours.
// The server's access code and password (settings EsfingeCodigoAcesso, EsfingeSenha) and the
// tokens never reach a log line or an answer.
class TEsfingeConfigControllerClass final
    : public TBaseController<TEsfingeConfigControllerClass, TEsfingeConfigArrayListClass,
                             TEsfingeConfigModelClass, TEsfingeConfigDAOClass> {
public:
    static std::string GetRootURL() { return "api/v2/torvane/esfinge"; }
    // GET, POST, DELETE "/config", GET "/auth/:codigoUG", then the routes of the planning
    // senders and of the general services. The configuration is changed and deleted by
    // administrators only; its tokens are saved but never listed nor answered (secret fields).
    static void Registry();
    // Both tokens are required; a save of an UG already configured that leaves one out (or
    // blank, as the list answers none) keeps the stored one.
    static TReturnError ValidateSave(THorseRequest& req, TEsfingeConfigModelClass& AModel,
                                     IConnection& AConnection);

    // The service's address by the server's Ambiente: 0 production, 1 homologation, any other
    // value none. Raises, naming the setting, when the environment's address is not configured.
    static std::string GetBaseURL();

    // The login slot. Environment code: 1 when the login presented the homologation token (or
    // none), 2 the production token; 0 before any login.
    struct TLoginState {
        std::string Token;
        std::string Ug;
        TDateTime LoginTime;
        int Ambiente = 0;
    };
    static TLoginState LoginState();
    // Whether a send for AUg at ANow keeps the slot's token: same UG, a token, and fewer than two
    // whole hours since its login.
    static bool Reusable(const TLoginState& AState, const std::string& AUg, TDateTime ANow);
    // The clock of the login slot (tests move it).
    static TDateTime (*Clock)();

    // Logs the request's UG in (route parameter "codigoUG"; a whole number naming one
    // configuration row) and gives the service's answer. On success the slot holds UG, time,
    // environment and token together; on failure its token is emptied. Raises with the reason.
    static TJson doAuth(TRequestRef ARequest);
    // GET "/auth/:codigoUG".
    static void Auth(THorseRequest& Req, THorseResponse& Res);

    // The request record as it is sent: a time-out of at least ten minutes, the service's
    // address and header values unencoded.
    static TRecSendRequest Prepared(const TRecSendRequest& Aparams);
    // One exchange with the service for the request's UG: token (reused or a new login, tried
    // twice), the call, one new login and second call after a 401. 200 and 201 are accepted and
    // give the answer (a JSON object); any other status raises with the answer's body.
    static TJson sendAnswer(TRequestRef ARequest, const TRecSendRequest& Aparams);
    // A send: sendAnswer, read as the send answer, with the accepted remittance recorded in
    // ESFINGE_REMESSA (its ID in IdControleInterno). One item.
    static TEsfingeRetornoList send(TRequestRef ARequest, const TRecSendRequest& Aparams);
    // Records an accepted remittance (IdRemessaOnline above 0) on a connection of its own,
    // committed at once: one row per record code, a send without a code a row of its own.
    static void saveRemessa(TRequestRef ARequest, TEsfingeRetorno& ARetorno, int AAmbiente);

    // The Base64 text (no line breaks) of a file of the repository folder ("\\" read as "/",
    // the file name's letter case ignored). "O Arquivo informado não é válido" when blank,
    // missing or outside the folder.
    static std::string FileToBase64(const std::string& Afile);

    // The process-wide connection of setIdRemessa.
    static TEsfingeConfigControllerClass SetConnection(std::shared_ptr<IConnection> AConnection);
    void setIdRemessa(int AIdRemessa, int AexeAno, int AEntCodigo,
                      const TRecIdRemessaDados& ADados) const;

    // The UG code of a live request or snapshot ("codigoUG", else "codigoug"); empty when none.
    static std::string UgCodeOf(TRequestRef ARequest);
};
extern template class TBaseController<TEsfingeConfigControllerClass, TEsfingeConfigArrayListClass,
                                      TEsfingeConfigModelClass, TEsfingeConfigDAOClass>;
