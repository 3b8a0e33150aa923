#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/Connection.hpp"
#include "server/core/AuthDAO.hpp"

// The login's data access as the authorisation check and the connection layer call it: a
// TAuthDAO on the caller's connection, or on an administrator connection of its own.
class TAuthController {
public:
    static bool ValidateUser(const std::string& ALogin, const std::string& AHash,
                             IConnection& AConnection);
    // The user and the password row the credential check compared (TAuthDAO::MatchUser).
    static std::optional<int> MatchUser(const std::string& ALogin, const std::string& AHash,
                                        IConnection& AConnection);
    // TAuthDAO::DataUser; AKey is left as it is (the caller copies the row's PASSKEY).
    static std::shared_ptr<TClientDataSet> ValidateDataUser(const std::string& ALogin,
                                                            std::string& AKey,
                                                            IConnection& AConnection);
    static std::shared_ptr<TClientDataSet> DataUserById(int AUserId, IConnection& AConnection);
    static bool IsUserEnabled(int AUserId, IConnection& AConnection);

    // The upsert on an administrator connection opened for it and released after it.
    static bool oncreateUser(const TUserParams& AParams);

    // The upsert's values for a database login: UserName, Password, UserId, UserAtivo,
    // UserBrisden, UserEmail and UserCpf of the connection's parameters.
    static TUserParams UserParamsOf(const TConnectionParams& AParams);

    // Grants the application role SUBADMIN to the database login of the user named AUserName
    // ("S" + system code + the name without "#"), on an administrator connection. The embedded
    // engine never refuses a login, so no user creation grants it there; a server's first
    // login would. Names that are no database login of this system are refused.
    static void GrantDatabaseRole(const std::string& AUserName);
    static void GrantDatabaseRole(const std::string& AUserName, IConnection& AAdminConnection);

    // Who opens the administrator connection of oncreateUser. Tests point it at their
    // database; an empty function restores TLibFunctionsDatabase::newConnection().
    static void SetAdminConnectionFactory(std::function<std::shared_ptr<IConnection>()> AFactory);
};
