// New numbers taken as the greatest plus one while other transactions number the same table:
// the second save waits for the first instead of trying its number, so no insert fails on
// the key, and each keeps a number of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/Numbering.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace numbering_tests {

using test_database::TEngine;

class NumberingDb : public test_database::TSchemaDatabaseTest {
protected:
    // One insert of CON_TIPO_DESPESA through the numbering; the number it stored and the
    // attempts it needed.
    static int Insert(IConnection& AConnection, int& AAttempts) {
        AAttempts = 0;
        return TNumbering::InsertWithNextNumber(
            AConnection, "CON_TIPO_DESPESA", "TDES_CODIGO", [&](int ANumber) {
                ++AAttempts;
                AConnection.ExecuteSql(
                    "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (?, 'x')",
                    {TFieldValue(ANumber)});
            });
    }
};

TEST_P(NumberingDb, ASecondSaveWaitsForTheFirstAndTakesTheNextNumber) {
    auto first = FDb->Connect();
    auto second = FDb->Connect();
    ASSERT_TRUE(first->Starttransaction());
    int attempts = 0;
    EXPECT_EQ(Insert(*first, attempts), 1);

    std::atomic<bool> done{false};
    int secondNumber = 0, secondAttempts = 0;
    std::thread racing([&] {
        second->Starttransaction();
        secondNumber = Insert(*second, secondAttempts);
        second->CommitTransaction();
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(done) << "the second save did not wait for the first";
    ASSERT_TRUE(first->CommitTransaction());
    racing.join();
    EXPECT_EQ(secondNumber, 2);
    EXPECT_EQ(secondAttempts, 1) << "the second save tried a number that was taken";
    EXPECT_EQ(Db().GetValueFromSql("SELECT COUNT(*) AS N FROM CON_TIPO_DESPESA")["N"].AsInteger(),
              2);
}

INSTANTIATE_TEST_SUITE_P(Numbering, NumberingDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace numbering_tests
