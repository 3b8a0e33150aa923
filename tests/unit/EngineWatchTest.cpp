// The check of the database after a job child's end by a signal: a probe that comes back in
// time (with a row or with an error) is no stall; one that does not is reported once, and the
// ends that follow it start no other check.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/BackgroundRuns.hpp"
#include "framework/EngineWatch.hpp"

namespace {

using namespace std::chrono_literals;
using TEnded = std::vector<std::vector<std::string>>;

// The command line of a job child of protocol AProtocol.
std::vector<std::string> Child(const std::string& AProtocol) {
    return {"/opt/torvane/TorvaneContabil", "-imprimir", AProtocol};
}

// Waits until APredicate holds, 5 s at most.
template <class TPredicate>
bool Eventually(TPredicate APredicate) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!APredicate() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    return APredicate();
}

class EngineWatchTest : public ::testing::Test {
protected:
    void TearDown() override {
        TEngineWatch::Disarm();
        EXPECT_TRUE(TBackgroundRuns::End(5s));
    }
};

TEST_F(EngineWatchTest, AProbeThatComesBackInTimeIsNoStall) {
    struct TCase {
        const char* Name;
        bool Raises;
    };
    for (const TCase& c : {TCase{"uma linha", false}, TCase{"um erro do banco", true}}) {
        SCOPED_TRACE(c.Name);
        std::atomic<int> stalls{0}, probes{0};
        TEngineWatch::Arm({[&, raises = c.Raises] {
                               ++probes;
                               if (raises)
                                   throw std::runtime_error("banco indisponível");
                           },
                           200ms, [&](const TEnded&) { ++stalls; }});
        const TEngineWatch::TCounts before = TEngineWatch::Counts();
        // Each end after an answered check is checked again.
        for (int end = 1; end <= 2; ++end) {
            TEngineWatch::AfterAbruptEnd(Child("P" + std::to_string(end)));
            ASSERT_TRUE(Eventually([&] { return TEngineWatch::Counts().Answered ==
                                                before.Answered + end; }));
        }
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(probes, 2);
        EXPECT_EQ(stalls, 0);
        EXPECT_EQ(TEngineWatch::Counts().Started, before.Started + 2);
    }
}

TEST_F(EngineWatchTest, AProbeThatDoesNotComeBackIsReportedOnce) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> stalls{0}, probes{0};
    TEnded reported;
    TEngineWatch::Arm({[&, released] {
                           ++probes;
                           released.wait();
                       },
                       300ms,
                       [&](const TEnded& AEnded) {
                           reported = AEnded;
                           ++stalls;
                       }});
    const auto started = std::chrono::steady_clock::now();
    TEngineWatch::AfterAbruptEnd(Child("P1"));
    // A child killed with the first one, while the check is under way: checked by the same one.
    TEngineWatch::AfterAbruptEnd(Child("P2"));
    ASSERT_TRUE(Eventually([&] { return stalls == 1; }));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
    EXPECT_EQ(reported, (TEnded{Child("P1"), Child("P2")}));
    // Once reported, the stall is not reported again.
    TEngineWatch::AfterAbruptEnd(Child("P3"));
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(stalls, 1);
    release.set_value();
}

TEST_F(EngineWatchTest, NothingIsCheckedUnarmedOrWithoutABound) {
    std::atomic<int> probes{0};
    const TEngineWatch::TCounts before = TEngineWatch::Counts();
    TEngineWatch::AfterAbruptEnd(Child("P1"));
    TEngineWatch::Arm({[&] { ++probes; }, 0ms, [](const TEnded&) {}});
    TEngineWatch::AfterAbruptEnd(Child("P2"));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(probes, 0);
    EXPECT_EQ(TEngineWatch::Counts().Started, before.Started);
}

}  // namespace
