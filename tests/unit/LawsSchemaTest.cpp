#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database made when the authorising laws were keyed by exercise and law number: the schema
// gives its rows an ID, moves the key to it, lets the exercise column stay empty and makes the
// law, year and decree kind unique.
namespace laws_schema_tests {

class LawsSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(LawsSchemaTest, AnOldDatabaseKeepsItsLawsUnderTheNewKeys) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "laws");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    db->ExecuteSql(
        "CREATE TABLE CON_LEIS_AUTORIZATIVAS (EXE_ANO INTEGER NOT NULL, LEI_NLEI VARCHAR(20)"
        " NOT NULL, LEI_ANO INTEGER, LEI_TIPO_DECRETO INTEGER, LEI_DATA DATE, SEQ_ARQUIVO INTEGER,"
        " CONSTRAINT PK_CON_LEIS_AUTORIZATIVAS PRIMARY KEY (EXE_ANO, LEI_NLEI))");
    db->ExecuteSql(
        "INSERT INTO CON_LEIS_AUTORIZATIVAS (EXE_ANO, LEI_NLEI, LEI_ANO,"
        " LEI_TIPO_DECRETO, SEQ_ARQUIVO) VALUES (2023, '10', 2023, 1, 4)");
    db->ExecuteSql(
        "INSERT INTO CON_LEIS_AUTORIZATIVAS (EXE_ANO, LEI_NLEI, LEI_ANO,"
        " LEI_TIPO_DECRETO, SEQ_ARQUIVO) VALUES (2024, '10', 2024, 1, 5)");

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsInteger();
    };
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM CON_LEIS_AUTORIZATIVAS WHERE ID > 0"), 2);
    EXPECT_EQ(value("SELECT SEQ_ARQUIVO V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_ANO = 2024"), 5);
    const auto keyOn = [&](const std::string& AType) {
        return db
            ->GetValueFromSql(
                "SELECT LIST(K.F, ',') V FROM (SELECT TRIM(S.RDB$FIELD_NAME) F"
                " FROM RDB$RELATION_CONSTRAINTS C"
                " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                " WHERE C.RDB$RELATION_NAME = 'CON_LEIS_AUTORIZATIVAS'"
                " AND C.RDB$CONSTRAINT_TYPE = '" +
                AType + "' ORDER BY S.RDB$FIELD_POSITION) K")
            .at("V")
            .AsString();
    };
    EXPECT_EQ(keyOn("PRIMARY KEY"), "ID");
    EXPECT_EQ(keyOn("UNIQUE"), "LEI_NLEI,LEI_ANO,LEI_TIPO_DECRETO");

    // The saves no longer write the exercise; a new clause is numbered past the old rows, and a
    // second row of the same law, year and kind is refused.
    db->ExecuteSql(
        "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO)"
        " VALUES (10, 2024, 2)");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM CON_LEIS_AUTORIZATIVAS"), 3);
    EXPECT_THROW(db->ExecuteSql("INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO,"
                                " LEI_TIPO_DECRETO) VALUES (10, 2024, 2)"),
                 TDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Engines, LawsSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace laws_schema_tests
