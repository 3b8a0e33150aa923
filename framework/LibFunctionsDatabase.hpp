#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Connection.hpp"

class TRequestView;

// The user carried by an access token's "sub" claim.
struct TUserInfo {
    int Fid = 0;             // "index": the application user id
    std::string FUser;       // "user": the database login ("S" + system code + login)
    std::string FPassWord;   // "key": the database password
    int FAccessRouterUser = 0;  // "accessRouterUser"
    int FInternalSystem = 0;    // "internalSystem"
};

enum class TCommandLineOptionsType { cloHost, cloPort, cloPath };

// Connections per request and the parameters they are opened with. A request never shares a
// connection with another one: each handler asks for its own and passes it to its data access.
namespace TLibFunctionsDatabase {

// The server's own administrator connection (logins, user upserts, start-up).
std::shared_ptr<IConnection> newConnection();
// The request's connection, opened as the database user of its bearer token. A token whose
// signature the authorisation check has not verified (an open route) never chooses the login:
// such requests get the administrator connection.
// A job's connection (a stored snapshot) comes from the token its protocol stored.
std::shared_ptr<IConnection> newConnection(const TRequestView& Req);

TConnectionParams LoadFileIni(const std::string& AToken);
TUserInfo GetUserInfo(const std::string& AToken, bool AdecriptUser);
std::string GetPassWordDatabase(int AIdSistema, bool AFirebird3);
// The database password of one of this system's users (ALogin, "S1JOAO"), as its token's "key"
// carries it: derived from the password hash the user logs in with, never that hash itself, so
// what a client holds does not log in here.
std::string UserDatabasePassword(const std::string& ALogin, const std::string& APasswordHash);
std::string ExtractCommandLineDatabase(const std::string& ACommandLine,
                                       TCommandLineOptionsType ACommandLineOptionsType);

// "Server.conf" beside the executable: the start-up methods and packages.
std::vector<std::string> LoadMethodStartUp();
std::map<std::string, std::string> LoadPackageStartUp();

}  // namespace TLibFunctionsDatabase
