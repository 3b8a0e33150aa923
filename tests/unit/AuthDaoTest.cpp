#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../support/ScopedEnv.hpp"
#include "framework/Ascii.hpp"
#include "framework/DailyPassword.hpp"
#include "framework/DateTime.hpp"
#include "framework/Logs.hpp"
#include "framework/PoolManager.hpp"
#include "framework/SchemaUpdater.hpp"
#include "framework/SystemConfig.hpp"
#include "server/DatabaseSeed.hpp"
#include "server/core/AuthController.hpp"
#include "server/core/AuthDAO.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "support/SchemaDatabaseTest.hpp"
#include "support/TestDatabase.hpp"

namespace auth_dao_tests {

using test_database::TEngine;
using test_database::TTestDatabase;

using testing_support::TScopedEnv;

// The day's support password in lower case, so that the check's upper-casing shows.
class TLowerCaseDailyPassword : public IDailyPasswordProvider {
public:
    std::string Calculate(const std::string& ADate) override { return "suporte-" + ADate; }
};

std::string DailyPasswordUpperCased() {
    return TAscii::Upper("suporte-" + FormatDateTime("dd/mm/yyyy", TDateTime::Today()));
}

// A fresh database with the schema, on each engine.
class AuthDb : public test_database::TSchemaDatabaseTest {
protected:
    int64_t Count(const std::string& ASql) {
        return Db().GetValueFromSql("SELECT COUNT(*) AS N FROM " + ASql)["N"].AsInteger();
    }
    void AddUser(int AId, const std::string& AName, const TFieldValue& ACpf,
                 const TFieldValue& AEmail, const std::string& AHash, const TFieldValue& AOff) {
        Db().ExecuteSql(
            "INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, USER_CPF, EMAIL, USER_PWSHASH,"
            " USER_DESABILITADO, GRU_CODIGO) VALUES (?, ?, ?, ?, ?, ?, 7)",
            {AId, AName, ACpf, AEmail, AHash, AOff});
    }
    // The USER_IDs of a dataset's rows, in order.
    static std::vector<int> Ids(TClientDataSet& rows) {
        std::vector<int> ids;
        for (rows.First(); !rows.Eof(); rows.Next())
            ids.push_back(static_cast<int>(rows.ValueByName("USER_ID").AsInteger()));
        rows.First();
        return ids;
    }

};

TEST_P(AuthDb, CredentialCheckAndLookupNameTheSameRows) {
    AddUser(1, "MARIA", "0001X", "Maria@Ex.com", "h-Maria", 0);
    AddUser(2, "PEDRO", nullptr, nullptr, "h-pedro", 1);
    AddUser(3, "ANA", nullptr, nullptr, "h-ana", nullptr);
    // JOSE is the name of user 10 and the e-mail of user 4: the lower id is the first row.
    AddUser(4, "OUTRO", nullptr, "JOSE", "h-outro", 0);
    AddUser(10, "JOSE", nullptr, nullptr, "h-jose", 0);
    AddUser(9001, "#JOAO", nullptr, nullptr, "h-joao", 0);

    struct Case {
        const char* Login;
        const char* Hash;
        std::optional<int> Match;  // the row whose password was checked and matched
        std::vector<int> Found;    // the lookup's rows
    };
    const std::string longLogin(400, 'x');
    const Case cases[] = {
        {"maria", "h-Maria", 1, {1}},
        {"MARIA", "h-Maria", 1, {1}},
        {"maria", "H-MARIA", std::nullopt, {1}},  // the hash's letter case counts
        {"maria", "", std::nullopt, {1}},
        {"0001x", "h-Maria", 1, {1}},  // the CPF in any letter case
        {"Maria@Ex.com", "h-Maria", 1, {1}},
        {"maria@ex.com", "h-Maria", std::nullopt, {}},  // the e-mail only as stored
        {"pedro", "h-pedro", std::nullopt, {2}},        // disabled
        {"ana", "h-ana", std::nullopt, {3}},            // null counts as disabled
        {"JOSE", "h-outro", 4, {4, 10}},
        {"JOSE", "h-jose", std::nullopt, {4, 10}},  // only the first row is compared
        {"jose", "h-jose", 10, {10}},
        {"#joao", "h-joao", 9001, {9001}},
        {"", "", std::nullopt, {}},
        {"  ", "h-Maria", std::nullopt, {}},
        {longLogin.c_str(), "h", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Login) + " / " + c.Hash);
        TAuthDAO dao(FConnection);
        EXPECT_EQ(dao.MatchUser(c.Login, c.Hash), c.Match);
        EXPECT_EQ(dao.ValidateUser(c.Login, c.Hash), c.Match.has_value());
        std::string key = "chave";
        auto found = TAuthController::ValidateDataUser(c.Login, key, Db());
        EXPECT_EQ(Ids(*found), c.Found);
        EXPECT_EQ(key, "chave");
        if (c.Match) {
            // The claims come from the row whose password was checked.
            auto claims = TAuthController::DataUserById(*c.Match, Db());
            ASSERT_EQ(Ids(*claims), std::vector<int>{*c.Match});
            EXPECT_EQ(claims->ValueByName("PASSKEY").AsString(), c.Hash);
        }
    }

    auto row = TAuthDAO(Db()).DataUser("#JOAO");
    TClientDataSet& joao = *row;
    EXPECT_EQ(joao.ValueByName("USER_NAME").AsString(), "S1JOAO");
    EXPECT_EQ(joao.ValueByName("USER_ACCESS").AsString(), "brisdenContabil");
    EXPECT_EQ(joao.ValueByName("GRU_CODIGO").AsInteger(), 7);
    EXPECT_EQ(joao.ValueByName("PASSKEY").AsString(), "h-joao");
    EXPECT_TRUE(Ids(*TAuthDAO(Db()).DataUserById(77)).empty());
}

TEST_P(AuthDb, UserUpsertNumbersOrdinaryUsersAndRewritesTechnicians) {
    TAuthDAO dao(FConnection);
    auto user = [&](const std::string& AName) {
        return Db().GetValueFromSql(
            "SELECT USER_ID, USER_NAME, USER_NOME, USER_CRC, USER_PWS, USER_PWSHASH, GRU_CODIGO,"
            " USER_GRUPO, USER_DESABILITADO, EMAIL, USER_CPF, USER_PESSOAL FROM CON_SYS_USERS"
            " WHERE USER_NAME = '" +
            AName + "'");
    };

    // An empty table gives 1.
    ASSERT_TRUE(dao.oncreateUser({0, "S1PAULO", "h1", true, false, "", ""}));
    EXPECT_EQ(user("PAULO")["USER_ID"].AsInteger(), 1);
    // 1 + the greatest id below 9000; the id of a name without the prefix is not used.
    for (int id = 2; id <= 25; ++id) AddUser(id, "U" + std::to_string(id), nullptr, nullptr, "", 0);
    AddUser(9001, "#TEC", nullptr, nullptr, "", 0);
    ASSERT_TRUE(dao.oncreateUser({0, "S1maria", "h-m", false, false, "m@x", "123"}));
    ASSERT_TRUE(dao.oncreateUser({500, "CARLA", "h-c", true, false, "", ""}));
    auto maria = user("MARIA");
    EXPECT_EQ(maria["USER_ID"].AsInteger(), 26);
    EXPECT_EQ(maria["USER_NOME"].AsString(), "maria");
    EXPECT_EQ(maria["USER_CRC"].AsString(), "maria");
    EXPECT_EQ(maria["USER_PWS"].AsString(), "h-m");
    EXPECT_EQ(maria["USER_PWSHASH"].AsString(), "h-m");
    EXPECT_EQ(maria["USER_DESABILITADO"].AsInteger(), 1);
    EXPECT_EQ(maria["USER_PESSOAL"].AsInteger(), 0);
    EXPECT_EQ(maria["EMAIL"].AsString(), "m@x");
    EXPECT_EQ(maria["USER_CPF"].AsString(), "123");
    EXPECT_TRUE(maria["GRU_CODIGO"].IsNull());
    EXPECT_EQ(user("CARLA")["USER_ID"].AsInteger(), 27);

    // An ordinary user with a row is left as stored.
    ASSERT_TRUE(dao.oncreateUser({0, "S1MARIA", "outro", true, false, "", ""}));
    EXPECT_EQ(user("MARIA")["USER_PWSHASH"].AsString(), "h-m");
    EXPECT_EQ(Count("CON_SYS_USERS"), 28);

    // A technician: "#" + name, the first ADMIN group, linked to every entity.
    Db().ExecuteSql("INSERT INTO CON_GRUPOUSUARIO (GRU_CODIGO, GRU_NOME) VALUES (1, 'Usuários')");
    Db().ExecuteSql("INSERT INTO CON_GRUPOUSUARIO (GRU_CODIGO, GRU_NOME) VALUES (3, 'Sub-admin')");
    Db().ExecuteSql(
        "INSERT INTO CON_GRUPOUSUARIO (GRU_CODIGO, GRU_NOME) VALUES (5, 'ADMINISTRADOR')");
    Db().ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (1, 'A')");
    Db().ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'B')");
    ASSERT_TRUE(dao.oncreateUser({9005, "S1JOAO", "h-j1", true, true, "j@x", ""}));
    auto joao = user("#JOAO");
    EXPECT_EQ(joao["USER_ID"].AsInteger(), 9005);
    EXPECT_EQ(joao["USER_NOME"].AsString(), "#JOAO");
    EXPECT_EQ(joao["GRU_CODIGO"].AsInteger(), 3);
    EXPECT_EQ(joao["USER_GRUPO"].AsInteger(), 3);
    EXPECT_EQ(joao["USER_DESABILITADO"].AsInteger(), 0);
    EXPECT_TRUE(joao["USER_CPF"].IsNull()) << "an empty CPF is no CPF";
    EXPECT_EQ(Count("CON_USUARIO_ENTIDADE WHERE COD_USUARIO = 9005"), 2);

    // Again, after a new entity and with a new hash: the row is rewritten, one link added.
    Db().ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (3, 'C')");
    Db().ExecuteSql("UPDATE CON_USUARIO_ENTIDADE SET USUARIO = 42 WHERE ENT_CODIGO = 1");
    ASSERT_TRUE(dao.oncreateUser({9005, "S1JOAO", "h-j2", false, true, "j@x", ""}));
    EXPECT_EQ(user("#JOAO")["USER_PWSHASH"].AsString(), "h-j2");
    EXPECT_EQ(user("#JOAO")["USER_DESABILITADO"].AsInteger(), 1);
    EXPECT_EQ(Count("CON_SYS_USERS WHERE USER_NAME = '#JOAO'"), 1);
    EXPECT_EQ(Count("CON_USUARIO_ENTIDADE WHERE COD_USUARIO = 9005"), 3);
    EXPECT_EQ(Count("CON_USUARIO_ENTIDADE WHERE USUARIO = 42"), 1) << "old links kept";
    EXPECT_EQ(Count("CON_SYS_USERS"), 29);

    // A number that belongs to another user is refused, never overwritten.
    try {
        dao.oncreateUser({26, "S1ZECA", "h", true, true, "", ""});
        FAIL() << "o número de MARIA foi aceito";
    } catch (const TDatabaseError& e) {
        EXPECT_TRUE(e.IsUniqueViolation()) << e.what();
    }
    EXPECT_EQ(user("MARIA")["USER_PWSHASH"].AsString(), "h-m");
}

// New users created at the same moment on their own connections all get their own number.
TEST_P(AuthDb, ConcurrentNewUsersGetDistinctNumbers) {
    constexpr int kUsers = 6;
    std::vector<std::thread> threads;
    std::vector<std::string> failures(kUsers);
    for (int i = 0; i < kUsers; ++i) {
        threads.emplace_back([&, i] {
            try {
                auto connection = FDb->Connect();
                TAuthDAO(connection)
                    .oncreateUser({0, "S1PAR" + std::to_string(i), "h", true, false, "", ""});
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& failure : failures) EXPECT_EQ(failure, "");
    EXPECT_EQ(Count("CON_SYS_USERS"), kUsers);
    EXPECT_EQ(Db().GetValueFromSql("SELECT MAX(USER_ID) AS M FROM CON_SYS_USERS")["M"].AsInteger(),
              kUsers);
}

// The technician check against a technician file in a program folder of its own, with the
// administrator connection on the test database.
class TechnicianCheck : public AuthDb {
protected:
    void SetUp() override {
        AuthDb::SetUp();
        if (IsSkipped())
            return;
        FHome =
            std::filesystem::temp_directory_path() / ("torvane-tec-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FHome);
        FHomeVar.Set(FHome.string());
        FAgentVar.Set(FHome.string());
        FLogin = "tec" + std::to_string(::getpid());

        const TConnectionParams& p = FDb->Params();
        FPreviousCustomPath = Settings().CustomPath;
        Settings().CustomPath =
            p.Protocol == TProtocolConnection::pcLocal
                ? p.Database
                : p.Host + "/" + std::to_string(p.Port ? p.Port : 3050) + ":" + p.Database + "|3";
        TKvServer::clear();
        TKvServer::pathDatabase(true);
        TAuthController::SetAdminConnectionFactory([this] { return FDb->Connect(); });
        TUserCreation::SetHooks(
            {[this](const TConnectionParams& P) -> std::optional<TConnectionParams> {
                 TConnectionParams a = FDb->Params();
                 a.Database = P.Database;
                 return a;
             },
             {}});
        Db().ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (1, 'A')");
        Db().ExecuteSql("INSERT INTO CON_GRUPOUSUARIO (GRU_CODIGO, GRU_NOME) VALUES (4, 'ADMIN')");
        DropFirebirdUser();
    }
    void TearDown() override {
        if (FDb) {
            DropFirebirdUser();
            TUserCreation::SetHooks({});
            TAuthController::SetAdminConnectionFactory({});
            TLibFunctions::SetDailyPasswordProvider(nullptr);
            Settings().CustomPath = FPreviousCustomPath;
            TKvServer::clear();
            std::error_code ec;
            TLibFunctions::FlushLogs();  // the lines logged into the folder go first
            std::filesystem::remove_all(FHome, ec);
        }
        AuthDb::TearDown();
    }

    std::string FirebirdUser() const { return TAscii::Upper("S1" + FLogin); }
    void DropFirebirdUser() {
        if (GetParam() != TEngine::Server)
            return;
        try {
            Db().ExecuteSql("DROP USER " + FirebirdUser());
        } catch (const TDatabaseError&) {
        }
    }
    int64_t FirebirdUsers() {
        if (GetParam() != TEngine::Server)
            return 0;
        auto ds =
            Db().GetDataSet("SELECT COUNT(*) AS N FROM SEC$USERS WHERE SEC$USER_NAME = :U", false);
        ds->addParameter("U", FirebirdUser()).open();
        return ds->DataSet().ValueByName("N").AsInteger();
    }
    void WriteTechnicianFile() {
        const auto file = FHome / "Brisden/ServidorApl/source/kvsCIDKV.dat";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"([{"tec_codigo": 9100, "tec_lgn": "#OUTRO", "tec_psswdmd5": "x",)"
                            << R"( "tec_email": "o@x"},)"
                            << R"( {"tec_codigo": 9107, "tec_lgn": "#)" << TAscii::Upper(FLogin)
                            << R"(", "tec_psswdmd5": "0cc175b9c0f1b6a831c399e269772661",)"
                            << R"( "tec_email": "tec@brisden"}])";
    }

    std::filesystem::path FHome;
    TScopedEnv FHomeVar{"TORVANE_HOME"}, FAgentVar{"TORVANE_AGENT_DIR"};
    std::string FLogin;
    std::string FPreviousCustomPath;
};

TEST_P(TechnicianCheck, ClosedUntilTheDailyPasswordMatches) {
    // Without a provider the check answers at once, not even reading the (missing) file.
    TLibFunctions::SetDailyPasswordProvider(nullptr);
    Settings().SetMakerSettings("", "", "");
    EXPECT_FALSE(TLibSystemSecurity::isUserBrisden(FLogin, DailyPasswordUpperCased()));

    TLibFunctions::SetDailyPasswordProvider(std::make_shared<TLowerCaseDailyPassword>());
    try {
        TLibSystemSecurity::isUserBrisden(FLogin, DailyPasswordUpperCased());
        FAIL() << "sem arquivo de técnicos";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Arquivo de técnicos não encontrado: ", 0), 0u)
            << e.what();
    }
    WriteTechnicianFile();

    const std::string right = DailyPasswordUpperCased();
    struct Case {
        std::string Login;
        std::string Password;
    };
    const Case refused[] = {
        {"ninguem", right},
        {FLogin, "errada"},
        {FLogin, TAscii::Lower(right)},  // the day's password upper-cased, exactly
        {FLogin, ""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.Login + " / " + c.Password);
        EXPECT_FALSE(TLibSystemSecurity::isUserBrisden(c.Login, c.Password));
        EXPECT_EQ(Count("CON_SYS_USERS"), 0);
        EXPECT_EQ(FirebirdUsers(), 0);
    }

    for (const std::string& login : {FLogin, "#" + TAscii::Upper(FLogin)}) {
        SCOPED_TRACE(login);
        ASSERT_TRUE(TLibSystemSecurity::isUserBrisden(login, right));
        auto row = Db().GetValueFromSql(
            "SELECT USER_ID, USER_PWSHASH, EMAIL, GRU_CODIGO, USER_DESABILITADO FROM "
            "CON_SYS_USERS WHERE USER_NAME = '#" +
            TAscii::Upper(FLogin) + "'");
        EXPECT_EQ(row["USER_ID"].AsInteger(), 9107);
        EXPECT_EQ(row["USER_PWSHASH"].AsString(), "0cc175b9c0f1b6a831c399e269772661");
        EXPECT_EQ(row["EMAIL"].AsString(), "tec@brisden");
        EXPECT_EQ(row["GRU_CODIGO"].AsInteger(), 4);
        EXPECT_EQ(row["USER_DESABILITADO"].AsInteger(), 0);
        EXPECT_EQ(Count("CON_SYS_USERS"), 1);
        EXPECT_EQ(Count("CON_USUARIO_ENTIDADE WHERE COD_USUARIO = 9107"), 1);
        // The Basic check that follows compares the hash the row now holds.
        EXPECT_TRUE(TAuthDAO(Db()).ValidateUser("#" + FLogin, "0cc175b9c0f1b6a831c399e269772661"));
    }
    if (GetParam() == TEngine::Server) {
        EXPECT_EQ(FirebirdUsers(), 1);
        TConnectionParams technician = FDb->Params();
        technician.UserName = FirebirdUser();
        technician.Password = "0cc175b9c0f1b6a831c399e269772661";
        EXPECT_NO_THROW(TDatabase::Create(technician)->Connect());
    }
}

TEST_P(AuthDb, SeedingAFreshDatabaseIsIdempotent) {
    struct Case {
        std::optional<std::string> Login;
        std::optional<std::string> Password;
        bool Admin;
    };
    const Case cases[] = {
        {" admin ", "s3cr3t", true},
        {std::nullopt, std::nullopt, false},
        {"admin", "   ", false},
        {std::nullopt, "s3cr3t", false},
    };
    TScopedEnv login("TORVANE_ADMIN_LOGIN"), password("TORVANE_ADMIN_PASSWORD");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Login.value_or("(sem login)") + " / " + c.Password.value_or("(sem senha)"));
        Db().ExecuteSql("DELETE FROM CON_USUARIO_ENTIDADE");
        Db().ExecuteSql("DELETE FROM CON_SYS_USERS");
        Db().ExecuteSql("DELETE FROM CON_GRUPOUSUARIO");
        login.Set(c.Login);
        password.Set(c.Password);
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            TDatabaseSeed::SeedFreshDatabase(Db());
            EXPECT_EQ(Count("CON_ENTIDADE WHERE ENT_CODIGO = 1 AND ENT_NOME = 'ENTIDADE'"), 1);
            EXPECT_EQ(Count("CON_ENTIDADE"), 1);
            EXPECT_EQ(Count("INFO_CLIENTE WHERE ID = 1"), 1);
            EXPECT_EQ(Count("INFO_CLIENTE"), 1);
            EXPECT_EQ(Count("CON_SYS_USERS"), c.Admin ? 1 : 0);
            EXPECT_EQ(Count("CON_GRUPOUSUARIO"), c.Admin ? 1 : 0);
            EXPECT_EQ(Count("CON_USUARIO_ENTIDADE"), c.Admin ? 1 : 0);
            if (!c.Admin) {
                EXPECT_NE(TLibFunctions::GetLastLog().find("Nenhum administrador criado"),
                          std::string::npos);
                continue;
            }
            auto admin = Db().GetValueFromSql(
                "SELECT U.USER_ID, U.USER_NAME, U.USER_PWS, U.USER_PWSHASH, U.USER_DESABILITADO,"
                " U.USER_GRUPO, G.GRU_NOME, L.ENT_CODIGO FROM CON_SYS_USERS U"
                " JOIN CON_GRUPOUSUARIO G ON G.GRU_CODIGO = U.GRU_CODIGO"
                " JOIN CON_USUARIO_ENTIDADE L ON L.COD_USUARIO = U.USER_ID");
            EXPECT_EQ(admin["USER_ID"].AsInteger(), 1);
            EXPECT_EQ(admin["USER_NAME"].AsString(), "ADMIN");
            EXPECT_EQ(admin["USER_PWSHASH"].AsString(), "a4d80eac9ab26a4a2da04125bc2c096a");
            EXPECT_EQ(admin["USER_PWS"].AsString(), "a4d80eac9ab26a4a2da04125bc2c096a");
            EXPECT_EQ(admin["USER_DESABILITADO"].AsInteger(), 0);
            EXPECT_EQ(admin["GRU_NOME"].AsString(), "ADMINISTRADOR");
            EXPECT_FALSE(admin["USER_GRUPO"].IsNull());
            EXPECT_EQ(admin["ENT_CODIGO"].AsInteger(), 1);
            EXPECT_TRUE(TAuthDAO(Db()).ValidateUser("admin", "a4d80eac9ab26a4a2da04125bc2c096a"));
            EXPECT_EQ(TLibFunctions::GetLastLog().find("s3cr3t"), std::string::npos);
        }
    }
}

const auto kEngines = ::testing::Values(TEngine::Embedded, TEngine::Server);
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
INSTANTIATE_TEST_SUITE_P(Auth, AuthDb, kEngines, kEngineName);
INSTANTIATE_TEST_SUITE_P(Auth, TechnicianCheck, kEngines, kEngineName);

}  // namespace auth_dao_tests
