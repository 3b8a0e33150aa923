// New numbers taken as the greatest plus one while other transactions number the same table:
// the second save waits for the first instead of trying its number, so no insert fails on
// the key, and each keeps a number of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "framework/DatabaseSlots.hpp"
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

// The tables one chain of saves numbers (a commitment and a payment's bank posting; a
// liquidation and a payment; a payment's order and its sources) hold rows of their own: a save
// numbering one never waits for a save that numbers the other and has not committed yet.
TEST_P(NumberingDb, TablesNumberedInOneChainDoNotWaitForEachOther) {
    const struct {
        const char* Held;
        const char* HeldColumn;
        const char* Other;
        const char* OtherColumn;
    } cases[] = {{"CON_EMPENHO", "EMP_N_EMPENHO", "CON_CC_LANCAMENTOS", "CCL_NLANC"},
                 {"CON_LIQUIDACAO", "LIQ_NUMERO", "CON_PAGAMENTO", "PAG_NUMERO"},
                 {"CON_OP", "OP_NUMERO", "CON_PAGAMENTO_FONTE", "SEQ"},
                 {"CON_EMPENHO", "EMP_N_EMPENHO", "CON_OP", "OP_NUMERO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Held) + " / " + c.Other);
        auto first = FDb->Connect();
        auto second = FDb->Connect();
        ASSERT_TRUE(first->Starttransaction());
        TNumbering::InsertWithNextNumber(*first, c.Held, c.HeldColumn, [](int) {});
        std::atomic<bool> done{false};
        std::thread other([&] {
            second->Starttransaction();
            TNumbering::InsertWithNextNumber(*second, c.Other, c.OtherColumn, [](int) {});
            second->CommitTransaction();
            done = true;
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(done) << "the save of " << c.Other << " waited for the one of " << c.Held;
        first->CommitTransaction();
        other.join();
    }
}

// The payments of one commitment wait for each other's numbers; those of another commitment do
// not wait for them. A transaction that numbers the payments of many commitments takes every
// series first: a save of any series then waits for it, and it waits for a save under way.
TEST_P(NumberingDb, SeriesOfOneTableWaitOnlyForTheirOwnAndALotHoldsThemAll) {
    const std::string one = "EMP_N_EMPENHO = 1", two = "EMP_N_EMPENHO = 2";
    const struct {
        const char* Name;
        bool Every;  // the first transaction holds every series
        std::string Scope;
        bool Waits;
    } cases[] = {{"same commitment", false, one, true},
                 {"another commitment", false, two, false},
                 {"a lot holding every series", true, two, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto first = FDb->Connect();
        ASSERT_TRUE(first->Starttransaction());
        if (c.Every)
            TNumbering::HoldEverySeries(*first, "CON_PAGAMENTO");
        else
            TNumbering::InsertWithNextNumber(*first, "CON_PAGAMENTO", "PAG_NUMERO", [](int) {}, one);
        auto second = FDb->Connect();
        std::atomic<bool> done{false};
        std::thread other([&] {
            second->Starttransaction();
            TNumbering::InsertWithNextNumber(*second, "CON_PAGAMENTO", "PAG_NUMERO", [](int) {},
                                             c.Scope);
            second->CommitTransaction();
            done = true;
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(!done, c.Waits);
        first->CommitTransaction();
        other.join();
    }
    // A lot that comes while a save of one series holds it waits for that save's commit.
    auto single = FDb->Connect();
    auto lot = FDb->Connect();
    ASSERT_TRUE(single->Starttransaction());
    TNumbering::InsertWithNextNumber(*single, "CON_PAGAMENTO", "PAG_NUMERO", [](int) {}, two);
    std::atomic<bool> held{false};
    std::thread taking([&] {
        lot->Starttransaction();
        TNumbering::HoldEverySeries(*lot, "CON_PAGAMENTO");
        held = true;
        // Its own inserts of any series go on at once.
        TNumbering::InsertWithNextNumber(*lot, "CON_PAGAMENTO", "PAG_NUMERO", [](int) {}, one);
        TNumbering::InsertWithNextNumber(*lot, "CON_PAGAMENTO", "PAG_NUMERO", [](int) {}, two);
        lot->CommitTransaction();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(held) << "the lot did not wait for the save of one series";
    single->CommitTransaction();
    taking.join();
    EXPECT_TRUE(held);
}

// A request whose save waits for a numbering row another save of this server holds waits
// without its database slot, so a third request takes the slot meanwhile; once the row is free
// the waiting save goes on at once, though every slot is taken, and takes the next number.
TEST_P(NumberingDb, ASaveWaitingForTheNumberingRowGivesItsSlotToAnotherRequest) {
    TDatabaseSlots::Configure(2);
    struct TUnbound {
        ~TUnbound() { TDatabaseSlots::Configure(0); }
    } unbound;
    auto first = FDb->Connect();
    auto second = FDb->Connect();
    std::atomic<bool> firstHolds{false}, firstCommit{false}, firstCommitted{false}, secondIn{false},
        thirdIn{false}, leave{false}, secondDone{false};
    int secondNumber = 0, secondAttempts = 0;
    std::thread holding([&] {
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        first->Starttransaction();
        int attempts = 0;
        Insert(*first, attempts);
        firstHolds = true;
        while (!firstCommit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        first->CommitTransaction();
        firstCommitted = true;
        while (!leave) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // its slot
    });
    while (!firstHolds) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::thread waiting([&] {
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        secondIn = true;
        second->Starttransaction();
        secondNumber = Insert(*second, secondAttempts);
        second->CommitTransaction();
        secondDone = true;
    });
    std::thread third([&] {
        while (!secondIn) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        thirdIn = true;
        while (!leave) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!thirdIn && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(thirdIn) << "the waiting save kept its slot";
    EXPECT_FALSE(secondDone);
    firstCommit = true;
    while (!firstCommitted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto after = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!secondDone && std::chrono::steady_clock::now() < after)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(secondDone) << "the waiting save waited for a slot once the row was free";
    leave = true;
    holding.join();
    third.join();
    waiting.join();
    EXPECT_EQ(secondNumber, 2);
    EXPECT_EQ(secondAttempts, 1);
}

INSTANTIATE_TEST_SUITE_P(Numbering, NumberingDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace numbering_tests
