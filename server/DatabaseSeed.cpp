#include "server/DatabaseSeed.hpp"

#include "server/core/AuthController.hpp"

#include <cstdlib>
#include <optional>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Digests.hpp"
#include "framework/Logs.hpp"
#include "framework/Numbering.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TextHelpers.hpp"

namespace databaseSeedDetail {

constexpr const char* kLogTag = "[TDatabaseSeed.SeedFreshDatabase]";
constexpr const char* kAdminGroup = "ADMINISTRADOR";

std::string Env(const char* AName) {
    const char* value = std::getenv(AName);
    return value ? value : "";
}

std::optional<int> FirstInteger(IConnection& AConnection, const std::string& ASql,
                                const std::string& AName, const TFieldValue& AValue) {
    auto query = AConnection.GetDataSet(ASql, false);
    query->addParameter(AName, AValue).open();
    TClientDataSet& rows = query->DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    const TFieldValue value = rows.Value(0);
    if (value.IsNull())
        return std::nullopt;
    return static_cast<int>(value.AsInteger());
}

// The installation's state as the settings give it, upper-case; empty (none) when it is not a
// Brazilian state's abbreviation, which is logged.
std::string InstallationState() {
    static const char* const states[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                         "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                         "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    const std::string state = TAscii::Upper(TAscii::Trim(Settings().InstallationState));
    if (state.empty())
        return {};
    for (const char* known : states)
        if (state == known)
            return state;
    TLibFunctions::PrintLogs(
        Tlogs{kLogTag, "EstadoInstalacao \"" + state +
                           "\" não é a sigla de um estado: o banco novo fica sem estado."},
        true);
    return {};
}

void SeedEntityAndClient(IConnection& AConnection) {
    AConnection.ExecuteSql(
        "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE, IMPORTACAO,"
        " FILTRO_ENTIDADES_MARCADO, USUARIO, DATAMOD) "
        "SELECT 1, 'ENTIDADE', 1, 'N', 'S', 0, CURRENT_DATE FROM RDB$DATABASE "
        "WHERE NOT EXISTS (SELECT 1 FROM CON_ENTIDADE WHERE ENT_CODIGO = 1)");
    // The installation's state from the settings; script and release 0. A client
    // information already there (the customer's own) is left as it is.
    const std::string state = InstallationState();
    AConnection.ExecuteSql(
        "INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO, SCRIPT, VERSAO_BANCO_RELEASE, DEC_10540,"
        " USUARIO, DATAMOD, DATA_ATUAL_BANCO) "
        "SELECT 1, CAST(? AS VARCHAR(2)), 0, 0, 'N', 0, CURRENT_DATE, CURRENT_DATE"
        " FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM INFO_CLIENTE WHERE ID = 1)",
        {state.empty() ? TFieldValue() : TFieldValue(state)});
}

int AdminGroup(IConnection& AConnection) {
    const char* query =
        "SELECT FIRST 1 GRU_CODIGO FROM CON_GRUPOUSUARIO WHERE UPPER(GRU_NOME) = :NOME "
        "ORDER BY GRU_CODIGO";
    if (auto group = FirstInteger(AConnection, query, "NOME", kAdminGroup))
        return *group;
    return TNumbering::InsertWithNextNumber(
        AConnection, "CON_GRUPOUSUARIO", "GRU_CODIGO", [&](int ANumber) {
            AConnection.ExecuteSql(
                "INSERT INTO CON_GRUPOUSUARIO (GRU_CODIGO, GRU_NOME, USUARIO, DATAMOD) "
                "VALUES (?, ?, 0, CURRENT_DATE)",
                {ANumber, kAdminGroup});
        });
}

// A user of this installation (technicians are 9000 and up) in the administrators' group.
bool AdministratorExists(IConnection& AConnection) {
    auto query = AConnection.GetDataSet(
        "SELECT FIRST 1 U.USER_ID FROM CON_SYS_USERS U JOIN CON_GRUPOUSUARIO G "
        "ON G.GRU_CODIGO = U.GRU_CODIGO OR G.GRU_CODIGO = U.USER_GRUPO "
        "WHERE UPPER(G.GRU_NOME) = :NOME AND U.USER_ID < 9000",
        false);
    query->addParameter("NOME", kAdminGroup).open();
    return !query->DataSet().IsEmpty();
}

// The name of the user created, empty when none was.
std::string SeedAdministrator(IConnection& AConnection, const std::string& ALogin,
                              const std::string& APassword) {
    const std::string userName = TLibFunctions::UpperCaseMesmo(ALogin);
    const char* byName =
        "SELECT FIRST 1 USER_ID FROM CON_SYS_USERS WHERE UPPER(USER_NAME) = :NOME "
        "ORDER BY USER_ID";
    if (FirstInteger(AConnection, byName, "NOME", userName)) {
        // Someone else's user is never made an administrator by the environment.
        TLibFunctions::PrintLogs(
            Tlogs{kLogTag, "Nenhum administrador criado: já existe o usuário " + userName +
                               ", que não é do grupo " + kAdminGroup + "."},
            true);
        return {};
    }
    const int group = AdminGroup(AConnection);
    // The hash the front-end sends as the Basic password, and the database password.
    const std::string hash = TAscii::Lower(TLibFunctions::Md5(APassword));
    // Numbers from 9000 up belong to the maker's technicians.
    const int userId = TNumbering::InsertWithNextNumber(
        AConnection, "CON_SYS_USERS", "USER_ID",
        [&](int ANumber) {
            AConnection.ExecuteSql(
                "INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, DATACAD, USER_PWS,"
                " USER_PESSOAL, USUARIO, DATAMOD, GRU_CODIGO, USER_GRUPO, USER_DESABILITADO,"
                " USER_NOME, USER_PWSHASH, USER_CRC) VALUES (:ID, :NOME, CURRENT_DATE, :HASH,"
                " 0, 0, CURRENT_DATE, :GRUPO, :GRUPO, 0, :LOGIN, :HASH, :NOME)",
                {ANumber, userName, hash, group, ALogin});
        },
        "USER_ID < 9000");
    TAuthController::GrantDatabaseRole(userName, AConnection);
    AConnection.ExecuteSql(
        "INSERT INTO CON_USUARIO_ENTIDADE (COD_USUARIO, ENT_CODIGO, USUARIO, DATAMOD) "
        "SELECT CAST(:USUARIO AS INTEGER), E.ENT_CODIGO, 0, CURRENT_DATE FROM CON_ENTIDADE E "
        "WHERE E.ENT_CODIGO = 1 AND NOT EXISTS (SELECT 1 FROM CON_USUARIO_ENTIDADE L "
        "WHERE L.COD_USUARIO = :USUARIO AND L.ENT_CODIGO = 1)",
        {userId});
    return userName;
}

// The name of the administrator created, empty when none was.
std::string Seed(IConnection& AConnection) {
    SeedEntityAndClient(AConnection);
    if (AdministratorExists(AConnection))
        return {};
    const std::string login = TAscii::Trim(Env("TORVANE_ADMIN_LOGIN"));
    const std::string password = Env("TORVANE_ADMIN_PASSWORD");
    if (login.empty() || TAscii::Trim(password).empty()) {
        TLibFunctions::PrintLogs(
            Tlogs{kLogTag,
                  "Nenhum administrador criado: defina TORVANE_ADMIN_LOGIN e "
                  "TORVANE_ADMIN_PASSWORD na próxima partida do servidor, ou cadastre um "
                  "usuário em CON_SYS_USERS."},
            true);
        return {};
    }
    return SeedAdministrator(AConnection, login, password);
}

}  // namespace databaseSeedDetail

namespace TDatabaseSeed {

void SeedFreshDatabase(IConnection& AConnection) {
    using namespace databaseSeedDetail;
    if (!AConnection.Starttransaction())
        throw TDatabaseError("Não foi possível abrir a transação dos dados iniciais do banco.");
    std::string administrator;
    try {
        administrator = Seed(AConnection);
    } catch (...) {
        AConnection.RollBackTransaction();
        throw;
    }
    if (!AConnection.CommitTransaction())
        throw TDatabaseError("Não foi possível gravar os dados iniciais do banco.");
    if (!administrator.empty())
        TLibFunctions::PrintLogs(Tlogs{kLogTag, "Administrador criado: " + administrator}, true);
}

}  // namespace TDatabaseSeed
