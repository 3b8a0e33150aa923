#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database made when the regeneration queue had no ID and kept its TIPO as an integer: the
// schema gives the old rows an ID and TIPO becomes text, and applying it again changes nothing.
namespace book_queue_schema_tests {

class BookQueueSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(BookQueueSchemaTest, AnOldQueueTakesTextConditionsAndItsRowsGetIds) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "book-queue-schema");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    db->ExecuteSql(
        "CREATE TABLE CON_NCLISTA_GERACAO (EXE_ANO INTEGER, ENT_CODIGO INTEGER,"
        " ID_TABELA INTEGER, FILTRO VARCHAR(500), DATA DATE, FEITO VARCHAR(1),"
        " LIVROS VARCHAR(100), TIPO INTEGER, USUARIO INTEGER, MES INTEGER)");
    db->ExecuteSql(
        "INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, TIPO, MES)"
        " VALUES (2024, 1, 7, 'a.id = 1', 3, 2)");

    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsString();
    };
    const auto format = [&] {
        return value("SELECT MAX(F.RDB$FORMAT) V FROM RDB$FORMATS F JOIN RDB$RELATIONS R"
                     " ON (R.RDB$RELATION_ID = F.RDB$RELATION_ID)"
                     " WHERE R.RDB$RELATION_NAME = 'CON_NCLISTA_GERACAO'");
    };
    TSchemaUpdater::Apply(*db);
    const std::string afterFirst = format();
    TSchemaUpdater::Apply(*db);
    // The type changed once: a later application leaves the table's format alone.
    EXPECT_EQ(format(), afterFirst);

    EXPECT_EQ(value("SELECT COUNT(*) V FROM CON_NCLISTA_GERACAO WHERE ID > 0"), "1");
    EXPECT_EQ(value("SELECT TRIM(TIPO) V FROM CON_NCLISTA_GERACAO"), "3");
    db->ExecuteSql(
        "INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, TIPO, MES)"
        " VALUES (2024, 1, 3, 'a.id = 2', 'INICIO', 0)");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM CON_NCLISTA_GERACAO"), "2");
}

INSTANTIATE_TEST_SUITE_P(Engines, BookQueueSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace book_queue_schema_tests
