#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database that took the earlier R-4000 list, which read a table of payments put in by hand:
// the schema replaces the list with the computed one and drops that table, unless something of
// the customer's still reads it.
namespace reinf_r4000_schema_tests {

struct TCase {
    const char* Name;
    bool CustomerView;  // a view of the customer's reads the old table
    const char* TableLeft;
};

class ReinfR4000SchemaTest
    : public ::testing::TestWithParam<std::tuple<test_database::TEngine, TCase>> {};

TEST_P(ReinfR4000SchemaTest, TheOldTableOfPaymentsGoesOnceNothingReadsIt) {
    const auto& [engine, c] = GetParam();
    auto database = test_database::TTestDatabase::Create(engine, std::string("reinf-r4000-") +
                                                                     c.Name);
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    db->ExecuteSql("CREATE TABLE REINF_R4000_DADOS (ENT_CODIGO INTEGER, CRE_CODIGO INTEGER,"
                   " PAG_DATA DATE)");
    db->ExecuteSql("INSERT INTO REINF_R4000_DADOS VALUES (1, 7, '2024-03-10')");
    db->ExecuteSql("CREATE PROCEDURE SP_REINF_R4000_LIST (EXERCICIO INTEGER, DATA_INICIAL DATE,"
                   " DATA_FINAL DATE, MODO INTEGER, ENTIDADES VARCHAR(1000)) RETURNS"
                   " (CRE_CODIGO INTEGER) AS BEGIN FOR SELECT CRE_CODIGO FROM REINF_R4000_DADOS"
                   " INTO :CRE_CODIGO DO SUSPEND; END");
    if (c.CustomerView)
        db->ExecuteSql("CREATE VIEW V_PAGAMENTOS_REINF AS SELECT CRE_CODIGO FROM"
                       " REINF_R4000_DADOS");
    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsString();
    };

    TSchemaUpdater::Apply(*db);
    EXPECT_EQ(value("SELECT COUNT(*) V FROM RDB$RELATIONS"
                    " WHERE RDB$RELATION_NAME = 'REINF_R4000_DADOS'"),
              c.TableLeft);
    // The list computes its rows: the hand-entered payment is not among them.
    EXPECT_EQ(value("SELECT COUNT(*) V FROM SP_REINF_R4000_LIST(2024, '2024-03-01',"
                    " '2024-03-31', 0, '1')"),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) V FROM RDB$PROCEDURE_PARAMETERS WHERE"
                    " RDB$PROCEDURE_NAME = 'SP_REINF_R4000_LIST' AND RDB$PARAMETER_TYPE = 1"),
              "45");
}

const std::vector<TCase> kCases = {{"stand-in", false, "0"}, {"customer-view", true, "1"}};

INSTANTIATE_TEST_SUITE_P(
    Engines, ReinfR4000SchemaTest,
    ::testing::Combine(::testing::Values(test_database::TEngine::Embedded,
                                         test_database::TEngine::Server),
                       ::testing::ValuesIn(kCases)),
    [](const auto& info) {
        std::string name = std::string(test_database::EngineName(std::get<0>(info.param))) + "_" +
                           std::get<1>(info.param).Name;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

}  // namespace reinf_r4000_schema_tests
