#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database made when the accounting months had no ID and the book-generation registry kept a
// 20-character month-status marker: the schema numbers the old months, numbers new ones by
// itself and takes the 36-character marker in the registry.
namespace periods_schema_tests {

class PeriodsSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(PeriodsSchemaTest, OldMonthsTakeIdsAndTheRegistryTheWholeMarker) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "periods");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    for (const char* sql : {
             "CREATE TABLE CON_COMPETENCIA (EXE_ANO INTEGER NOT NULL, ENT_CODIGO INTEGER NOT NULL,"
             " COM_CODIGO INTEGER NOT NULL, COM_STATUS INTEGER, PROTOCOLO VARCHAR(50),"
             " CONSTRAINT PK_CON_COMPETENCIA PRIMARY KEY (EXE_ANO, ENT_CODIGO, COM_CODIGO))",
             "CREATE TABLE CON_NCGERACAO_LIVROS (EXE_ANO INTEGER NOT NULL, ENT_CODIGO INTEGER NOT"
             " NULL, MES INTEGER NOT NULL, STATUS_MES VARCHAR(20),"
             " CONSTRAINT PK_CON_NCGERACAO_LIVROS PRIMARY KEY (EXE_ANO, ENT_CODIGO, MES))",
             "INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS) VALUES"
             " (2024, 1, 1, 2)",
             "INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS) VALUES"
             " (2024, 1, 2, 0)",
         })
        db->ExecuteSql(sql);

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsInteger();
    };
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM CON_COMPETENCIA WHERE ID > 0"), 2);
    db->ExecuteSql("INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO) VALUES"
                   " (2024, 1, 3)");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM CON_COMPETENCIA WHERE ID > 0"), 3);
    const std::string marker = "0" + std::string(32, 'A') + "030";
    db->ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, STATUS_MES)"
                   " VALUES (2024, 1, 3, ?)",
                   {marker});
    EXPECT_EQ(db->GetValueFromSql("SELECT STATUS_MES V FROM CON_NCGERACAO_LIVROS").at("V").AsString(),
              marker);
}

INSTANTIATE_TEST_SUITE_P(Engines, PeriodsSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace periods_schema_tests
