// A balance held by one save: a second save of the same balance waits until the first ended,
// then holds the row as the first left it, on both engines.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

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

// The turns of one row go one at a time, in the order they were asked for; another row's turn
// never waits for them.
TEST(BalanceTurn, OneRowsSavesTakeTurnsInOrderAndOtherRowsDoNotWait) {
    const std::vector<TFieldValue> row = {TFieldValue(1)};
    std::vector<int> order;
    std::mutex orderLock;
    std::atomic<bool> release{false};
    auto first = std::make_unique<TBalanceLock::TTurn>(kOwner, row);
    std::vector<std::thread> behind;
    for (int i = 1; i <= 3; ++i) {
        behind.emplace_back([&, i] {
            TBalanceLock::TTurn turn(kOwner, row);
            std::lock_guard guard(orderLock);
            order.push_back(i);
        });
        // Each asks after the one before it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    {
        TBalanceLock::TTurn other(kOwner, {TFieldValue(2)});  // would hang if it waited
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    {
        std::lock_guard guard(orderLock);
        EXPECT_TRUE(order.empty());
    }
    first->Leave();
    first->Leave();  // a second Leave gives nothing back again
    for (std::thread& t : behind) t.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    first.reset();
    TBalanceLock::TTurn again(kOwner, row);  // the row's line is empty again
}

// A line two wide lets two saves in together; the third comes in when either of them leaves,
// the second as well as the first, and the fourth only after the third, in the order they came.
TEST(BalanceTurn, AWideLineLetsItsFirstFewInTogether) {
    auto first = std::make_unique<TBalanceLock::TTurn>("wide line", 2);
    auto second = std::make_unique<TBalanceLock::TTurn>("wide line", 2);  // would hang if it waited
    std::atomic<int> entered{0};
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<std::thread> behind;
    std::atomic<bool> release{false};
    for (int i = 3; i <= 4; ++i) {
        behind.emplace_back([&, i] {
            TBalanceLock::TTurn turn("wide line", 2);
            {
                std::lock_guard guard(orderLock);
                order.push_back(i);
            }
            ++entered;
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(entered.load(), 0);
    second.reset();
    while (entered < 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(entered.load(), 1);  // the line is full again: the first and the third
    first.reset();
    while (entered < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    release = true;
    for (std::thread& t : behind) t.join();
    EXPECT_EQ(order, (std::vector<int>{3, 4}));
    EXPECT_THROW(TBalanceLock::TTurn("wide line", 0), std::logic_error);
}

// Each move of a long line wakes only the waiters it brings to the front: every one of them
// still gets its turn, as those before it leave one by one, never before all but the line's
// width of those that came before it entered.
TEST(BalanceTurn, ALongLineLetsEveryWaiterInInItsTurn) {
    constexpr int kWaiters = 8;
    for (const size_t width : {size_t{1}, size_t{3}}) {
        SCOPED_TRACE(width);
        const std::string line = "long line " + std::to_string(width);
        std::vector<std::unique_ptr<TBalanceLock::TTurn>> holders;
        for (size_t i = 0; i < width; ++i)
            holders.push_back(std::make_unique<TBalanceLock::TTurn>(line, width));
        std::mutex orderLock;
        std::vector<int> order;
        std::vector<std::thread> behind;
        for (int i = 1; i <= kWaiters; ++i) {
            behind.emplace_back([&, i] {
                TBalanceLock::TTurn turn(line, width);
                std::lock_guard guard(orderLock);
                order.push_back(i);
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        {
            std::lock_guard guard(orderLock);
            EXPECT_TRUE(order.empty());
        }
        const auto started = std::chrono::steady_clock::now();
        holders.clear();
        for (std::thread& t : behind) t.join();
        // Far below the minute a waiter left unwoken would wait before it gave up.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
        ASSERT_EQ(order.size(), static_cast<size_t>(kWaiters));
        for (size_t at = 0; at < order.size(); ++at)
            EXPECT_GE(static_cast<int>(at), order[at] - static_cast<int>(width)) << order[at];
    }
}

}  // namespace balance_lock_tests
