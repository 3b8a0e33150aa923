#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database made when the organs and the projects were keyed by their code alone (one
// numbering for every exercise) and the plan's actions had no code: the schema gives its rows
// an ID, moves the key to it, makes the code unique within exercise (and entity) and lets new
// rows be numbered by the database.
namespace budget_programs_schema_tests {

class BudgetProgramsSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(BudgetProgramsSchemaTest, AnOldDatabaseKeepsItsRowsUnderTheNewKeys) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "budget-programs");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    for (const char* sql : {
             "CREATE TABLE TBO_ORGAO (ORG_CODIGO INTEGER NOT NULL, EXE_ANO INTEGER,"
             " ENT_CODIGO INTEGER, ORG_ORGAO VARCHAR(10), ORG_UNIDADE VARCHAR(10),"
             " ORG_DESCRICAO VARCHAR(250), CONSTRAINT PK_TBO_ORGAO PRIMARY KEY (ORG_CODIGO))",
             "CREATE TABLE TBO_PROJAT (PRJ_CODIGO INTEGER NOT NULL, EXE_ANO INTEGER,"
             " ENT_CODIGO INTEGER, PRJ_PROJAT VARCHAR(10), PRJ_DESCRICAO VARCHAR(250),"
             " CONSTRAINT PK_TBO_PROJAT PRIMARY KEY (PRJ_CODIGO))",
             "CREATE TABLE PPA_ACOES (ID INTEGER NOT NULL, EXE_ANO INTEGER, ENT_CODIGO INTEGER,"
             " PRO_CODIGO INTEGER, ORG_ORGAO VARCHAR(10), ORG_UNIDADE VARCHAR(10),"
             " FUN_CODIGO INTEGER, SUB_CODIGO INTEGER, PRJ_CODIGO INTEGER,"
             " CONSTRAINT PK_PPA_ACOES PRIMARY KEY (ID))",
         })
        db->ExecuteSql(sql);
    for (const char* sql : {
             "INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE)"
             " VALUES (1, 2023, 1, '02', '000')",
             "INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE)"
             " VALUES (2, 2024, 1, '02', '001')",
             "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, ENT_CODIGO, PRJ_PROJAT)"
             " VALUES (7, 2024, 1, '2001')",
             "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE)"
             " VALUES (3, 2024, 1, '02', '001')",
         })
        db->ExecuteSql(sql);

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsInteger();
    };
    // Every old row has an ID of its own.
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM TBO_ORGAO WHERE ID > 0"), 2);
    EXPECT_EQ(value("SELECT COUNT(*) V FROM TBO_PROJAT WHERE ID > 0 AND PRJ_CODIGO = 7"), 1);
    // The keys: ID, and the code unique within exercise and entity (exercise for projects).
    const auto keyOn = [&](const std::string& ATable, const std::string& AType) {
        return db
            ->GetValueFromSql(
                "SELECT LIST(K.F, ',') V FROM (SELECT TRIM(S.RDB$FIELD_NAME) F"
                " FROM RDB$RELATION_CONSTRAINTS C"
                " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                " WHERE C.RDB$RELATION_NAME = '" +
                ATable + "' AND C.RDB$CONSTRAINT_TYPE = '" + AType +
                "' ORDER BY S.RDB$FIELD_POSITION) K")
            .at("V")
            .AsString();
    };
    EXPECT_EQ(keyOn("TBO_ORGAO", "PRIMARY KEY"), "ID");
    EXPECT_EQ(keyOn("TBO_PROJAT", "PRIMARY KEY"), "ID");
    EXPECT_EQ(keyOn("TBO_ORGAO", "UNIQUE"), "ORG_CODIGO,EXE_ANO,ENT_CODIGO");
    EXPECT_EQ(keyOn("TBO_PROJAT", "UNIQUE"), "PRJ_CODIGO,EXE_ANO");

    // Code 1 may now be taken in another exercise; an insert without ID is numbered past the
    // old rows, and the plan's next action past the ID an old row holds.
    db->ExecuteSql(
        "INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE)"
        " VALUES (1, 2024, 1, '03', '000')");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM TBO_ORGAO"), 3);
    EXPECT_THROW(db->ExecuteSql("INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO)"
                                " VALUES (1, 2024, 1)"),
                 TDatabaseError);
    db->ExecuteSql("INSERT INTO PPA_ACOES (EXE_ANO, ENT_CODIGO) VALUES (2024, 1)");
    db->ExecuteSql("INSERT INTO PPA_ACOES (EXE_ANO, ENT_CODIGO) VALUES (2024, 1)");
    db->ExecuteSql("INSERT INTO PPA_ACOES (EXE_ANO, ENT_CODIGO) VALUES (2024, 1)");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM PPA_ACOES"), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, BudgetProgramsSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace budget_programs_schema_tests
