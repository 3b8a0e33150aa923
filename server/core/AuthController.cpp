#include "server/core/AuthController.hpp"

#include <mutex>

#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/LibSystemSecurity.hpp"

namespace authControllerDetail {

std::mutex FactoryLock;
std::function<std::shared_ptr<IConnection>()> Factory;

std::shared_ptr<IConnection> AdminConnection() {
    std::function<std::shared_ptr<IConnection>()> factory;
    {
        std::lock_guard guard(FactoryLock);
        factory = Factory;
    }
    return factory ? factory() : TLibFunctionsDatabase::newConnection();
}

}  // namespace authControllerDetail

bool TAuthController::ValidateUser(const std::string& ALogin, const std::string& AHash,
                                   IConnection& AConnection) {
    return TAuthDAO(AConnection).ValidateUser(ALogin, AHash);
}

std::optional<int> TAuthController::MatchUser(const std::string& ALogin, const std::string& AHash,
                                              IConnection& AConnection) {
    return TAuthDAO(AConnection).MatchUser(ALogin, AHash);
}

std::shared_ptr<TClientDataSet> TAuthController::ValidateDataUser(const std::string& ALogin,
                                                                  std::string& AKey,
                                                                  IConnection& AConnection) {
    return TAuthDAO(AConnection).DataUser(ALogin);
}

std::shared_ptr<TClientDataSet> TAuthController::DataUserById(int AUserId,
                                                              IConnection& AConnection) {
    return TAuthDAO(AConnection).DataUserById(AUserId);
}

bool TAuthController::IsUserEnabled(int AUserId, IConnection& AConnection) {
    return TAuthDAO(AConnection).IsUserEnabled(AUserId);
}

void TAuthController::GrantDatabaseRole(const std::string& AUserName) {
    auto connection = authControllerDetail::AdminConnection();
    GrantDatabaseRole(AUserName, *connection);
}

void TAuthController::GrantDatabaseRole(const std::string& AUserName,
                                        IConnection& AAdminConnection) {
    const std::string login = TLibSystemSecurity::OwnLoginOf(AUserName);
    // The login becomes an identifier of the statement: only this system's logins get there.
    if (!TUserCreation::IsSystemLogin(login, Settings().SystemCode))
        throw std::invalid_argument("O nome de usuário " + AUserName +
                                    " não serve de login do banco de dados (use letras, números "
                                    "e _).");
    AAdminConnection.ExecuteSql("GRANT SUBADMIN TO " + login);
}

bool TAuthController::oncreateUser(const TUserParams& AParams) {
    auto connection = authControllerDetail::AdminConnection();
    connection->Connect();
    return TAuthDAO(connection).oncreateUser(AParams);
}

TUserParams TAuthController::UserParamsOf(const TConnectionParams& AParams) {
    TUserParams user;
    user.ID = AParams.UserId;
    user.User = AParams.UserName;
    user.password = AParams.Password;
    user.ativo = AParams.UserAtivo;
    user.UserBrisden = AParams.UserBrisden;
    user.email = AParams.UserEmail;
    user.cpf = AParams.UserCpf;
    return user;
}

void TAuthController::SetAdminConnectionFactory(
    std::function<std::shared_ptr<IConnection>()> AFactory) {
    std::lock_guard guard(authControllerDetail::FactoryLock);
    authControllerDetail::Factory = std::move(AFactory);
}
