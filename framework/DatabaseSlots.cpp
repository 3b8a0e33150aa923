#include "framework/DatabaseSlots.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "framework/Connection.hpp"

namespace TDatabaseSlots {

const char* const kBusyText =
    "O servidor está ocupado com outras consultas ao banco de dados. Tente novamente em "
    "instantes.";

namespace {

struct TSlots {
    std::mutex Lock;
    std::condition_variable Freed;
    size_t Limit = 0;
    size_t Used = 0;
};

TSlots& Slots() {
    static TSlots slots;
    return slots;
}

thread_local bool tInRequest = false;
thread_local bool tHolding = false;

}  // namespace

void Configure(size_t ACount) {
    TSlots& slots = Slots();
    {
        std::lock_guard guard(slots.Lock);
        slots.Limit = ACount;
    }
    slots.Freed.notify_all();
}

size_t Count() {
    TSlots& slots = Slots();
    std::lock_guard guard(slots.Lock);
    return slots.Limit;
}

size_t DefaultCount() {
    return std::max<size_t>(8, std::thread::hardware_concurrency());
}

TRequestScope::TRequestScope() {
    tInRequest = true;
}

TRequestScope::~TRequestScope() {
    tInRequest = false;
    if (!tHolding)
        return;
    tHolding = false;
    TSlots& slots = Slots();
    {
        std::lock_guard guard(slots.Lock);
        --slots.Used;
    }
    slots.Freed.notify_one();
}

void Enter() {
    if (!tInRequest || tHolding)
        return;
    TSlots& slots = Slots();
    std::unique_lock lock(slots.Lock);
    const bool free = slots.Freed.wait_for(lock, kPatience, [&] {
        return slots.Limit == 0 || slots.Used < slots.Limit;
    });
    if (!free) {
        TDatabaseError::CountUnavailable();
        throw std::runtime_error(kBusyText);
    }
    ++slots.Used;
    tHolding = true;
}

void WaitWithoutSlot(const std::function<void()>& AWait) {
    if (!tInRequest || !tHolding)
        return AWait();
    TSlots& slots = Slots();
    {
        std::lock_guard guard(slots.Lock);
        --slots.Used;
    }
    tHolding = false;
    slots.Freed.notify_one();
    AWait();
    Enter();
}

}  // namespace TDatabaseSlots
