#include "framework/EngineWatch.hpp"

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "framework/BackgroundRuns.hpp"

namespace EngineWatchDetail {

struct TState {
    std::mutex Lock;
    TEngineWatch::TSetup Setup;
    bool Checking = false;
    // The children whose end the check under way answers for.
    std::vector<std::vector<std::string>> Ended;
    TEngineWatch::TCounts Counts;
};

// Never destroyed: a check may still end while the process's statics are destroyed.
TState& State() {
    static TState* state = new TState();
    return *state;
}

}  // namespace EngineWatchDetail

void TEngineWatch::Arm(TSetup ASetup) {
    auto& state = EngineWatchDetail::State();
    std::lock_guard lock(state.Lock);
    state.Setup = std::move(ASetup);
    state.Checking = false;
    state.Ended.clear();
}

void TEngineWatch::Disarm() {
    Arm({});
}

void TEngineWatch::AfterAbruptEnd(const std::vector<std::string>& AWords) {
    using namespace EngineWatchDetail;
    auto& state = State();
    TSetup setup;
    {
        std::lock_guard lock(state.Lock);
        if (!state.Setup.Probe || state.Setup.Limit.count() <= 0)
            return;
        state.Ended.push_back(AWords);
        if (state.Checking)
            return;
        state.Checking = true;
        ++state.Counts.Started;
        setup = state.Setup;
    }
    // The probe may never come back from the engine: it is a counted run, so the end of the
    // process knows a thread is still inside the database client. The bound is kept by
    // another thread, which never enters the engine.
    auto answered = std::make_shared<std::promise<void>>();
    std::future<void> answer = answered->get_future();
    TBackgroundRuns::Start([probe = setup.Probe, answered] {
        try {
            probe();
        } catch (...) {
            // The database answered with an error: not a stall.
        }
        answered->set_value();
    });
    std::thread([answer = std::move(answer), setup] {
        auto& state = State();
        if (answer.wait_for(setup.Limit) != std::future_status::ready) {
            // Checking stays set: a stalled engine is reported once.
            std::vector<std::vector<std::string>> ended;
            {
                std::lock_guard lock(state.Lock);
                ended = state.Ended;
            }
            if (setup.OnStall)
                setup.OnStall(ended);
            return;
        }
        std::lock_guard lock(state.Lock);
        state.Checking = false;
        state.Ended.clear();
        ++state.Counts.Answered;
    }).detach();
}

TEngineWatch::TCounts TEngineWatch::Counts() {
    auto& state = EngineWatchDetail::State();
    std::lock_guard lock(state.Lock);
    return state.Counts;
}
