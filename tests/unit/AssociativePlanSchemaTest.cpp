#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database whose associative plan has only its first three columns and no ID: the schema
// gives every old row an ID of its own, keeps IDs unique and numbers new rows past the old ones.
namespace associative_plan_schema_tests {

class AssociativePlanSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(AssociativePlanSchemaTest, OldRowsGetIdsAndNewRowsAreNumberedPastThem) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "associative-plan");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    db->ExecuteSql("CREATE TABLE PLANO_CONTAS_ASSOCIATIVA (ANO_REFERENCIA INTEGER,"
                   " ORCAMENTARIA VARCHAR(20), RECONHECIDA_LIQUIDACAO VARCHAR(1))");
    for (const char* budget : {"3.1.9.0.11", "3.3.9.0.30", "3.3.9.0.39"})
        db->ExecuteSql("INSERT INTO PLANO_CONTAS_ASSOCIATIVA (ANO_REFERENCIA, ORCAMENTARIA,"
                       " RECONHECIDA_LIQUIDACAO) VALUES (2024, ?, 'S')",
                       {budget});

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsInteger();
    };
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM PLANO_CONTAS_ASSOCIATIVA WHERE ID > 0"), 3);
    db->ExecuteSql("INSERT INTO PLANO_CONTAS_ASSOCIATIVA (ANO_REFERENCIA, ORCAMENTARIA, DEBITO,"
                   " CREDITO) VALUES (2024, '3.3.9.0.36', '3.3.1.1.1', '2.1.3.1.1')");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM PLANO_CONTAS_ASSOCIATIVA WHERE ID > 0"), 4);
    const int64_t taken = value("SELECT MIN(ID) V FROM PLANO_CONTAS_ASSOCIATIVA");
    EXPECT_THROW(db->ExecuteSql("INSERT INTO PLANO_CONTAS_ASSOCIATIVA (ID, ORCAMENTARIA)"
                                " VALUES (?, '3.3.9.0.37')",
                                {TFieldValue(taken)}),
                 TDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Engines, AssociativePlanSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace associative_plan_schema_tests
