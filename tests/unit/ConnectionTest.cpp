#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <latch>
#include <map>
#include <thread>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/ConnectionPool.hpp"
#include "framework/FirebirdEnvironment.hpp"
#include "framework/PoolManager.hpp"
#include "framework/SystemConfig.hpp"
#include "support/TestDatabase.hpp"

namespace connection_tests {

using test_database::TEngine;
using test_database::TTestDatabase;

// ---------------------------------------------------------------------------------------------
// Statement texts, without a database

TEST(ConnectionSqlText, NamedParametersBecomePositions) {
    struct Case {
        const char* sql;
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B = :b_2",
         "SELECT * FROM T WHERE A = ? AND B = ?",
         {"A", "b_2"}},
        {"UPDATE T SET X = ':NAO', Y = :SIM WHERE Z = ?",
         "UPDATE T SET X = ':NAO', Y = ? WHERE Z = ?",
         {"SIM", ""}},
        {"SELECT 'it''s :no' FROM T WHERE A=:A", "SELECT 'it''s :no' FROM T WHERE A=?", {"A"}},
        {"SELECT \"Col:x\" FROM T -- :comment\nWHERE /* :block */ A = :A",
         "SELECT \"Col:x\" FROM T -- :comment\nWHERE /* :block */ A = ?",
         {"A"}},
        {"SELECT q'{:a 'b'}' FROM T WHERE ID = :ID",
         "SELECT q'{:a 'b'}' FROM T WHERE ID = ?",
         {"ID"}},
        {"INSERT INTO T VALUES (:A, :B, :A)", "INSERT INTO T VALUES (?, ?, ?)", {"A", "B", "A"}},
        // PSQL variables are the block's own; only its header takes parameters.
        {"EXECUTE BLOCK (P INTEGER = :P) AS DECLARE V INTEGER; BEGIN SELECT 1 FROM RDB$DATABASE "
         "INTO :V; END",
         "EXECUTE BLOCK (P INTEGER = ?) AS DECLARE V INTEGER; BEGIN SELECT 1 FROM RDB$DATABASE "
         "INTO :V; END",
         {"P"}},
        {"CREATE PROCEDURE P AS DECLARE V INT; BEGIN V = :V; END",
         "CREATE PROCEDURE P AS DECLARE V INT; BEGIN V = :V; END",
         {}},
        {"SELECT A:B FROM T", "SELECT A? FROM T", {"B"}},
        {"SELECT 1 FROM T WHERE X = 'unterminated :A",
         "SELECT 1 FROM T WHERE X = 'unterminated :A",
         {}},
    };
    for (const auto& c : cases) {
        const TSqlText::TParsedSql parsed = TSqlText::ParseParameters(c.sql);
        EXPECT_EQ(parsed.Text, c.text) << c.sql;
        EXPECT_EQ(parsed.Names, c.names) << c.sql;
    }
}

TEST(ConnectionSqlText, NullSentinelOnlyAsAStandaloneLiteralOutsideQueries) {
    struct Case {
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"UPDATE T SET A = -987654321 WHERE ID = 1", "UPDATE T SET A = null WHERE ID = 1"},
        {"INSERT INTO T VALUES (-987654321,-987654321)", "INSERT INTO T VALUES (null,null)"},
        {"UPDATE T SET S = 'ab-987654321' WHERE A = -987654321",
         "UPDATE T SET S = 'ab-987654321' WHERE A = null"},
        {"UPDATE T SET A = -9876543210", "UPDATE T SET A = -9876543210"},
        {"UPDATE T SET A = -987654321.5", "UPDATE T SET A = -987654321.5"},
        {"UPDATE T SET A = X1-987654321", "UPDATE T SET A = X1-987654321"},
        {"UPDATE T SET A = (B)-987654321", "UPDATE T SET A = (B)-987654321"},
        {"UPDATE T SET \"C-987654321\" = 1 -- -987654321",
         "UPDATE T SET \"C-987654321\" = 1 -- -987654321"},
        {"UPDATE T SET A = -987654321E2", "UPDATE T SET A = -987654321E2"},
        {"SELECT -987654321 FROM RDB$DATABASE", "SELECT -987654321 FROM RDB$DATABASE"},
        {"  with x as (select -987654321 a from rdb$database) select * from x",
         "  with x as (select -987654321 a from rdb$database) select * from x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSqlText::ReplaceNullSentinel(c.sql), c.expected) << c.sql;
}

TEST(ConnectionUserCreation, OnlySystemLoginsAndSafeTexts) {
    struct Case {
        const char* login;
        bool system;
    };
    const Case logins[] = {{"S1JOAO", true},   {"s1maria_2", true}, {"S1", false},
                           {"SYSDBA", false},  {"S2JOAO", false},   {"S1JO AO", false},
                           {"S1JO'AO", false}, {"JOAO", false},     {"S1JOÃO", false}};
    for (const auto& c : logins)
        EXPECT_EQ(TUserCreation::IsSystemLogin(c.login, 1), c.system) << c.login;

    EXPECT_EQ(TUserCreation::CreationStatements(3, "S1JOAO", "se'nha"),
              (std::vector<std::string>{"CREATE USER S1JOAO PASSWORD 'se''nha';",
                                        "GRANT SUBADMIN TO S1JOAO;"}));
    EXPECT_EQ(TUserCreation::CreationStatements(5, "S1JOAO", "p"),
              (std::vector<std::string>{"CREATE USER S1JOAO PASSWORD 'p';",
                                        "GRANT SUBADMIN TO S1JOAO;"}));
    EXPECT_THROW(TUserCreation::CreationStatements(3, "S1JOAO; DROP DATABASE", "x"),
                 std::invalid_argument);

    EXPECT_EQ(TUserCreation::Fb2UserName("S1JO#AO", 1), "S1JOAO");
    EXPECT_EQ(TUserCreation::Fb2UserName("joao", 1), "S1joao");
    const auto fb2 = TUserCreation::CreationStatements(2, "s1joao ", "x");
    ASSERT_EQ(fb2.size(), 1u);
    const std::string& script = fb2[0];
    EXPECT_EQ(script.rfind("EXECUTE BLOCK AS", 0), 0u);
    EXPECT_NE(script.find("DECLARE VARIABLE V_NOME DM_VC00100;"), std::string::npos);
    EXPECT_NE(script.find("DECLARE VARIABLE V_ODS DM_INTEGER;"), std::string::npos);
    EXPECT_NE(script.find("IF (V_ODS < 12 AND 'S1JOAO' <> 'SYSDBA')"), std::string::npos);
    EXPECT_NE(script.find("'GRANT EXECUTE ON PROCEDURE ' || TRIM(:V_NOME) || ' TO S1JOAO'"),
              std::string::npos);
    // The 32 system tables, in their order, each with the grant option.
    size_t last = 0, count = 0;
    for (const char* table :
         {"RDB$CHARACTER_SETS", "RDB$FIELDS", "RDB$RELATIONS", "RDB$VIEW_RELATIONS"}) {
        const size_t at =
            script.find(std::string("GRANT ALL ON ") + table + " TO S1JOAO WITH GRANT OPTION");
        ASSERT_NE(at, std::string::npos) << table;
        EXPECT_GT(at, last) << table;
        last = at;
    }
    for (size_t at = script.find("WITH GRANT OPTION"); at != std::string::npos;
         at = script.find("WITH GRANT OPTION", at + 1))
        ++count;
    EXPECT_EQ(count, 32u);
    EXPECT_THROW(TUserCreation::Fb2GrantScript("S1JOAO'--"), std::invalid_argument);
}

TEST(ConnectionErrors, DbxRaisesAndCodesClassify) {
    TConnectionParams p;
    p.DriverConnection = TDriverConnection::dcDBX;
    try {
        TDatabase::Create(p);
        FAIL() << "dcDBX created a connection";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Interface para DBX ainda não implementada.");
    }
    struct Case {
        int64_t code;
        bool unique, foreign, lock, login;
    };
    const Case cases[] = {
        {335544665, true, false, false, false}, {335544349, true, false, false, false},
        {335544466, false, true, false, false}, {335544345, false, false, true, false},
        {335544336, false, false, true, false}, {335544472, false, false, false, true},
        {335545106, false, false, false, false}};
    for (const auto& c : cases) {
        TDatabaseError e("x", "23000", {c.code});
        EXPECT_EQ(e.IsUniqueViolation(), c.unique) << c.code;
        EXPECT_EQ(e.IsForeignKeyViolation(), c.foreign) << c.code;
        EXPECT_EQ(e.IsLockConflict(), c.lock) << c.code;
        EXPECT_EQ(e.IsLoginRefused(), c.login) << c.code;
    }
    EXPECT_TRUE(TDatabaseError("Your user name and password are not defined. Ask your database "
                               "administrator to set up a Firebird login.")
                    .IsLoginRefused());
    EXPECT_FALSE(TDatabaseError("Error occurred during login, please check server firebird.log "
                                "for details")
                     .IsLoginRefused());
}

// Four kinds of failure reach the user in pt-BR, Firebird's text kept for the logs; only a
// conflict is worth running again, and a database out of reach, out of space or with a damaged
// file counts for 503.
TEST(ConnectionErrors, ConflictsUnreachableDatabasesAndFullDisksSpeakPortuguese) {
    struct TCase {
        std::vector<int64_t> Codes;
        std::string Firebird;
        const char* Text;  // nullptr: Firebird's own
        bool Conflict, Unavailable;
    };
    const TCase cases[] = {
        {{335544336, 335544451, 335544878}, "deadlock\n-update conflicts with concurrent update",
         TDatabaseError::kConflictText, true, false},
        {{335544336}, "deadlock", TDatabaseError::kConflictText, true, false},
        {{335544345, 335544510}, "lock conflict on no wait transaction\n-Lock time-out",
         TDatabaseError::kConflictText, false, false},
        {{}, "cannot update erased record", TDatabaseError::kConflictText, true, false},
        {{335544721}, "Unable to complete network request to host \"db\"",
         TDatabaseError::kUnavailableText, false, true},
        // What the client says while the server stops under load: refusing new attachments,
        // ending the others, and naming the handle of one it dropped.
        {{335544971}, "Server shutdown in progress", TDatabaseError::kUnavailableText, false,
         true},
        {{335544506}, "database /dados/x.fdb shutdown in progress",
         TDatabaseError::kUnavailableText, false, true},
        {{335544917}, "Firebird shutdown is still in progress after the specified timeout",
         TDatabaseError::kUnavailableText, false, true},
        {{335544375}, "unavailable database", TDatabaseError::kUnavailableText, false, true},
        {{335544324}, "invalid database handle (no active connection)",
         TDatabaseError::kUnavailableText, false, true},
        {{335544722, 335544723},
         "Failed to establish a connection.\n-Error while listening for an incoming connection.",
         TDatabaseError::kUnavailableText, false, true},
        // A login the server could not check while it stopped or started: its fault, not the
        // user's; a wrong password stays Firebird's refusal.
        {{335545106}, "Error occurred during login, please check server firebird.log for details",
         TDatabaseError::kUnavailableText, false, true},
        {{335544472},
         "Your user name and password are not defined. Ask your database administrator to set "
         "up a Firebird login.",
         nullptr, false, false},
        {{335544856}, "connection shutdown", TDatabaseError::kUnavailableText, false, true},
        {{335544727}, "Error writing data to the connection.", TDatabaseError::kUnavailableText,
         false, true},
        {{335544344}, "I/O error during \"write\" operation for file \"/x.fdb\"\n-No space left on device",
         TDatabaseError::kDiskFullText, false, true},
        // A damaged file: the engine's text names it, the user reads ours.
        {{335544335, 335544335},
         "database file appears corrupt (/dados/x.fdb)\n-wrong page type\n-page 4000 is of wrong "
         "type (expected data, found purposely undefined)",
         TDatabaseError::kDamagedText, false, true},
        {{335544344, 335545008},
         "I/O error during \"read\" operation for file \"/dados/x.fdb\"\n-File size is less than "
         "expected",
         TDatabaseError::kDamagedText, false, true},
        {{335544333}, "internal Firebird consistency check (decompression overran buffer (179))",
         TDatabaseError::kDamagedText, false, true},
        {{335544665}, "violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\"",
         nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Firebird);
        const TDatabaseError e(c.Firebird, "", c.Codes);
        EXPECT_EQ(std::string(e.what()), c.Text ? c.Text : c.Firebird);
        EXPECT_EQ(e.EngineText(), c.Firebird);
        EXPECT_EQ(e.IsConflict(), c.Conflict);
        EXPECT_EQ(e.IsUnavailable(), c.Unavailable);
        // A prefix goes before the engine's text, never before the pt-BR one.
        EXPECT_EQ(std::string(e.WithPrefix("Falha: ").what()),
                  c.Text ? c.Text : "Falha: " + c.Firebird);
    }
    // A refusal for the service's own reason is unavailable too, in its own text, and stays so
    // with a prefix.
    const TDatabaseError busy = TDatabaseError::Unavailable("O servidor está ocupado.");
    EXPECT_EQ(std::string(busy.what()), "O servidor está ocupado.");
    EXPECT_TRUE(busy.IsUnavailable());
    EXPECT_TRUE(busy.WithPrefix("Falha: ").IsUnavailable());
}

// Errors reach answers and logs: Firebird's words stay, the record's values go.
TEST(ConnectionErrors, MessagesAndLoggedStatementsCarryNoValues) {
    struct TCase {
        std::string Firebird;
        std::string Kept;
    };
    const TCase errors[] = {
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_CON_SYS_USERS\" on table "
         "\"CON_SYS_USERS\"\n-Problematic key value is (\"USER_NAME\" = 'SECRETHASH')",
         "violation of PRIMARY or UNIQUE KEY constraint \"PK_CON_SYS_USERS\" on table "
         "\"CON_SYS_USERS\""},
        {"conversion error from string \"SECRETHASH\"", "conversion error from string"},
        {"validation error for column \"CON_SYS_USERS\".\"USER_PWSHASH\", value \"SECRETHASH\"",
         "validation error for column \"CON_SYS_USERS\".\"USER_PWSHASH\""},
        {"Dynamic SQL Error\n-SQL error code = -104\n-Token unknown - line 1, column 9\n"
         "-'SECRETHASH'",
         "Dynamic SQL Error\n-SQL error code = -104\n-Token unknown - line 1, column 9\n-'?'"},
        {"arithmetic exception, numeric overflow, or string truncation\n-string right "
         "truncation\n-expected length 20, actual 30",
         "arithmetic exception, numeric overflow, or string truncation\n-string right "
         "truncation\n-expected length 20, actual 30"},
        {"exception 1\n-E_USUARIO\n-'Usuário já existe'", "exception 1\n-E_USUARIO\n-'Usuário já existe'"},
    };
    for (const TCase& c : errors) {
        EXPECT_EQ(TDatabaseError::WithoutValues(c.Firebird), c.Kept);
        const TDatabaseError error(c.Firebird, "23000", {335544665});
        EXPECT_EQ(error.what(), c.Kept);
        EXPECT_EQ(error.WithPrefix("Falha ao executar o DataSet: ").what(),
                  "Falha ao executar o DataSet: " + c.Kept);
        EXPECT_TRUE(error.IsUniqueViolation());
    }

    const TCase statements[] = {
        {"UPDATE OR INSERT INTO CON_SYS_USERS ( USER_ID, USER_NAME, USER_PWSHASH ) VALUES ( 2, "
         "'BOB', 'SECRET''HASH') MATCHING ( USER_ID ) RETURNING USER_ID",
         "UPDATE OR INSERT INTO CON_SYS_USERS ( USER_ID, USER_NAME, USER_PWSHASH ) VALUES ( ?, "
         "?, ?) MATCHING ( USER_ID ) RETURNING USER_ID"},
        {"SELECT T1.\"COL 2\", -1.5, .5 FROM T1 /* 7 */ WHERE X = :X AND Y = ? AND Z = q'{a'b}'",
         "SELECT T1.\"COL 2\", -?, ? FROM T1 /* 7 */ WHERE X = :X AND Y = ? AND Z = ?"},
    };
    for (const TCase& c : statements) EXPECT_EQ(TSqlText::WithoutValues(c.Firebird), c.Kept);
}

// A burst that finds no idle attachment: a few attach at once, the next one waits until a turn
// ends (or an attachment comes back).
TEST(ConnectionPoolTurns, AttachesOfOneDefinitionAreBounded) {
    TConnectionPool pool;
    std::vector<std::unique_ptr<TConnectionPool::TAttachTurn>> turns;
    for (size_t i = 0; i < TConnectionPool::kMaxAttachingPerDefinition; ++i) {
        turns.push_back(std::make_unique<TConnectionPool::TAttachTurn>());
        EXPECT_FALSE(pool.Acquire("D", *turns.back()));
    }
    // Another definition has turns of its own.
    TConnectionPool::TAttachTurn other;
    EXPECT_FALSE(pool.Acquire("E", other));

    std::atomic<bool> gotTurn{false};
    std::thread waiter([&] {
        TConnectionPool::TAttachTurn turn;
        pool.Acquire("D", turn);
        gotTurn = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(gotTurn);
    turns.front()->End();
    waiter.join();
    EXPECT_TRUE(gotTurn);
}

TEST(ConnectionPoolNames, PasswordNeverInClear) {
    TConnectionParams p;
    p.UserName = "S1JOAO";
    p.Password = "segredo-123";
    const std::string a =
        TConnectionPool::DefinitionName("TORVANE_CONTABIL", p, "h:/db", "ISO8859_1", "SUBADMIN");
    EXPECT_EQ(a.find("segredo"), std::string::npos);
    EXPECT_EQ(a.rfind("TORVANE_CONTABIL_S1JOAO_", 0), 0u);
    EXPECT_EQ(a, TConnectionPool::DefinitionName("TORVANE_CONTABIL", p, "h:/db", "ISO8859_1",
                                                 "SUBADMIN"));
    TConnectionParams other = p;
    other.Password = "segredo-124";
    EXPECT_NE(a, TConnectionPool::DefinitionName("TORVANE_CONTABIL", other, "h:/db", "ISO8859_1",
                                                 "SUBADMIN"));
    EXPECT_NE(a, TConnectionPool::DefinitionName("TORVANE_CONTABIL", p, "h:/db2", "ISO8859_1",
                                                 "SUBADMIN"));
}

// ---------------------------------------------------------------------------------------------
// Against real databases, on both engines

class ConnectionDb : public ::testing::TestWithParam<TEngine> {
protected:
    static void TearDownTestSuite() {
        TPoolManager::finalize();
        Databases().clear();
    }

    void SetUp() override {
        if (GetParam() == TEngine::Server && !test_database::ServerConfigured())
            GTEST_SKIP() << "TORVANE_TEST_FB_SERVER não definido";
        Db();  // before any test thread asks for it
    }

    static std::map<TEngine, std::unique_ptr<TTestDatabase>>& Databases() {
        static std::map<TEngine, std::unique_ptr<TTestDatabase>> databases;
        return databases;
    }

    // One database per engine for the whole suite; each test works in tables of its own.
    const TTestDatabase& Db() {
        auto& db = Databases()[GetParam()];
        if (!db)
            db = TTestDatabase::Create(GetParam(), "suite");
        return *db;
    }

    std::shared_ptr<IConnection> Open(bool AUsePool = false) { return Db().Connect(AUsePool); }

    int64_t Count(IConnection& AConnection, const std::string& ATable) {
        return AConnection.GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable)["N"].AsInteger();
    }
};

TEST_P(ConnectionDb, FirebirdTypesMapToFieldTypes) {
    auto c = Open();
    c->ExecuteSql("CREATE TABLE TYPES_T (ID INTEGER NOT NULL, OPT INTEGER)");
    c->ExecuteSql("INSERT INTO TYPES_T VALUES (1, NULL)");
    auto ds = c->GetDataSet(
        "SELECT CAST(1 AS SMALLINT) A, CAST(2 AS INTEGER) B, CAST(3 AS BIGINT) C, "
        "CAST(1234.56 AS NUMERIC(15,2)) D, CAST(1.5 AS DOUBLE PRECISION) E, CAST(0.25 AS FLOAT) F, "
        "DATE '2024-02-29' G, TIME '13:14:15.123' H, TIMESTAMP '2024-02-29 13:14:15.250' I, "
        "CAST('ab' AS CHAR(5)) J, CAST('x' AS VARCHAR(10)) K, CAST('memo ção' AS BLOB SUB_TYPE "
        "TEXT) L, "
        "CAST(X'00FF41' AS BLOB SUB_TYPE BINARY) M, TRUE N, ID, OPT, ID AS \"ID\" FROM TYPES_T");
    TClientDataSet& data = ds->DataSet();
    ASSERT_EQ(data.RecordCount(), 1);
    struct Case {
        const char* field;
        TFieldType type;
        TFieldValue value;
    };
    const Case cases[] = {
        {"A", TFieldType::ftSmallint, 1},
        {"B", TFieldType::ftInteger, 2},
        {"C", TFieldType::ftLargeint, 3},
        {"D", TFieldType::ftFMTBcd, 1234.56},
        {"E", TFieldType::ftFloat, 1.5},
        {"F", TFieldType::ftFloat, 0.25},
        {"G", TFieldType::ftDate, TDateTime::Encode(2024, 2, 29)},
        {"H", TFieldType::ftTime, TDateTime::Encode(1899, 12, 30, 13, 14, 15, 123)},
        {"I", TFieldType::ftTimeStamp, TDateTime::Encode(2024, 2, 29, 13, 14, 15, 250)},
        {"J", TFieldType::ftString, "ab   "},
        {"K", TFieldType::ftString, "x"},
        {"L", TFieldType::ftMemo, "memo ção"},
        {"M", TFieldType::ftBlob, std::string("\x00\xFF\x41", 3)},
        {"N", TFieldType::ftBoolean, true},
        {"ID", TFieldType::ftInteger, 1},
        {"OPT", TFieldType::ftInteger, nullptr},
        {"ID_1", TFieldType::ftInteger, 1},
    };
    for (const auto& c : cases) {
        const int index = data.FieldIndex(c.field);
        ASSERT_GE(index, 0) << c.field;
        EXPECT_EQ(data.FieldDefs()[index].Type, c.type) << c.field;
        EXPECT_EQ(data.Value(index), c.value) << c.field;
    }
    EXPECT_EQ(data.FieldDefs()[data.FieldIndex("J")].Size, 5);
    EXPECT_EQ(data.FieldDefs()[data.FieldIndex("D")].Size, 2);
    EXPECT_TRUE(data.FieldDefs()[data.FieldIndex("ID")].Required);
    EXPECT_FALSE(data.FieldDefs()[data.FieldIndex("OPT")].Required);
}

TEST_P(ConnectionDb, BoundValuesKeepQuotesAccentsAndNulls) {
    auto c = Open();
    c->ExecuteSql(
        "CREATE TABLE BOUND_T (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(60), "
        "M BLOB SUB_TYPE TEXT, V NUMERIC(15,2), D DATE, TS TIMESTAMP, F SMALLINT, N INTEGER)");
    const std::string text = "O'Brien \"Zé\"; -- ação ' OR 1=1";
    const std::string memo = std::string(70000, 'x') + " coração";
    EXPECT_EQ(c->ExecuteSql("INSERT INTO BOUND_T VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                            {1, text, memo, 1234.5, TDateTime::Encode(2025, 1, 31),
                             TDateTime::Encode(2025, 1, 31, 8, 9, 10), true, nullptr}),
              1);
    EXPECT_EQ(
        c->ExecuteSql("INSERT INTO BOUND_T (ID, S, V) VALUES (:ID, :S, :V)", {2, "12", "7.25"}), 1);

    auto row = c->GetValueFromSql(
        "SELECT S, M, V, D, TS, F, N, OCTET_LENGTH(S) AS BYTES, "
        "CHAR_LENGTH(S) AS CHARS FROM BOUND_T WHERE ID = 1");
    EXPECT_EQ(row["S"], TFieldValue(text));
    EXPECT_EQ(row["M"], TFieldValue(memo));
    EXPECT_EQ(row["V"], TFieldValue(1234.5));
    EXPECT_EQ(row["D"], TFieldValue(TDateTime::Encode(2025, 1, 31)));
    EXPECT_EQ(row["TS"], TFieldValue(TDateTime::Encode(2025, 1, 31, 8, 9, 10)));
    EXPECT_EQ(row["F"], TFieldValue(1));
    EXPECT_TRUE(row["N"].IsNull());
    // Stored as ISO8859_1: one byte per letter, "é", "ç" and "ã" included (UTF-8 would take 33).
    EXPECT_EQ(row["CHARS"].AsInteger(), 30);
    EXPECT_EQ(row["BYTES"].AsInteger(), 30);

    // A value with the text of the statement is still only a value.
    auto ds = c->GetDataSet("SELECT ID FROM BOUND_T WHERE S = :S", false);
    ds->clearParameters().addParameter("S", text).open();
    ASSERT_EQ(ds->DataSet().RecordCount(), 1);
    EXPECT_EQ(ds->DataSet().ValueByName("ID").AsInteger(), 1);
    auto second = c->GetValueFromSql("SELECT S, V FROM BOUND_T WHERE ID = 2");
    EXPECT_EQ(second["S"], TFieldValue("12"));
    EXPECT_EQ(second["V"], TFieldValue(7.25));
    // Accented texts in the statement itself travel in the connection's character set too.
    EXPECT_EQ(c->GetValueFromSql("SELECT 'ação' AS A FROM RDB$DATABASE")["A"], TFieldValue("ação"));

    EXPECT_THROW(c->ExecuteSql("UPDATE BOUND_T SET N = ? WHERE ID = ?", {1, 2, 3}), TDatabaseError);
}

TEST_P(ConnectionDb, DataSetParametersByName) {
    auto c = Open();
    c->ExecuteSql("CREATE TABLE PARAM_T (ID INTEGER, NOME VARCHAR(20))");
    c->ExecuteSql("INSERT INTO PARAM_T VALUES (1, 'um')");
    c->ExecuteSql("INSERT INTO PARAM_T VALUES (2, 'dois')");
    auto ds = c->GetDataSet(
        "SELECT NOME FROM PARAM_T WHERE ID = :ID OR ID = :id + :DOIS ORDER BY ID", false);
    // Unknown names are ignored; a name given twice keeps its last value.
    ds->clearParameters()
        .addParameter("ID", 9)
        .addParameter("NAO_EXISTE", 5)
        .addParameter("id", 1)
        .addParameter("DOIS", 1)
        .open();
    ASSERT_EQ(ds->DataSet().RecordCount(), 2);
    EXPECT_EQ(ds->DataSet().ValueByName("NOME"), TFieldValue("um"));
    // Opening through setSQL leaves the stored parameters out: they are null.
    ds->setSQL("SELECT COUNT(*) AS N FROM PARAM_T WHERE ID = :ID OR :ID IS NULL", true);
    EXPECT_EQ(ds->DataSet().ValueByName("N").AsInteger(), 2);
    ds->open();
    EXPECT_EQ(ds->DataSet().ValueByName("N").AsInteger(), 1);
    EXPECT_EQ(c->GetValueFromSql("SELECT ':ID' AS Q FROM RDB$DATABASE")["Q"], TFieldValue(":ID"));
    EXPECT_EQ(c->ExecuteSql("UPDATE PARAM_T SET NOME = NOME"), 2);
    EXPECT_EQ(c->ExecuteSql("DELETE FROM PARAM_T WHERE ID = :ID", {7}), 0);
}

// A bound text longer than its parameter is refused before the statement runs, naming the
// parameter and the limit; blanks at the end do not count.
TEST_P(ConnectionDb, ABoundTextLongerThanItsColumnNamesTheLimit) {
    auto c = Open();
    c->ExecuteSql("CREATE TABLE LONG_T (ID INTEGER, NOME VARCHAR(5))");
    struct TCase {
        std::string Sql;
        std::string Value;
        std::string Failure;  // empty: written
    };
    const TCase cases[] = {
        {"INSERT INTO LONG_T (ID, NOME) VALUES (1, :NOME)", "abcdef",
         "O campo NOME excede o tamanho permitido: o limite é de 5 caracteres."},
        {"INSERT INTO LONG_T (ID, NOME) VALUES (2, ?)", std::string(100 * 1024, 'x'),
         "Um texto informado excede o tamanho permitido: o limite é de 5 caracteres."},
        {"INSERT INTO LONG_T (ID, NOME) VALUES (3, :NOME)", "abcde   ", ""},
        {"INSERT INTO LONG_T (ID, NOME) VALUES (4, :NOME)", "ação!", ""},
    };
    for (const TCase& ca : cases) {
        SCOPED_TRACE(ca.Sql);
        std::string failure;
        bool truncation = false;
        try {
            auto ds = c->GetDataSet(ca.Sql, false);
            ds->addParameter("NOME", ca.Value);
            if (ca.Sql.find('?') != std::string::npos)
                c->ExecuteSql(ca.Sql, {ca.Value});
            else
                ds->open();
        } catch (const TDatabaseError& e) {
            failure = e.what();
            truncation = e.SqlState() == "22001";
        }
        EXPECT_EQ(failure, ca.Failure);
        EXPECT_EQ(truncation, !ca.Failure.empty());
    }
    EXPECT_EQ(c->GetValueFromSql("SELECT LIST(ID, ',') AS L FROM LONG_T")["L"], TFieldValue("3,4"));
}

TEST_P(ConnectionDb, NullSentinelInTextAndInBoundValues) {
    auto c = Open();
    c->ExecuteSql("CREATE TABLE SENT_T (ID INTEGER, N INTEGER, S VARCHAR(30), B BIGINT)");
    c->ExecuteSql("INSERT INTO SENT_T VALUES (1, -987654321, 'ab-987654321', -9876543210)");
    c->ExecuteSql("INSERT INTO SENT_T VALUES (2, 5, '-987654321', 7)");
    c->ExecuteSql("UPDATE SENT_T SET B = -987654321 WHERE ID = 2");
    c->ExecuteSql("INSERT INTO SENT_T VALUES (?, ?, ?, ?)", {3, kNullSentinel, "-987654321", 1});
    auto ds = c->GetDataSet("SELECT ID, N, S, B FROM SENT_T ORDER BY ID");
    TClientDataSet& d = ds->DataSet();
    ASSERT_EQ(d.RecordCount(), 3);
    EXPECT_TRUE(d.ValueByName("N").IsNull());
    EXPECT_EQ(d.ValueByName("S"), TFieldValue("ab-987654321"));
    EXPECT_EQ(d.ValueByName("B"), TFieldValue(int64_t{-9876543210}));
    d.Next();
    EXPECT_EQ(d.ValueByName("S"), TFieldValue("-987654321"));
    EXPECT_TRUE(d.ValueByName("B").IsNull());
    d.Next();
    EXPECT_TRUE(d.ValueByName("N").IsNull());
    EXPECT_TRUE(d.ValueByName("S").IsNull());
    // Queries are left alone.
    EXPECT_EQ(c->GetValueFromSql("SELECT -987654321 AS X FROM RDB$DATABASE")["X"],
              TFieldValue(kNullSentinel));
}

TEST_P(ConnectionDb, EmptyResultGivesNullsAndRowsStopAtTheLimit) {
    auto c = Open();
    auto values = c->GetValueFromSql("SELECT 1 AS A, 'x' AS B FROM RDB$DATABASE WHERE 1 = 0");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_TRUE(values["A"].IsNull());
    EXPECT_TRUE(values["B"].IsNull());

    const std::string rows =
        "WITH RECURSIVE R (N) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
        "SELECT N + 1 FROM R WHERE N < 120) SELECT N FROM R";
    EXPECT_EQ(TDatabase::DataSetRowLimit(), 300000);
    TDatabase::SetDataSetRowLimit(50);
    auto limited = c->GetDataSet(rows);
    TDatabase::SetDataSetRowLimit(0);
    EXPECT_EQ(limited->DataSet().RecordCount(), 50);
    EXPECT_EQ(c->GetDataSet(rows)->DataSet().RecordCount(), 120);
}

TEST_P(ConnectionDb, ErrorsKeepFirebirdTextAndCodes) {
    auto c = Open();
    c->ExecuteSql("CREATE TABLE ERR_PAI (ID INTEGER NOT NULL PRIMARY KEY)");
    c->ExecuteSql("CREATE TABLE ERR_FILHO (ID INTEGER, PAI INTEGER REFERENCES ERR_PAI (ID))");
    c->ExecuteSql("INSERT INTO ERR_PAI VALUES (1)");
    try {
        c->ExecuteSql("INSERT INTO ERR_PAI VALUES (1)");
        FAIL();
    } catch (const TDatabaseError& e) {
        EXPECT_TRUE(e.IsUniqueViolation());
        EXPECT_EQ(e.SqlState(), "23000");
        EXPECT_NE(std::string(e.what()).find("violation of PRIMARY or UNIQUE KEY constraint"),
                  std::string::npos)
            << e.what();
    }
    try {
        c->ExecuteSql("INSERT INTO ERR_FILHO VALUES (1, 2)");
        FAIL();
    } catch (const TDatabaseError& e) {
        EXPECT_TRUE(e.IsForeignKeyViolation()) << e.what();
    }
    try {
        c->GetDataSet("SELECT NAO_EXISTE FROM RDB$DATABASE");
        FAIL();
    } catch (const TDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Falha ao executar o DataSet: ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("NAO_EXISTE"), std::string::npos);
        EXPECT_NE(e.IscCode(), 0);
    }
    // The connection goes on after failures.
    EXPECT_EQ(Count(*c, "ERR_PAI"), 1);

    // Firebird quotes the record's values in some texts; the error keeps only its own words.
    c->ExecuteSql("CREATE TABLE ERR_NOME (NOME VARCHAR(20) NOT NULL PRIMARY KEY, N INTEGER)");
    c->ExecuteSql("INSERT INTO ERR_NOME VALUES (?, 1)", {TFieldValue("SEGREDO1")});
    const std::string failures[] = {"INSERT INTO ERR_NOME VALUES ('SEGREDO1', 2)",
                                    "INSERT INTO ERR_NOME VALUES ('X', 'SEGREDO2')"};
    for (const std::string& statement : failures) {
        try {
            c->ExecuteSql(statement);
            ADD_FAILURE() << statement;
        } catch (const TDatabaseError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.find("SEGREDO"), std::string::npos) << text;
            EXPECT_FALSE(text.empty());
        }
    }
}

TEST_P(ConnectionDb, TransactionsRollBackAndRetain) {
    auto c = Open();
    auto other = Open();
    c->ExecuteSql("CREATE TABLE TX_T (ID INTEGER NOT NULL PRIMARY KEY)");

    // A failure inside the transaction: the caller's rollback undoes the work before it.
    ASSERT_TRUE(c->Starttransaction());
    c->ExecuteSql("INSERT INTO TX_T VALUES (1)");
    EXPECT_THROW(c->ExecuteSql("INSERT INTO TX_T VALUES (1)"), TDatabaseError);
    EXPECT_TRUE(c->InTransaction());
    EXPECT_TRUE(c->RollBackTransaction());
    EXPECT_EQ(Count(*c, "TX_T"), 0);

    // Commit is retaining: committed for everyone, and the transaction stays open.
    c->ExecuteSql("INSERT INTO TX_T VALUES (2)");
    EXPECT_EQ(Count(*other, "TX_T"), 0);
    EXPECT_TRUE(c->CommitTransaction());
    EXPECT_TRUE(c->InTransaction());
    EXPECT_EQ(Count(*other, "TX_T"), 1);

    // Released with work pending: rolled back.
    c->ExecuteSql("INSERT INTO TX_T VALUES (3)");
    c.reset();
    EXPECT_EQ(Count(*other, "TX_T"), 1);

    // Outside a transaction a failing statement leaves nothing behind.
    EXPECT_THROW(other->ExecuteSql("EXECUTE BLOCK AS BEGIN INSERT INTO TX_T VALUES (4); "
                                   "INSERT INTO TX_T VALUES (4); END"),
                 TDatabaseError);
    EXPECT_EQ(Count(*other, "TX_T"), 1);
}

TEST_P(ConnectionDb, ConcurrentUpdateIsALockConflict) {
    auto holder = Open();
    auto writer = Open();
    holder->ExecuteSql("CREATE TABLE LOCK_T (ID INTEGER, V INTEGER)");
    holder->ExecuteSql("INSERT INTO LOCK_T VALUES (1, 0)");
    ASSERT_TRUE(holder->Starttransaction());
    holder->ExecuteSql("UPDATE LOCK_T SET V = 1 WHERE ID = 1");
    // The writer waits for the row; the holder commits meanwhile, which the writer cannot
    // overwrite unseen.
    std::thread commit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->CommitTransaction();
    });
    const auto start = std::chrono::steady_clock::now();
    try {
        writer->ExecuteSql("UPDATE LOCK_T SET V = 2 WHERE ID = 1");
        ADD_FAILURE() << "no conflict";
    } catch (const TDatabaseError& e) {
        EXPECT_TRUE(e.IsLockConflict()) << e.what();
        EXPECT_FALSE(e.IsUniqueViolation());
    }
    commit.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(writer->GetValueFromSql("SELECT V FROM LOCK_T")["V"], TFieldValue(1));
}

TEST_P(ConnectionDb, PoolIsSharedByThreads) {
    TPoolManager::finalize();
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 15; ++i) {
                try {
                    auto c = Open(true);
                    if (c->GetValueFromSql("SELECT 1 AS X FROM RDB$DATABASE")["X"].AsInteger() != 1)
                        ++failures;
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    auto& pool = TPoolManager::getPoolManager();
    EXPECT_EQ(pool.DefinitionCount(), 1u);
    TConnectionParams p = Db().Params();
    p.usePool = true;
    const std::string name = TConnectionPool::DefinitionName(
        Settings().SystemName, p,
        GetParam() == TEngine::Embedded
            ? p.Database
            : p.Host + (p.Port > 0 ? "/" + std::to_string(p.Port) : "") + ":" + p.Database,
        p.charSet, p.Role);
    EXPECT_GE(pool.IdleCount(name), 1u);
    EXPECT_LE(pool.IdleCount(name), 8u);
    TPoolManager::finalize();
}

// Idle attachments past their limit are detached while other threads take and give back
// theirs: a taker never gets a detached attachment (each statement answers), one in use or in a
// transaction is never touched, and once the takers stop only the kept ones stay.
TEST_P(ConnectionDb, IdleClosingRacesTakersAndKeepsTheNewest) {
    TPoolManager::finalize();
    auto& pool = TPoolManager::getPoolManager();
    const std::string idSql = "SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE";
    Open()->ExecuteSql("CREATE TABLE POOL_IDLE (ID INTEGER)");
    // Held in a transaction through the whole run, past the limit.
    auto busy = Open(true);
    const int64_t busyId = busy->GetValueFromSql(idSql)["ID"].AsInteger();
    ASSERT_TRUE(busy->Starttransaction());
    busy->ExecuteSql("INSERT INTO POOL_IDLE VALUES (1)");
    pool.Configure(std::chrono::seconds(1), 2);
    // More idle attachments than are kept, all given back at once: however the takers' turns
    // fall (a loaded machine may run them one after the other, on one attachment), some of
    // these expire during the run.
    std::string heldIds;
    {
        std::vector<decltype(Open(true))> held;
        for (int i = 0; i < 6; ++i) held.push_back(Open(true));
        for (auto& c : held)
            heldIds += (heldIds.empty() ? "" : ", ") +
                       std::to_string(c->GetValueFromSql(idSql)["ID"].AsInteger());
    }

    std::atomic<int> failures{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> takers;
    for (int t = 0; t < 8; ++t)
        takers.emplace_back([&, t] {
            // Pauses around the limit, so attachments expire while others are taken.
            const std::chrono::milliseconds pause(700 + 150 * t);
            while (!stop) {
                try {
                    auto c = Open(true);
                    if (c->GetValueFromSql("SELECT 1 AS X FROM RDB$DATABASE")["X"].AsInteger() != 1)
                        ++failures;
                } catch (const std::exception&) {
                    ++failures;
                }
                std::this_thread::sleep_for(pause);
            }
        });
    std::thread closer([&] {
        while (!stop) {
            pool.CloseIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(4));
    stop = true;
    for (auto& taker : takers) taker.join();
    closer.join();
    EXPECT_EQ(failures.load(), 0);
    // Attachments expired during the run. Whoever detached them (the closer, or a taker that
    // found them expired as it took or gave back its own), not all six are attached any more.
    EXPECT_LT(Open()->GetValueFromSql("SELECT COUNT(*) AS N FROM MON$ATTACHMENTS"
                                      " WHERE MON$ATTACHMENT_ID IN (" + heldIds + ")")["N"]
                  .AsInteger(),
              6);

    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    pool.CloseIdle();
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_EQ(busy->GetValueFromSql(idSql)["ID"].AsInteger(), busyId);
    EXPECT_EQ(Count(*busy, "POOL_IDLE"), 1);
    EXPECT_TRUE(busy->CommitTransaction());
    busy.reset();
    pool.Configure(TConnectionPool::kIdleTimeout, TConnectionPool::kKeptIdle);
    TPoolManager::finalize();
}

// An attachment given back a moment ago is handed out without a ping: when its server has
// ended it meanwhile, the first statement fails with the lost connection, and the attachment is
// dropped instead of coming back.
TEST_P(ConnectionDb, RecentlyReturnedBrokenAttachmentFailsOnceAndIsDropped) {
    TPoolManager::finalize();
    const std::string idSql = "SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE";
    const int64_t broken = Open(true)->GetValueFromSql(idSql)["ID"].AsInteger();
    Open()->ExecuteSql("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?", {broken});

    EXPECT_THROW(Open(true)->GetValueFromSql(idSql), TDatabaseError);
    const int64_t next = Open(true)->GetValueFromSql(idSql)["ID"].AsInteger();
    EXPECT_NE(next, broken);
    TPoolManager::finalize();
}

TEST_P(ConnectionDb, IsolationTransactionShieldsFromPlainOperations) {
    auto c = Open();
    auto other = Open();
    c->ExecuteSql("CREATE TABLE ISO_T (ID INTEGER)");
    ASSERT_TRUE(c->StartIsolationtransaction());
    EXPECT_FALSE(c->Starttransaction());
    c->ExecuteSql("INSERT INTO ISO_T VALUES (1)");
    EXPECT_FALSE(c->RollBackTransaction());
    EXPECT_FALSE(c->CommitTransaction());
    EXPECT_EQ(Count(*other, "ISO_T"), 0);
    EXPECT_TRUE(c->CommitIsolationTransaction());
    EXPECT_EQ(Count(*other, "ISO_T"), 1);
    // The flag is cleared: plain operations work again.
    EXPECT_TRUE(c->Starttransaction());
    c->ExecuteSql("INSERT INTO ISO_T VALUES (2)");
    EXPECT_TRUE(c->RollBackTransaction());
    EXPECT_EQ(Count(*c, "ISO_T"), 1);
}

// While a request waits for its turn its connections give their idle attachments back to the
// pool and attach again at their next statement; a connection in a transaction keeps its
// attachment, with what it wrote, and another thread's connections are left alone.
TEST_P(ConnectionDb, IdleAttachmentsGoBackWhileTheirThreadWaits) {
    TPoolManager::finalize();
    auto& pool = TPoolManager::getPoolManager();
    const std::string idSql = "SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE";
    Open()->ExecuteSql("CREATE TABLE POOL_ASIDE (ID INTEGER)");
    auto idle = Open(true);
    auto busy = Open(true);
    const int64_t idleId = idle->GetValueFromSql(idSql)["ID"].AsInteger();
    const int64_t busyId = busy->GetValueFromSql(idSql)["ID"].AsInteger();
    ASSERT_TRUE(busy->Starttransaction());
    busy->ExecuteSql("INSERT INTO POOL_ASIDE VALUES (1)");

    std::thread([] { TIdleAttachments::GiveBack(); }).join();
    EXPECT_TRUE(idle->Connected());

    TIdleAttachments::GiveBack();
    EXPECT_FALSE(idle->Connected());
    ASSERT_TRUE(busy->Connected());
    EXPECT_TRUE(busy->InTransaction());
    EXPECT_EQ(busy->GetValueFromSql(idSql)["ID"].AsInteger(), busyId);
    EXPECT_EQ(Count(*busy, "POOL_ASIDE"), 1);
    {
        // The attachment set aside is the pool's: the next connection takes it.
        auto other = Open(true);
        EXPECT_EQ(other->GetValueFromSql(idSql)["ID"].AsInteger(), idleId);
    }
    // The connection set aside attaches again, from the pool, and reads what was committed.
    EXPECT_EQ(idle->GetValueFromSql(idSql)["ID"].AsInteger(), idleId);
    EXPECT_EQ(Count(*idle, "POOL_ASIDE"), 0);
    ASSERT_TRUE(busy->CommitTransaction());
    EXPECT_EQ(Count(*idle, "POOL_ASIDE"), 1);
    idle.reset();
    busy.reset();
    TPoolManager::finalize();
}

TEST_P(ConnectionDb, PoolReusesAttachments) {
    TPoolManager::finalize();
    auto& pool = TPoolManager::getPoolManager();
    const std::string idSql = "SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE";
    Open()->ExecuteSql("CREATE TABLE POOL_T (ID INTEGER)");

    int64_t first = 0;
    {
        auto c = Open(true);
        first = c->GetValueFromSql(idSql)["ID"].AsInteger();
        ASSERT_TRUE(c->Starttransaction());
        c->ExecuteSql("INSERT INTO POOL_T VALUES (1)");
    }
    EXPECT_EQ(pool.DefinitionCount(), 1u);
    {
        auto c = Open(true);
        EXPECT_EQ(c->GetValueFromSql(idSql)["ID"].AsInteger(), first);
        // What the previous user left open was rolled back before the attachment came back.
        EXPECT_FALSE(c->InTransaction());
        EXPECT_EQ(Count(*c, "POOL_T"), 0);
    }
    // Another password is another definition (the embedded engine does not check it).
    if (GetParam() == TEngine::Embedded) {
        TConnectionParams p = Db().Params();
        p.usePool = true;
        p.Password = "outra";
        auto c = TDatabase::Create(p);
        c->Connect();
        EXPECT_NE(c->GetValueFromSql(idSql)["ID"].AsInteger(), first);
        c.reset();
        EXPECT_EQ(pool.DefinitionCount(), 2u);
    }

    // The figure: a pooled connection against a new attachment.
    constexpr int rounds = 20;
    auto timeIt = [&](bool pooled) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) Open(pooled)->GetValueFromSql(idSql);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                   .count() /
               rounds;
    };
    timeIt(true);
    const double pooled = timeIt(true);
    const double fresh = timeIt(false);
    std::cout << "[ pool     ] " << test_database::EngineName(GetParam())
              << ": connect + one query, pooled " << pooled << " us, new attachment " << fresh
              << " us\n";
    EXPECT_LT(pooled, fresh);

    TPoolManager::finalize();
    EXPECT_EQ(pool.DefinitionCount(), 0u);
    EXPECT_NE(Open(true)->GetValueFromSql(idSql)["ID"].AsInteger(), first);
}

TEST_P(ConnectionDb, MissingSystemUserIsCreatedOnce) {
    if (GetParam() == TEngine::Embedded)
        GTEST_SKIP() << "o motor embutido não autentica usuários";
    auto admin = Open();
    const std::string login =
        "S" + std::to_string(Settings().SystemCode) + "T" + std::to_string(::getpid());
    auto dropUser = [&] {
        try {
            admin->ExecuteSql("DROP USER " + login);
        } catch (const TDatabaseError&) {
        }
    };
    dropUser();

    int recorded = 0;
    TUserCreation::SetHooks({[&](const TConnectionParams& P) -> std::optional<TConnectionParams> {
                                 TConnectionParams a = Db().Params();
                                 a.Database = P.Database;
                                 return a;
                             },
                             [&](const TConnectionParams& P) {
                                 ++recorded;
                                 EXPECT_EQ(P.UserName, login);
                             }});
    TConnectionParams p = Db().Params();
    p.UserName = login;
    p.Password = "pa'ss";
    p.Role = "SUBADMIN";
    {
        auto c = TDatabase::Create(p);
        ASSERT_NO_THROW(c->Connect());
        auto who =
            c->GetValueFromSql("SELECT CURRENT_USER AS U, CURRENT_ROLE AS R FROM RDB$DATABASE");
        EXPECT_EQ(TAscii::Trim(who["U"].AsString()), login);
        EXPECT_EQ(TAscii::Trim(who["R"].AsString()), "SUBADMIN");
    }
    EXPECT_EQ(recorded, 1);

    // A wrong password of an existing user is a refusal: nothing is changed.
    TConnectionParams wrong = p;
    wrong.Password = "outra";
    try {
        TDatabase::Create(wrong)->Connect();
        FAIL() << "wrong password accepted";
    } catch (const TDatabaseError& e) {
        EXPECT_TRUE(e.IsLoginRefused()) << e.what();
    }
    EXPECT_EQ(recorded, 1);
    EXPECT_NO_THROW(TDatabase::Create(p)->Connect());

    // Logins of other kinds are never created.
    TConnectionParams foreign = p;
    foreign.UserName = "OUTRO" + std::to_string(::getpid());
    EXPECT_THROW(TDatabase::Create(foreign)->Connect(), TDatabaseError);
    EXPECT_EQ(admin
                  ->GetValueFromSql("SELECT COUNT(*) AS N FROM SEC$USERS WHERE SEC$USER_NAME = '" +
                                    foreign.UserName + "'")["N"]
                  .AsInteger(),
              0);
    EXPECT_EQ(recorded, 1);

    // Firebird 2's security service is not reachable from here.
    TConnectionParams old = p;
    old.UserName = login + "X";
    old.ServerVersion = 2;
    try {
        TDatabase::Create(old)->Connect();
        FAIL();
    } catch (const TDatabaseError& e) {
        EXPECT_STREQ(e.what(),
                     "Administração de usuários do Firebird 2 não disponível neste servidor.");
    }
    TUserCreation::SetHooks({});
    dropUser();
}

// A login gives the user's database login the password its tokens carry: a user made with
// another one (the hash, before tokens carried a derived password) attaches with the new one
// only, and a user the server does not have is not created by it.
TEST_P(ConnectionDb, ALoginSetsTheUsersDatabasePassword) {
    if (GetParam() == TEngine::Embedded)
        GTEST_SKIP() << "o motor embutido não autentica usuários";
    auto admin = Open();
    const std::string login =
        "S" + std::to_string(Settings().SystemCode) + "K" + std::to_string(::getpid());
    auto dropUser = [&] {
        try {
            admin->ExecuteSql("DROP USER " + login);
        } catch (const TDatabaseError&) {
        }
    };
    dropUser();
    TUserCreation::SetHooks({[&](const TConnectionParams& P) -> std::optional<TConnectionParams> {
                                 TConnectionParams a = Db().Params();
                                 a.Database = P.Database;
                                 return a;
                             },
                             {}});
    TConnectionParams p = Db().Params();
    p.UserName = login;
    p.Role.clear();
    p.usePool = false;
    p.Password = "nova";
    TUserCreation::SyncPassword(p);
    EXPECT_EQ(admin
                  ->GetValueFromSql("SELECT COUNT(*) AS N FROM SEC$USERS WHERE SEC$USER_NAME = '" +
                                    login + "'")["N"]
                  .AsInteger(),
              0);
    admin->ExecuteSql("CREATE USER " + login + " PASSWORD 'antiga'");
    TUserCreation::SyncPassword(p);
    EXPECT_NO_THROW(TDatabase::Create(p)->Connect());
    TConnectionParams old = p;
    old.Password = "antiga";
    try {
        TDatabase::Create(old)->Connect();
        ADD_FAILURE() << "the former password still attaches";
    } catch (const TDatabaseError& e) {
        EXPECT_TRUE(e.IsLoginRefused()) << e.what();
    }
    TUserCreation::SetHooks({});
    dropUser();
}

// A user's first requests come at once (the front-end opens several): every one connects,
// and the user is created once.
TEST_P(ConnectionDb, FirstLoginsOfOneUserAtOnceAllConnect) {
    if (GetParam() == TEngine::Embedded)
        GTEST_SKIP() << "o motor embutido não autentica usuários";
    auto admin = Open();
    const std::string login =
        "S" + std::to_string(Settings().SystemCode) + "P" + std::to_string(::getpid());
    auto dropUser = [&] {
        try {
            admin->ExecuteSql("DROP USER " + login);
        } catch (const TDatabaseError&) {
        }
    };
    dropUser();
    std::atomic<int> recorded{0};
    TUserCreation::SetHooks({[&](const TConnectionParams& P) -> std::optional<TConnectionParams> {
                                 TConnectionParams a = Db().Params();
                                 a.Database = P.Database;
                                 return a;
                             },
                             [&](const TConnectionParams&) { ++recorded; }});
    TConnectionParams p = Db().Params();
    p.UserName = login;
    p.Password = "primeira";
    p.Role = "SUBADMIN";
    constexpr int kRequests = 4;
    std::latch start(kRequests);
    std::atomic<int> connected{0};
    std::vector<std::thread> requests;
    for (int i = 0; i < kRequests; ++i)
        requests.emplace_back([&] {
            start.arrive_and_wait();
            try {
                TDatabase::Create(p)->Connect();
                ++connected;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
    for (auto& request : requests) request.join();
    EXPECT_EQ(connected, kRequests);
    EXPECT_EQ(recorded, 1);
    TUserCreation::SetHooks({});
    dropUser();
}

TEST_P(ConnectionDb, TwoProcessesShareTheEmbeddedDatabase) {
    if (GetParam() == TEngine::Server)
        GTEST_SKIP() << "o servidor já atende a vários processos";
    auto c = Open();
    c->ExecuteSql("CREATE TABLE SHARED_T (ID INTEGER, QUEM VARCHAR(10))");
    c->ExecuteSql("INSERT INTO SHARED_T VALUES (1, 'pai')");
    // The parent keeps its attachment while the child opens the same file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("TORVANE_TEST_CHILD_DB", Db().Params().Database.c_str(), 1);
        const char* args[] = {"unit_tests",
                              "--gtest_filter=ConnectionChildProcess.OpensSharedDatabase", nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(args));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(c->GetValueFromSql("SELECT QUEM FROM SHARED_T WHERE ID = 2")["QUEM"],
              TFieldValue("filho"));
}

INSTANTIATE_TEST_SUITE_P(Connection, ConnectionDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

// The child of TwoProcessesShareTheEmbeddedDatabase (skipped when run on its own).
TEST(ConnectionChildProcess, OpensSharedDatabase) {
    const std::string file = test_database::Env("TORVANE_TEST_CHILD_DB");
    if (file.empty())
        GTEST_SKIP() << "only as the child of another test";
    test_database::PrepareEnvironment();
    TConnectionParams p;
    p.UserName = "SYSDBA";
    p.charSet = "ISO8859_1";
    p.Protocol = TProtocolConnection::pcLocal;
    p.Database = file;
    auto c = TDatabase::Create(p);
    c->Connect();
    EXPECT_EQ(c->GetValueFromSql("SELECT QUEM FROM SHARED_T WHERE ID = 1")["QUEM"],
              TFieldValue("pai"));
    c->ExecuteSql("INSERT INTO SHARED_T VALUES (?, ?)", {2, "filho"});
}

TEST(ConnectionEnvironment, OwnRootInSuperClassic) {
    test_database::PrepareEnvironment();
    const auto root = TFirebirdEnvironment::Root();
    if (root.empty())
        GTEST_SKIP() << "FIREBIRD was set outside the tests";
    namespace fs = std::filesystem;
    std::ifstream conf(root / "firebird.conf");
    std::string text((std::istreambuf_iterator<char>(conf)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, TFirebirdEnvironment::ConfText());
    EXPECT_NE(text.find("ServerMode = SuperClassic"), std::string::npos);
    EXPECT_NE(text.find("Providers = Remote, Engine12, Loopback"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(root / "plugins"));
    EXPECT_TRUE(fs::is_symlink(root / "firebird.msg"));
    EXPECT_TRUE(fs::is_regular_file(root / "intl" / "libfbintl.so"));
    EXPECT_FALSE(fs::is_symlink(root / "intl" / "libfbintl.so"));
    EXPECT_EQ(std::string(std::getenv("FIREBIRD")), root.string());
}

}  // namespace connection_tests
