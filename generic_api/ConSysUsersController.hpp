#pragma once
#include <string>

#include "generic_api/BaseController.hpp"
#include "generic_api/ConSysUsersDAO.hpp"
#include "server/core/HorseAuth.hpp"

// The token builder as this resource reaches it.
class THorseAuthParse : public THorseAuth {};

// "api/v2/torvane/contabil/con_sys_users": the generic list, save and delete of the system's
// users, and the open route "/recoveryPass" with which a user who forgot the password asks for
// a reset link by e-mail.
//
// The reset token is an access token for 60 minutes whose claims name the user ("index",
// "user", "nome", "accessRouterUser") and carry "purpose": "recoveryPass"; it holds no password
// nor hash. The authorisation check lets such a token through only on POST "/" of this
// resource, where it changes the password members of its own user and nothing else.
class TConSysUsersControllerClass final
    : public TBaseController<TConSysUsersControllerClass, TConSysUsersArrayListClass,
                             TConSysUsersModelClass, TConSysUsersDAOClass> {
public:
    static void Registry();
    // The generic list, of the users the request's user may see (TUserListScope).
    static void doList(THorseRequest& Req, THorseResponse& Res);
    // Administrators save any user; any other user only its own row (TUserSaveRules), one
    // save of users at a time.
    static void doSave(THorseRequest& Req, THorseResponse& Res);
    // Administrators only.
    static void doDelete(THorseRequest& Req, THorseResponse& Res);

    // The login name's and the group's rules (TUserSaveRules::ValidateLogin and
    // ValidateGroup), before anything is written.
    static TReturnError ValidateSave(THorseRequest& req, TConSysUsersModelClass& AModel,
                                     IConnection& AConnection);
    // The database login's grant, inside the save's transaction: a refused grant rolls the
    // row back.
    static void AfterSave(THorseRequest& req, TConSysUsersModelClass& AModel,
                          IConnection& AConnection);

    static void recoveryPass(THorseRequest& req, THorseResponse& res);
    static std::string makeRecoveryToken(const TConSysUsersModelClass& AModel);
    static std::string makeRecoveryEmailHtml(const TConSysUsersModelClass& AModel, int AServer,
                                             const std::string& AEntidade);
    static std::string makeMailServiceToken();
    // True when the service took the message; raises with the service's text otherwise.
    static bool sendRecoveryEmail(const TConSysUsersModelClass& AModel, int AServer,
                                  const std::string& AEntidade);

private:
    // POST "/" with a reset token: the new password of the token's own user.
    static void SaveRecoveredPassword(THorseRequest& Req, THorseResponse& Res,
                                      const TJson& AClaims);
};
extern template class TBaseController<TConSysUsersControllerClass, TConSysUsersArrayListClass,
                                      TConSysUsersModelClass, TConSysUsersDAOClass>;
