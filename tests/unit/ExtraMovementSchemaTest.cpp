#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database whose extra-budget movement and DIRF procedures read tables of their own (rows a
// test or an import put there): the schema computes the procedures from the documents and
// drops those tables, the procedures that read them first, and a second run finds nothing left
// to drop.
namespace extra_movement_schema_tests {

class ExtraMovementSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(ExtraMovementSchemaTest, TheTablesTheOldProceduresReadGo) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "extra-movement");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    const char* tables[] = {"CON_SEL_MOV_EXTRA_DADOS", "CON_SEL_INTERF_DADOS",
                            "CON_SEL_MOV_EXTRA_ANALIT_DADOS", "CON_EXTRATO_DIRF_DADOS"};
    const char* procedures[] = {"CON_SEL_MOV_EXTRA", "CON_SEL_INTERF",
                                "CON_SEL_MOV_EXTRA_ANALITICO", "CON_EXTRATO_DIRF"};
    for (int i = 0; i < 4; ++i) {
        db->ExecuteSql(std::string("CREATE TABLE ") + tables[i] +
                       " (EXE_ANO INTEGER, SALDO NUMERIC(15, 2))");
        db->ExecuteSql(std::string("INSERT INTO ") + tables[i] + " VALUES (2024, 99)");
        db->ExecuteSql(std::string("CREATE PROCEDURE ") + procedures[i] +
                       " RETURNS (SALDO NUMERIC(15, 2)) AS BEGIN FOR SELECT SALDO FROM " +
                       tables[i] + " INTO :SALDO DO SUSPEND; END");
    }

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    for (const char* table : tables)
        EXPECT_EQ(db->GetValueFromSql(std::string("SELECT COUNT(*) V FROM RDB$RELATIONS"
                                                  " WHERE RDB$RELATION_NAME = '") +
                                      table + "'")
                      .at("V")
                      .AsInteger(),
                  0)
            << table;
    // The procedures answer from the documents: none yet, so no balance.
    EXPECT_EQ(db->GetValueFromSql("SELECT COUNT(*) V FROM CON_SEL_MOV_EXTRA(1, 2024, 1, 99999,"
                                  " '01/01/2024', '12/31/2024', 1, ',1,')")
                  .at("V")
                  .AsInteger(),
              0);
    EXPECT_EQ(db->GetValueFromSql("SELECT COUNT(*) V FROM CON_EXTRATO_DIRF(2024, 0, 99, 0,"
                                  " 999999, ',1,')")
                  .at("V")
                  .AsInteger(),
              0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ExtraMovementSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace extra_movement_schema_tests
