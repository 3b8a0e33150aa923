// The database slots: a request past the limit waits for a slot another request gives back, a
// request that holds one never waits again, and threads that serve no request take none.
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

}  // namespace
