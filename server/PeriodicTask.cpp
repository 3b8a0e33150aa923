#include "server/PeriodicTask.hpp"

#include <utility>

void TPeriodicTask::Start(std::chrono::milliseconds AEvery, std::function<bool()> ATask) {
    std::lock_guard guard(FLock);
    if (FThread.joinable())
        return;
    FStopping = false;
    FThread = std::thread([this, AEvery, task = std::move(ATask)] {
        std::unique_lock lock(FLock);
        while (!FWake.wait_for(lock, AEvery, [this] { return FStopping; })) {
            lock.unlock();
            const bool again = task();
            lock.lock();
            if (!again)
                return;
        }
    });
}

void TPeriodicTask::Stop() {
    std::thread thread;
    {
        std::lock_guard guard(FLock);
        FStopping = true;
        thread = std::move(FThread);
    }
    FWake.notify_all();
    if (thread.joinable())
        thread.join();
}
