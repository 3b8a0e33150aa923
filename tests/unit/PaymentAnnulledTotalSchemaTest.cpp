#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database made before a payment's annulled value was kept by its annulments: the schema
// fills the value of every payment that has annulments with their total, leaves a payment
// without any as it was, and from then on every annulment written or deleted keeps it.
namespace payment_annulled_total_schema_tests {

class PaymentAnnulledTotalSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(PaymentAnnulledTotalSchemaTest, AnOldDatabasesPaymentsTakeTheirAnnulmentsTotal) {
    auto database = test_database::TTestDatabase::Create(GetParam(), "payment-annulled-total");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    for (const char* sql : {
             "CREATE TABLE CON_PAGAMENTO (ID INTEGER NOT NULL, PAG_VALOR NUMERIC(15, 2),"
             " PAG_VALOR_ANULADO NUMERIC(15, 2), CONSTRAINT PK_CON_PAGAMENTO PRIMARY KEY (ID))",
             "CREATE TABLE CON_PAGAMENTO_ANUL (ID INTEGER NOT NULL, ID_PAGAMENTO INTEGER,"
             " PAG_VALOR_ANULADO NUMERIC(15, 2),"
             " CONSTRAINT PK_CON_PAGAMENTO_ANUL PRIMARY KEY (ID))",
         })
        db->ExecuteSql(sql);
    // Payment 1 annulled twice with nothing in its column; payment 2 with a value of its own and
    // no annulment; payment 3 already holding its annulment's total.
    for (const char* sql : {
             "INSERT INTO CON_PAGAMENTO VALUES (1, 100, NULL)",
             "INSERT INTO CON_PAGAMENTO VALUES (2, 100, 99)",
             "INSERT INTO CON_PAGAMENTO VALUES (3, 100, 10)",
             "INSERT INTO CON_PAGAMENTO_ANUL VALUES (11, 1, 30)",
             "INSERT INTO CON_PAGAMENTO_ANUL VALUES (12, 1, 20)",
             "INSERT INTO CON_PAGAMENTO_ANUL VALUES (13, 3, 10)",
         })
        db->ExecuteSql(sql);

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    const auto annulled = [&] {
        return db
            ->GetValueFromSql("SELECT LIST(ID || ':' || COALESCE(PAG_VALOR_ANULADO || '', 'null'),"
                              " ' ') V FROM (SELECT ID, PAG_VALOR_ANULADO FROM CON_PAGAMENTO"
                              " ORDER BY ID)")
            .at("V")
            .AsString();
    };
    EXPECT_EQ(annulled(), "1:50.00 2:99.00 3:10.00");

    // The annulments keep it from now on: a delete, a change of amount and a move to another
    // payment.
    db->ExecuteSql("DELETE FROM CON_PAGAMENTO_ANUL WHERE ID = 12");
    db->ExecuteSql("UPDATE CON_PAGAMENTO_ANUL SET PAG_VALOR_ANULADO = 25 WHERE ID = 13");
    EXPECT_EQ(annulled(), "1:30.00 2:99.00 3:25.00");
    db->ExecuteSql("UPDATE CON_PAGAMENTO_ANUL SET ID_PAGAMENTO = 2 WHERE ID = 11");
    EXPECT_EQ(annulled(), "1:0.00 2:30.00 3:25.00");
}

INSTANTIATE_TEST_SUITE_P(Engines, PaymentAnnulledTotalSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace payment_annulled_total_schema_tests
