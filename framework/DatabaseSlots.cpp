#include "framework/DatabaseSlots.hpp"

#include <algorithm>
#include <atomic>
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
    // Requests coming back from their turn on a balance (WaitWithoutSlot): the first in line of
    // a balance, that the others of that balance wait behind, take the next slot given back
    // before any request that has not had one yet.
    size_t Returning = 0;
};

TSlots& Slots() {
    static TSlots slots;
    return slots;
}

std::atomic<size_t> gInFlight{0};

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
    gInFlight.fetch_add(1, std::memory_order_relaxed);
}

TRequestScope::~TRequestScope() {
    tInRequest = false;
    gInFlight.fetch_sub(1, std::memory_order_relaxed);
    if (!tHolding)
        return;
    tHolding = false;
    TSlots& slots = Slots();
    {
        std::lock_guard guard(slots.Lock);
        --slots.Used;
    }
    // Every waiter looks: a request coming back from its turn goes before the others.
    slots.Freed.notify_all();
}

void Enter() {
    if (!tInRequest || tHolding)
        return;
    TSlots& slots = Slots();
    std::unique_lock lock(slots.Lock);
    const bool free = slots.Freed.wait_for(lock, kPatience, [&] {
        return slots.Limit == 0 || (slots.Used < slots.Limit && slots.Returning == 0);
    });
    if (!free) {
        throw TDatabaseError::Unavailable(kBusyText);
    }
    ++slots.Used;
    tHolding = true;
}

namespace {

// The request's slot goes back to those waiting for one.
void GiveBackSlot(TSlots& ASlots) {
    {
        std::lock_guard guard(ASlots.Lock);
        --ASlots.Used;
    }
    tHolding = false;
    ASlots.Freed.notify_all();
}

}  // namespace

void WaitWithoutSlot(const std::function<void()>& AWait) {
    if (!tInRequest || !tHolding)
        return AWait();
    TSlots& slots = Slots();
    GiveBackSlot(slots);
    TIdleAttachments::GiveBack();
    AWait();
    // Back with the turn: the next slot given back is this request's.
    std::unique_lock lock(slots.Lock);
    ++slots.Returning;
    const bool free = slots.Freed.wait_for(lock, kPatience, [&] {
        return slots.Limit == 0 || slots.Used < slots.Limit;
    });
    --slots.Returning;
    if (!free) {
        lock.unlock();
        slots.Freed.notify_all();
        throw TDatabaseError::Unavailable(kBusyText);
    }
    ++slots.Used;
    tHolding = true;
}

void WaitHoldingRows(const std::function<void()>& AWait) {
    if (!tInRequest || !tHolding)
        return AWait();
    TSlots& slots = Slots();
    GiveBackSlot(slots);
    // Taken back whatever AWait ended with: the transaction still holds its rows.
    struct TBack {
        TSlots& Slots;
        ~TBack() {
            std::lock_guard guard(Slots.Lock);
            ++Slots.Used;
            tHolding = true;
        }
    } back{slots};
    AWait();
}

size_t ReturningCount() {
    TSlots& slots = Slots();
    std::lock_guard guard(slots.Lock);
    return slots.Returning;
}

size_t RequestsInFlight() {
    return gInFlight.load(std::memory_order_relaxed);
}

}  // namespace TDatabaseSlots
