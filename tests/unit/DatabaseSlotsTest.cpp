// The database slots: a request past the limit waits for a slot another request gives back, a
// request that holds one never waits again, threads that serve no request take none, and a
// request back from its turn on a balance takes the next slot before the newcomers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/DatabaseSlots.hpp"

namespace {

using namespace std::chrono_literals;

class DatabaseSlotsTest : public ::testing::Test {
protected:
    void SetUp() override { TDatabaseSlots::Configure(2); }
    void TearDown() override { TDatabaseSlots::Configure(0); }
};

TEST_F(DatabaseSlotsTest, ARequestPastTheLimitWaitsForOneToEnd) {
    std::atomic<int> entered{0};
    std::atomic<bool> release{false};
    auto request = [&] {
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        TDatabaseSlots::Enter();  // a second connection of the same request
        ++entered;
        while (!release) std::this_thread::sleep_for(1ms);
    };
    std::thread first(request), second(request);
    while (entered < 2) std::this_thread::sleep_for(1ms);

    std::atomic<bool> third{false};
    std::thread waiting([&] {
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        third = true;
    });
    // Work outside a request (a background thread) takes no slot and never waits.
    TDatabaseSlots::Enter();
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(third);

    release = true;
    first.join();
    second.join();
    waiting.join();
    EXPECT_TRUE(third);
}

// A request that waits without its slot lets another request take it meanwhile, and takes one
// again once that one gave it back.
TEST_F(DatabaseSlotsTest, ARequestWaitingWithoutItsSlotLetsAnotherTakeIt) {
    TDatabaseSlots::Configure(1);
    std::atomic<bool> otherIn{false}, otherDone{false}, backIn{false};
    std::thread waiting([&] {
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        TDatabaseSlots::WaitWithoutSlot([&] {
            while (!otherIn) std::this_thread::sleep_for(1ms);
        });
        backIn = true;
    });
    std::thread other([&] {
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();  // the only slot, given back by the waiting request
        otherIn = true;
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(backIn);  // the waiting request takes its slot again only after this one
        otherDone = true;
    });
    other.join();
    waiting.join();
    EXPECT_TRUE(otherDone);
    EXPECT_TRUE(backIn);
}

// A request back from its turn (the first of a balance's line, that the others of the balance
// wait behind) takes the next slot given back, before a request that was already waiting for
// its first one.
TEST_F(DatabaseSlotsTest, ARequestBackFromItsTurnTakesTheNextSlotFirst) {
    TDatabaseSlots::Configure(1);
    std::atomic<bool> inLine{false}, turn{false}, holderIn{false}, release{false}, backIn{false},
        newcomerIn{false}, backDone{false};
    std::thread back([&] {
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        TDatabaseSlots::WaitWithoutSlot([&] {
            inLine = true;
            while (!turn) std::this_thread::sleep_for(1ms);
        });
        backIn = true;
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(newcomerIn);  // still waiting behind this request
        backDone = true;
    });
    std::thread holder([&] {
        while (!inLine) std::this_thread::sleep_for(1ms);  // the slot it gave back
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        holderIn = true;
        while (!release) std::this_thread::sleep_for(1ms);
    });
    while (!holderIn) std::this_thread::sleep_for(1ms);
    std::thread newcomer([&] {
        const TDatabaseSlots::TRequestScope scope;
        TDatabaseSlots::Enter();
        newcomerIn = true;
        EXPECT_TRUE(backDone);
    });
    std::this_thread::sleep_for(50ms);  // the newcomer waits first
    turn = true;
    // Then the request back from its turn waits too, and the holder gives its slot back.
    while (TDatabaseSlots::ReturningCount() == 0) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(backIn);
    release = true;
    back.join();
    holder.join();
    newcomer.join();
    EXPECT_TRUE(backIn);
    EXPECT_TRUE(newcomerIn);
}

}  // namespace
