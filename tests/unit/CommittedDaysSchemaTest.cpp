#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database whose commitments and annulments were written before the appropriations' days were
// kept (both tables empty): the schema sums its days from the documents once; a second run, and
// a run on a database that kept its days, leave them as they are, and the triggers go on from
// there.
namespace committed_days_schema_tests {

class CommittedDaysSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(CommittedDaysSchemaTest, ADatabaseFromBeforeGetsItsDaysOnceFromItsDocuments) {
    // The schema as a new database takes it (a copy of the schema's template).
    auto database = test_database::TTestDatabase::CreateWithSchema(GetParam(), "committed-days");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    const auto text = [&](const std::string& ASql) {
        const TFieldValue value =
            db->GetValueFromSql("SELECT CAST(T.V AS VARCHAR(400)) V FROM (" + ASql + ") T (V)")
                .at("V");
        return value.IsNull() ? std::string("null") : value.AsString();
    };
    // Two appropriations, commitments on two days (one of no appropriation, one undated) and
    // annulments, one of them of a commitment that is not stored.
    const char* commitment =
        "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO,"
        " EMP_DATA, EMP_VALOR) VALUES (?, ?, 2024, 1, ?, ?, ?)";
    db->ExecuteSql(commitment, {TFieldValue(9001), TFieldValue(1), TFieldValue(7),
                                TFieldValue(std::string("2024-03-01")), TFieldValue(1000.10)});
    db->ExecuteSql(commitment, {TFieldValue(9002), TFieldValue(2), TFieldValue(7),
                                TFieldValue(std::string("2024-03-01")), TFieldValue(200)});
    db->ExecuteSql(commitment, {TFieldValue(9003), TFieldValue(3), TFieldValue(8),
                                TFieldValue(std::string("2024-04-02")), TFieldValue(50)});
    db->ExecuteSql(commitment, {TFieldValue(9004), TFieldValue(4), TFieldValue(),
                                TFieldValue(std::string("2024-04-02")), TFieldValue(70)});
    db->ExecuteSql(commitment, {TFieldValue(9005), TFieldValue(5), TFieldValue(8), TFieldValue(),
                                TFieldValue(30)});
    const char* annulment =
        "INSERT INTO CON_EMPENHO_ANULACAO (ID, ANU_CODIGO, ID_EMPENHO, EXE_ANO, ENT_CODIGO,"
        " ANU_DATA, ANU_VALOR) VALUES (?, ?, ?, 2024, 1, ?, ?)";
    db->ExecuteSql(annulment, {TFieldValue(9101), TFieldValue(1), TFieldValue(9001),
                               TFieldValue(std::string("2024-05-03")), TFieldValue(0.10)});
    db->ExecuteSql(annulment, {TFieldValue(9102), TFieldValue(2), TFieldValue(9003),
                               TFieldValue(std::string("2024-04-02")), TFieldValue(20)});
    db->ExecuteSql(annulment, {TFieldValue(9103), TFieldValue(3), TFieldValue(9999),
                               TFieldValue(std::string("2024-05-03")), TFieldValue(5)});
    const std::string days =
        "SELECT LIST(DES_CODREDUZIDO || ' ' || DIA || ' ' || V, '; ') FROM (SELECT"
        " DES_CODREDUZIDO, DIA, SUM(VALOR) V FROM (SELECT DES_CODREDUZIDO, DIA, VALOR FROM"
        " TORVANE_DOTACAO_EMPENHADO UNION ALL SELECT DES_CODREDUZIDO, DIA, VALOR FROM"
        " TORVANE_DOTACAO_EMPENHADO_MOV) GROUP BY 1, 2 HAVING SUM(VALOR) <> 0 ORDER BY 1, 2)";
    const std::string expected = "7 2024-03-01 1200.10; 7 2024-05-03 -0.10; 8 2024-04-02 30.00";
    ASSERT_EQ(text(days), expected);

    // As a database from before these tables: nothing kept.
    db->ExecuteSql("DELETE FROM TORVANE_DOTACAO_EMPENHADO_MOV");
    db->ExecuteSql("DELETE FROM TORVANE_DOTACAO_EMPENHADO");
    TSchemaUpdater::Apply(*db);
    EXPECT_EQ(text(days), expected);
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_DOTACAO_EMPENHADO_MOV"), "0");
    // A second run adds nothing; the triggers keep the days from then on.
    TSchemaUpdater::Apply(*db);
    EXPECT_EQ(text(days), expected);
    db->ExecuteSql(annulment, {TFieldValue(9104), TFieldValue(4), TFieldValue(9002),
                               TFieldValue(std::string("2024-05-03")), TFieldValue(200)});
    EXPECT_EQ(text(days), "7 2024-03-01 1200.10; 7 2024-05-03 -200.10; 8 2024-04-02 30.00");
    // Adding the moves into the days keeps the sums and empties the moves of the appropriation.
    db->ExecuteSql("EXECUTE PROCEDURE TORVANE_DOTACAO_EMPENHADO_JUNTA(2024, 1, 7)");
    EXPECT_EQ(text(days), "7 2024-03-01 1200.10; 7 2024-05-03 -200.10; 8 2024-04-02 30.00");
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_DOTACAO_EMPENHADO_MOV WHERE DES_CODREDUZIDO = 7"),
              "0");
}

INSTANTIATE_TEST_SUITE_P(Engines, CommittedDaysSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace committed_days_schema_tests
