#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/BankDays.hpp"
#include "support/TestDatabase.hpp"

// A database whose bank postings were written before their days were kept (both tables empty):
// the schema sums the days from the postings once; a second run, and a run on a database that
// kept its days, leave them as they are, and the trigger and the adding of the moves go on from
// there. Each step's balances by source are the postings' own, at the end of every day.
namespace bank_days_schema_tests {

class BankDaysSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(BankDaysSchemaTest, ADatabaseFromBeforeGetsItsDaysOnceAndKeepsThemAsPostingsChange) {
    // The schema as a new database takes it (a copy of the schema's template).
    auto database = test_database::TTestDatabase::CreateWithSchema(GetParam(), "bank-days");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    const auto text = [&](const std::string& ASql) {
        const TFieldValue value =
            db->GetValueFromSql("SELECT CAST(T.V AS VARCHAR(2000)) V FROM (" + ASql + ") T (V)")
                .at("V");
        return value.IsNull() ? std::string("null") : value.AsString();
    };
    const std::string balances =
        "SELECT LIST(COC_CODIGO || '/' || COALESCE(FONTE_IDUSO, '-') || '/'"
        " || COALESCE(FONTE_RECURSOS, '-') || ' ' || COALESCE(SALDO_INICIAL, 'none') || ' '"
        " || COALESCE(SALDO, 'null'), '; ') FROM TORVANE_SALDO_FONTE(2024, ',1,2,', NULL,"
        " '2024-12-31')";
    db->ExecuteSql(
        "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO, FONTE_IDUSO,"
        " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, SALDO_INICIAL) VALUES (8801, 2024, 1, 7, 1, '500',"
        " 0, 1000.00)");
    // The cases of postings: in and out of one source, several on one day, the cash account
    // (no account), a source left null, one of no value, one of no operation (out), one with
    // no date (no balance counts it), one of another entity, two that add up to nothing.
    struct TPosting {
        int Id;
        int Entity;
        TFieldValue Account;
        TFieldValue Use;
        TFieldValue Source;
        TFieldValue Day;
        TFieldValue Operation;
        TFieldValue Value;
    };
    const TFieldValue none;
    const auto s = [](const char* AText) { return TFieldValue(std::string(AText)); };
    const std::vector<TPosting> postings = {
        {9001, 1, TFieldValue(7), TFieldValue(1), s("500"), s("2024-03-01"), s("CD"), TFieldValue(300.10)},
        {9002, 1, TFieldValue(7), TFieldValue(1), s("500"), s("2024-03-01"), s("DB"), TFieldValue(0.10)},
        {9003, 1, TFieldValue(7), TFieldValue(1), s("500"), s("2024-04-02"), s("DB"), TFieldValue(50)},
        {9004, 1, none, TFieldValue(1), s("500"), s("2024-04-02"), s("CD"), TFieldValue(70)},
        {9005, 1, TFieldValue(7), none, none, s("2024-04-02"), s("CD"), TFieldValue(5)},
        {9006, 1, TFieldValue(8), TFieldValue(2), s("600"), s("2024-05-03"), s("CD"), none},
        {9007, 1, TFieldValue(7), TFieldValue(1), s("500"), s("2024-05-03"), none, TFieldValue(1)},
        {9008, 1, TFieldValue(7), TFieldValue(1), s("500"), none, s("CD"), TFieldValue(999)},
        {9009, 2, TFieldValue(9), TFieldValue(1), s("500"), s("2024-06-04"), s("CD"), TFieldValue(12.34)},
        {9010, 1, TFieldValue(9), TFieldValue(1), s("501"), s("2024-06-04"), s("CD"), TFieldValue(40)},
        {9011, 1, TFieldValue(9), TFieldValue(1), s("501"), s("2024-07-05"), s("DB"), TFieldValue(40)},
    };
    for (const TPosting& p : postings)
        db->ExecuteSql(
            "INSERT INTO CON_CC_LANCAMENTOS (ID, CCL_NLANC, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, CCL_DATA, CCL_OPERACAO, CCL_VALOR)"
            " VALUES (?, ?, 2024, ?, ?, ?, ?, 0, ?, ?, ?)",
            {TFieldValue(p.Id), TFieldValue(p.Id), TFieldValue(p.Entity), p.Account, p.Use,
             p.Source, p.Day, p.Operation, p.Value});
    const std::string expected =
        "0/1/500 0.00 70.00; 7/-/- 0.00 5.00; 7/1/500 1000.00 1249.00; 8/2/600 0.00 null;"
        " 9/1/501 0.00 0.00; 9/1/500 0.00 12.34";
    ASSERT_EQ(text(balances), expected);
    EXPECT_EQ(test_support::BankDaysDifference(*db), "");

    // As a database from before these tables: nothing kept.
    db->ExecuteSql("DELETE FROM TORVANE_SALDO_BANCO_MOV");
    db->ExecuteSql("DELETE FROM TORVANE_SALDO_BANCO_DIA");
    TSchemaUpdater::Apply(*db);
    EXPECT_EQ(text(balances), expected);
    EXPECT_EQ(test_support::BankDaysDifference(*db), "");
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_SALDO_BANCO_MOV"), "0");
    // A second run adds nothing; the trigger keeps the days from then on: a change of value,
    // of day, of account and of operation, a change the balances do not read, a delete.
    TSchemaUpdater::Apply(*db);
    EXPECT_EQ(text(balances), expected);
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_SALDO_BANCO_MOV"), "0");
    for (const char* change :
         {"UPDATE CON_CC_LANCAMENTOS SET CCL_VALOR = 300.20 WHERE ID = 9001",
          "UPDATE CON_CC_LANCAMENTOS SET CCL_DATA = '2024-08-01' WHERE ID = 9003",
          "UPDATE CON_CC_LANCAMENTOS SET COC_CODIGO = 8 WHERE ID = 9005",
          "UPDATE CON_CC_LANCAMENTOS SET CCL_OPERACAO = 'CD' WHERE ID = 9007",
          "UPDATE CON_CC_LANCAMENTOS SET CCL_HISTORICO = 'outro' WHERE ID = 9002",
          "DELETE FROM CON_CC_LANCAMENTOS WHERE ID = 9006",
          "UPDATE CON_CC_LANCAMENTOS SET CCL_DATA = '2024-09-01' WHERE ID = 9008"}) {
        db->ExecuteSql(change);
        EXPECT_EQ(test_support::BankDaysDifference(*db), "") << change;
    }
    const std::string changed =
        "0/1/500 0.00 70.00; 7/1/500 1000.00 2250.10; 8/-/- 0.00 5.00; 9/1/501 0.00 0.00;"
        " 9/1/500 0.00 12.34";
    EXPECT_EQ(text(balances), changed);
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_SALDO_BANCO_MOV"), "10");
    // Adding an account's moves into its days keeps the sums and empties its moves; a day left
    // with no posting goes.
    for (const int account : {7, 8}) {
        db->ExecuteSql("EXECUTE PROCEDURE TORVANE_SALDO_BANCO_JUNTA(?)", {TFieldValue(account)});
        EXPECT_EQ(text(balances), changed);
        EXPECT_EQ(test_support::BankDaysDifference(*db), "");
    }
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_SALDO_BANCO_MOV WHERE COC_CODIGO IN (7, 8)"), "0");
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_SALDO_BANCO_DIA WHERE QTD = 0"), "0");
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_SALDO_BANCO_DIA WHERE COC_CODIGO = 8"), "1");
    // A kept day a cent off is told apart from the postings, as is a day kept of no posting.
    db->ExecuteSql("UPDATE TORVANE_SALDO_BANCO_DIA SET VALOR = VALOR + 0.01 WHERE COC_CODIGO = 8");
    EXPECT_NE(test_support::BankDaysDifference(*db), "");
    db->ExecuteSql("UPDATE TORVANE_SALDO_BANCO_DIA SET VALOR = VALOR - 0.01 WHERE COC_CODIGO = 8");
    db->ExecuteSql(
        "INSERT INTO TORVANE_SALDO_BANCO_MOV (EXE_ANO, ENT_CODIGO, COC_CODIGO, DESDOBRAMENTO_FONTE,"
        " DIA, VALOR, QTD, QTD_VALOR) VALUES (2024, 1, 12, 0, '2024-02-01', 0, 1, 0)");
    EXPECT_NE(test_support::BankDaysDifference(*db), "");
}

INSTANTIATE_TEST_SUITE_P(Engines, BankDaysSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace bank_days_schema_tests
