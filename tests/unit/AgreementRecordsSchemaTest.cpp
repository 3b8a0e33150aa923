#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database made when an agreement's publications were keyed by their number alone (one
// publication 1 in the whole database) and whose amendments repeat a key: the schema gives the
// publications an ID, moves the key to it and makes the number unique within the agreement; the
// amendments keep their rows, without the unique key their rows would break.
namespace agreement_records_schema_tests {

class AgreementRecordsSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(AgreementRecordsSchemaTest, AnOldDatabaseKeepsItsRowsUnderTheNewKeys) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "agreement-records");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    for (const char* sql : {
             "CREATE TABLE CON_CONVENIO_PUBLICACAO (ID_CONVENIO_PUBLICACAO INTEGER NOT NULL,"
             " CONV_NUMERO INTEGER, CONV_ANO INTEGER,"
             " CONSTRAINT PK_CON_CONVENIO_PUBLICACAO PRIMARY KEY (ID_CONVENIO_PUBLICACAO))",
             "CREATE TABLE CON_CONVENIO_ADITIVO (ID INTEGER NOT NULL, CONV_NUMERO INTEGER,"
             " EXE_CONVENIO INTEGER, NUM_ADITIVO INTEGER, EXE_ADITIVO INTEGER,"
             " CONSTRAINT PK_CON_CONVENIO_ADITIVO PRIMARY KEY (ID))",
         })
        db->ExecuteSql(sql);
    for (const char* sql : {
             "INSERT INTO CON_CONVENIO_PUBLICACAO VALUES (1, 5, 2023)",
             "INSERT INTO CON_CONVENIO_PUBLICACAO VALUES (2, 5, 2023)",
             "INSERT INTO CON_CONVENIO_ADITIVO VALUES (1, 5, 2023, 1, 2023)",
             "INSERT INTO CON_CONVENIO_ADITIVO VALUES (2, 5, 2023, 1, 2023)",
         })
        db->ExecuteSql(sql);

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsInteger();
    };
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
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM CON_CONVENIO_PUBLICACAO WHERE ID > 0"), 2);
    EXPECT_EQ(keyOn("CON_CONVENIO_PUBLICACAO", "PRIMARY KEY"), "ID");
    EXPECT_EQ(keyOn("CON_CONVENIO_PUBLICACAO", "UNIQUE"), "ID_CONVENIO_PUBLICACAO,CONV_NUMERO,CONV_ANO");
    EXPECT_EQ(keyOn("CON_CONVENIO_ADITIVO", "UNIQUE"), "");
    EXPECT_EQ(value("SELECT COUNT(*) V FROM CON_CONVENIO_ADITIVO"), 2);

    // Publication 1 of another agreement is a row of its own, numbered past the old ones; the
    // same number in the same agreement is refused.
    db->ExecuteSql("INSERT INTO CON_CONVENIO_PUBLICACAO (ID_CONVENIO_PUBLICACAO, CONV_NUMERO,"
                   " CONV_ANO) VALUES (1, 6, 2023)");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM CON_CONVENIO_PUBLICACAO"), 3);
    EXPECT_THROW(db->ExecuteSql("INSERT INTO CON_CONVENIO_PUBLICACAO (ID_CONVENIO_PUBLICACAO,"
                                " CONV_NUMERO, CONV_ANO) VALUES (2, 5, 2023)"),
                 TDatabaseError);
    db->ExecuteSql("INSERT INTO CON_CONVENIO_ADITIVO (CONV_NUMERO, NUM_ADITIVO) VALUES (5, 2)");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ID) V FROM CON_CONVENIO_ADITIVO"), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, AgreementRecordsSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace agreement_records_schema_tests
