#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One background thread that runs a task every interval, off the request path, until the task
// says it is done (returns false) or Stop is called. Stop wakes the thread and waits for it:
// a task that is running ends first.
class TPeriodicTask {
public:
    ~TPeriodicTask() { Stop(); }
    // Starts the thread (once; a second Start while it runs does nothing). The first run is
    // one interval after the start.
    void Start(std::chrono::milliseconds AEvery, std::function<bool()> ATask);
    void Stop();

private:
    std::mutex FLock;
    std::condition_variable FWake;
    bool FStopping = false;
    std::thread FThread;
};
