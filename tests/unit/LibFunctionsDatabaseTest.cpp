#include <gtest/gtest.h>

#include <fstream>

#include "../support/TestDatabase.hpp"
#include "framework/Base64.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/SchemaUpdater.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvServer.hpp"
#include "server/http/HorseRequest.hpp"
#include "framework/Logs.hpp"

namespace lib_functions_database_tests {

using TLibFunctionsDatabase::ExtractCommandLineDatabase;
using O = TCommandLineOptionsType;

TEST(LibFunctionsDatabaseTest, DatabaseStringParts) {
    struct Case {
        const char* text;
        const char* host;
        const char* port;
        const char* path;
    };
    const Case cases[] = {
        {"srv/3051:C:\\Dados\\CONTABIL.FDB", "srv", "3051", "C:\\Dados\\CONTABIL.FDB"},
        {"srv:D:\\BASE.FDB", "srv", "3050", "D:\\BASE.FDB"},
        {"CONTABIL.FDB", "127.0.0.1", "3050", "CONTABIL.FDB"},
        {"C:\\BASE.FDB", "C", "3050", "\\BASE.FDB"},
        {"10.0.0.5/3055:/dados/contabil.fdb", "10.0.0.5", "3055", "/dados/contabil.fdb"},
        {"srv:/dados/x.fdb", "srv", "3050", "/dados/x.fdb"},
        {"", "127.0.0.1", "3050", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExtractCommandLineDatabase(c.text, O::cloHost), c.host);
        EXPECT_EQ(ExtractCommandLineDatabase(c.text, O::cloPort), c.port);
        EXPECT_EQ(ExtractCommandLineDatabase(c.text, O::cloPath), c.path);
    }
}

TEST(LibFunctionsDatabaseTest, AdministratorPasswordIsTheDigestOfBaseAndSystemWord) {
    Settings().DatabaseKeyBase = "";
    Settings().FactoryPassword = "masterkey";
    EXPECT_EQ(TLibFunctionsDatabase::GetPassWordDatabase(1, false), "masterkey");
    // SHA-1 of "CONTABIL" and of the empty text (a system outside the table).
    EXPECT_EQ(TLibFunctionsDatabase::GetPassWordDatabase(1, true),
              TLibFunctionsDatabase::GetPassWordDatabase(2, true));
    EXPECT_EQ(TLibFunctionsDatabase::GetPassWordDatabase(77, true),
              "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    Settings().DatabaseKeyBase = "abc";
    EXPECT_EQ(TLibFunctionsDatabase::GetPassWordDatabase(77, true),
              "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(TLibFunctionsDatabase::GetPassWordDatabase(1, true).size(), 40u);
    EXPECT_NE(TLibFunctionsDatabase::GetPassWordDatabase(1, true),
              TLibFunctionsDatabase::GetPassWordDatabase(3, true));
    Settings().DatabaseKeyBase = "";
}

// The agent's database string and version decide library, character set and role.
TEST(LibFunctionsDatabaseTest, ParametersFollowTheServerVersion) {
    const auto home = std::filesystem::temp_directory_path() /
                      ("torvane-lfd-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("TORVANE_HOME", home.c_str(), 1);
    setenv("TORVANE_AGENT_DIR", home.c_str(), 1);
    struct Case {
        const char* value;
        const char* library;
        const char* charSet;
        const char* role;
        TProtocolConnection protocol;
    };
    const Case cases[] = {
        {"srv/3051:/d/x.fdb|2", "fbclient2.dll", "", "", TProtocolConnection::pcTcpIp},
        {"srv/3051:/d/x.fdb|3", "fbclient3.dll", "ISO8859_1", "", TProtocolConnection::pcTcpIp},
        {"srv/3051:/d/x.fdb|5", "fbclient5.dll", "ISO8859_1", "", TProtocolConnection::pcTcpIp},
        {nullptr, "fbclient3.dll", "ISO8859_1", "", TProtocolConnection::pcLocal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(sem agente)");
        std::filesystem::remove(home / "ZoZUredidu.ini");
        if (c.value) std::ofstream(home / "ZoZUredidu.ini") << "1=" << c.value << "\n";
        TKvServer::clear();
        TKvServer::pathDatabase(false);
        const TConnectionParams p = TLibFunctionsDatabase::LoadFileIni("");
        EXPECT_EQ(std::filesystem::path(p.PathVendorLib).filename(), c.library);
        EXPECT_EQ(p.charSet, c.charSet);
        EXPECT_EQ(p.Role, c.role);  // the administrator has no role
        EXPECT_EQ(p.UserName, "SYSDBA");
        EXPECT_TRUE(p.UserAtivo);
        EXPECT_EQ(p.Protocol, c.protocol);
        if (c.value) {
            EXPECT_EQ(p.Host, "srv");
            EXPECT_EQ(p.Port, 3051);
            EXPECT_EQ(p.Database, "/d/x.fdb");
        } else {
            EXPECT_EQ(p.Database, (home / "TORVANE_CONTABIL.FDB").string());
        }
    }
    std::ofstream(home / "ZoZUredidu.ini") << "1=srv/30x1:/d/x.fdb|3\n";
    TKvServer::clear();
    TKvServer::pathDatabase(false);
    EXPECT_THROW(TLibFunctionsDatabase::LoadFileIni(""), std::invalid_argument);
    TKvServer::clear();
    unsetenv("TORVANE_AGENT_DIR");
    unsetenv("TORVANE_HOME");
    TLibFunctions::FlushLogs();  // the lines logged into the folder go first
    std::filesystem::remove_all(home);
}

TEST(LibFunctionsDatabaseTest, TokenWithoutReadableUserFallsBackToAdministrator) {
    const std::string header = TLibFunctions::EncodeBase64Url(R"({"alg":"HS256"})");
    const std::string noSub = TLibFunctions::EncodeBase64Url(R"({"iss":"x"})");
    for (const std::string& token :
         {std::string(), std::string("Basic abc"), "Bearer " + header + "." + noSub + ".sig",
          std::string("Bearer nao-e-jwt")}) {
        const TUserInfo user = TLibFunctionsDatabase::GetUserInfo(token, true);
        EXPECT_EQ(user.FUser, "SYSDBA") << token;
        EXPECT_EQ(user.Fid, 0);
    }
}

// The schema applies to a new database and again to an up-to-date one, and adds what a table
// lacks.
class SchemaUpdaterTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(SchemaUpdaterTest, AppliesTwiceAndAddsMissingColumns) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "schema");
    if (!database) GTEST_SKIP() << "servidor Firebird não configurado";
    auto connection = database->Connect();
    connection->ExecuteSql("CREATE TABLE CON_SYS_USERS (USER_ID INTEGER NOT NULL)");
    TSchemaUpdater::Apply(*connection);
    TSchemaUpdater::Apply(*connection);
    auto columns = connection->GetValueFromSql(
        "SELECT COUNT(*) QTD FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CON_SYS_USERS'");
    EXPECT_EQ(columns.at("QTD").AsInteger(), 26);
    auto role = connection->GetValueFromSql(
        "SELECT COUNT(*) QTD FROM RDB$ROLES WHERE RDB$ROLE_NAME = 'SUBADMIN'");
    EXPECT_EQ(role.at("QTD").AsInteger(), 1);
    connection->ExecuteSql("INSERT INTO CON_SYS_USERS (USER_ID, USER_NOME) VALUES (?, ?)",
                           {TFieldValue(int64_t(1)), TFieldValue(std::string("Conceição"))});
    EXPECT_EQ(connection->GetValueFromSql("SELECT USER_NOME FROM CON_SYS_USERS").at("USER_NOME")
                  .AsString(),
              "Conceição");
}

// A database that took this very schema skips it; one whose digest differs (an older program's
// schema) takes it again, what it lacks included.
TEST_P(SchemaUpdaterTest, AppliesOnlyWhenTheSchemaChanged) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "schemadigest");
    if (!database) GTEST_SKIP() << "servidor Firebird não configurado";
    auto connection = database->Connect();
    EXPECT_FALSE(TSchemaUpdater::UpToDate(*connection));
    TSchemaUpdater::ApplyIfChanged(*connection);
    EXPECT_TRUE(TSchemaUpdater::UpToDate(*connection));
    const char* roles = "SELECT COUNT(*) QTD FROM RDB$ROLES WHERE RDB$ROLE_NAME = 'SUBADMIN'";
    connection->ExecuteSql("DROP ROLE SUBADMIN");
    TSchemaUpdater::ApplyIfChanged(*connection);
    EXPECT_EQ(connection->GetValueFromSql(roles).at("QTD").AsInteger(), 0) << "skipped";

    connection->ExecuteSql("UPDATE TORVANE_ESQUEMA SET RESUMO = 'versao anterior'");
    EXPECT_FALSE(TSchemaUpdater::UpToDate(*connection));
    TSchemaUpdater::ApplyIfChanged(*connection);
    EXPECT_EQ(connection->GetValueFromSql(roles).at("QTD").AsInteger(), 1);
    EXPECT_EQ(connection->GetValueFromSql("SELECT COUNT(*) QTD FROM TORVANE_ESQUEMA")
                  .at("QTD").AsInteger(), 1);
    EXPECT_TRUE(TSchemaUpdater::UpToDate(*connection));
}

INSTANTIATE_TEST_SUITE_P(Engines, SchemaUpdaterTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

TEST(SchemaUpdaterTest, SplitsStatementsWithTerminatorChanges) {
    const auto statements = TSchemaUpdater::SplitStatements(
        "-- comentário\nCREATE TABLE A (X INTEGER);\n\nSET TERM ^ ;\n"
        "CREATE OR ALTER PROCEDURE P AS\nBEGIN\n  X = 1;\nEND^\nSET TERM ; ^\nGRANT SUBADMIN TO U;\n");
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0], "CREATE TABLE A (X INTEGER)");
    EXPECT_EQ(statements[1], "CREATE OR ALTER PROCEDURE P AS\nBEGIN\n  X = 1;\nEND");
    EXPECT_EQ(statements[2], "GRANT SUBADMIN TO U");
}

}  // namespace lib_functions_database_tests

namespace lib_functions_database_tests {

// On a fresh install the administrator connection reaches the embedded database, and a token
// the authorisation check has not verified never chooses the login: such a request is served
// as the administrator, so a forged token cannot reach another user's login or its creation.
TEST(LibFunctionsDatabaseTest, UnverifiedTokensNeverChooseTheLogin) {
    test_database::PrepareEnvironment();
    const auto home = std::filesystem::temp_directory_path() /
                      ("torvane-lfd-conn-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("TORVANE_HOME", home.c_str(), 1);
    TKvServer::clear();
    TKvServer::pathDatabase(false);
    ASSERT_TRUE(TSchemaUpdater::CreateOrUpdate(TLibFunctionsDatabase::LoadFileIni("")));

    auto administrator = TLibFunctionsDatabase::newConnection();
    EXPECT_EQ(administrator->GetValueFromSql("SELECT COUNT(*) QTD FROM CON_SYS_USERS")
                  .at("QTD").AsInteger(), 0);
    // The schema went in with forced writes off; the database keeps its data with them on.
    EXPECT_EQ(administrator->GetValueFromSql("SELECT MON$FORCED_WRITES FW FROM MON$DATABASE")
                  .at("FW").AsInteger(), 1);

    const std::string forged =
        "Bearer " + TLibFunctions::EncodeBase64Url(R"({"alg":"HS256"})") + "." +
        TLibFunctions::EncodeBase64Url(R"({"sub":"{\"index\":9,\"user\":\"x\",\"key\":\"y\"}"})") +
        ".assinatura";
    THorseRequest request;
    request.Method = "GET";
    request.PathInfo = "/api/v1/torvane/info/";
    request.SetHeader("Authorization", forged);
    request.SetHeader("sistema", "1");
    auto connection = TLibFunctionsDatabase::newConnection(request);
    EXPECT_EQ(connection->Params().UserName, "SYSDBA");
    EXPECT_EQ(connection->Params().UserId, 0);
    EXPECT_TRUE(connection->Params().UserAtivo);

    connection.reset();
    administrator.reset();
    TKvServer::clear();
    unsetenv("TORVANE_HOME");
    TLibFunctions::FlushLogs();  // the lines logged into the folder go first
    std::filesystem::remove_all(home);
}

}  // namespace lib_functions_database_tests
