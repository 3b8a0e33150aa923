#include "framework/BackgroundRuns.hpp"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>

namespace BackgroundRunsDetail {

struct TRuns {
    std::mutex Lock;
    std::condition_variable Ended;
    size_t Running = 0;
    std::atomic<bool> Ending{false};
};

// Never destroyed: a run may still end while the process's statics are destroyed.
TRuns& Runs() {
    static TRuns* runs = new TRuns();
    return *runs;
}

void Finish() {
    auto& runs = Runs();
    std::lock_guard lock(runs.Lock);
    --runs.Running;
    runs.Ended.notify_all();
}

}  // namespace BackgroundRunsDetail

void TBackgroundRuns::Start(std::function<void()> ARun) {
    using namespace BackgroundRunsDetail;
    {
        auto& runs = Runs();
        std::lock_guard lock(runs.Lock);
        ++runs.Running;
    }
    try {
        std::thread([run = std::move(ARun)] {
            try {
                run();
            } catch (...) {
            }
            Finish();
        }).detach();
    } catch (...) {
        Finish();
        throw;
    }
}

bool TBackgroundRuns::Ending() {
    return BackgroundRunsDetail::Runs().Ending.load();
}

bool TBackgroundRuns::End(std::chrono::milliseconds ALimit) {
    auto& runs = BackgroundRunsDetail::Runs();
    std::unique_lock lock(runs.Lock);
    runs.Ending.store(true);
    const bool none = runs.Ended.wait_for(lock, ALimit, [&] { return runs.Running == 0; });
    // Runs still alive keep being asked to end.
    if (none)
        runs.Ending.store(false);
    return none;
}
