// A balance held by one save: a second save of the same balance waits until the first ended,
// then holds the row as the first left it, on both engines.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "framework/BalanceLock.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace balance_lock_tests {

using test_database::TEngine;

// A small table of the schema stands for the row that owns a balance; its description is the
// balance the saves read and spend.
const TBalanceOwner kOwner{"CON_TIPO_DESPESA", {"TDES_CODIGO"}};

class BalanceLockDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        Db().ExecuteSql("INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, '900')");
        Db().ExecuteSql("INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (2, '50')");
    }

    static int Balance(IConnection& AConnection, int AOwner) {
        return std::stoi(AConnection
                             .GetValueFromSql("SELECT TDES_DESCRICAO AS B FROM CON_TIPO_DESPESA "
                                              "WHERE TDES_CODIGO = " +
                                              std::to_string(AOwner))["B"]
                             .AsString());
    }
    static void Spend(IConnection& AConnection, int AOwner, int AAmount) {
        AConnection.ExecuteSql("UPDATE CON_TIPO_DESPESA SET TDES_DESCRICAO = ? WHERE TDES_CODIGO = ?",
                               {TFieldValue(std::to_string(Balance(AConnection, AOwner) - AAmount)),
                                TFieldValue(AOwner)});
    }
};

TEST_P(BalanceLockDb, ASecondSaveWaitsAndReadsWhatTheFirstLeft) {
    auto first = FDb->Connect();
    auto second = FDb->Connect();
    TBalanceLock::StartHolding(*first, kOwner, {TFieldValue(1)});
    EXPECT_EQ(Balance(*first, 1), 900);

    std::atomic<bool> held{false};
    int seen = 0;
    std::thread racing([&] {
        TBalanceLock::StartHolding(*second, kOwner, {TFieldValue(1)});
        held = true;
        seen = Balance(*second, 1);
        if (seen >= 600)
            Spend(*second, 1, 600);
        second->CommitTransaction();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_FALSE(held) << "the second save held the balance while the first held it";

    // Another balance is free meanwhile.
    auto third = FDb->Connect();
    TBalanceLock::StartHolding(*third, kOwner, {TFieldValue(2)});
    third->CommitTransaction();

    Spend(*first, 1, 600);
    ASSERT_TRUE(first->CommitTransaction());
    racing.join();
    EXPECT_EQ(seen, 300) << "the second save read the balance from before the first spent it";
    EXPECT_EQ(Balance(Db(), 1), 300);
}

TEST_P(BalanceLockDb, RefusesOutsideATransactionAndAnIncompleteKey) {
    EXPECT_THROW(TBalanceLock::Hold(Db(), kOwner, {TFieldValue(1)}), std::logic_error);
    ASSERT_TRUE(Db().Starttransaction());
    EXPECT_THROW(TBalanceLock::Hold(Db(), kOwner, {}), std::logic_error);
    // A key that matches no row holds nothing and is no failure: the save's checks refuse it.
    EXPECT_NO_THROW(TBalanceLock::Hold(Db(), kOwner, {TFieldValue(99)}));
    Db().RollBackTransaction();
}

INSTANTIATE_TEST_SUITE_P(BalanceLock, BalanceLockDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace balance_lock_tests
