#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database made when a lot was keyed by its code, system, exercise and type (no ID, no
// entity): the schema numbers its lots, moves the key to ID and lets another entity take the
// same code.
namespace lots_schema_tests {

class LotsSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(LotsSchemaTest, AnOldDatabaseKeepsItsLotsUnderTheNewKey) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "lots-schema");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    db->ExecuteSql(
        "CREATE TABLE IPC_LOTE (CDLOTE INTEGER NOT NULL, ANO INTEGER NOT NULL,"
        " IDSISTEMA INTEGER NOT NULL, TPLOTE INTEGER NOT NULL,"
        " CONSTRAINT PK_IPC_LOTE PRIMARY KEY (CDLOTE, ANO, IDSISTEMA, TPLOTE))");
    db->ExecuteSql("INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE) VALUES (7, 2024, 3, 1)");
    db->ExecuteSql("INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE) VALUES (8, 2024, 3, 1)");

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsInteger();
    };
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM IPC_LOTE WHERE ID > 0"), 2);
    EXPECT_EQ(db->GetValueFromSql("SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') V"
                                  " FROM RDB$RELATION_CONSTRAINTS C"
                                  " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                                  " WHERE C.RDB$RELATION_NAME = 'IPC_LOTE'"
                                  " AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
                  .at("V")
                  .AsString(),
              "ID");
    // Another entity takes lot 7; the same lot of one entity twice is refused by its key.
    db->ExecuteSql("UPDATE IPC_LOTE SET ENT_CODIGO = 1");
    db->ExecuteSql("INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE, ENT_CODIGO)"
                   " VALUES (7, 2024, 3, 1, 2)");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM IPC_LOTE"), 3);
    EXPECT_THROW(db->ExecuteSql("INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE, ENT_CODIGO)"
                                " VALUES (7, 2024, 3, 1, 2)"),
                 TDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Engines, LotsSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace lots_schema_tests
