#pragma once
#include <chrono>
#include <cstddef>
#include <functional>

// How many requests do database work at once. Each request takes one slot when it opens its
// first connection and keeps it until it is answered, however many connections it opens, so a
// request never waits for a slot it already holds. Beyond the slots, a request waits for any
// of them to be given back: 64 clients then run as many statements at once as the machine
// has cores for, not 64 whole-table sorts that share the cores and spill to disk. Threads that
// serve no request (job children, background work) take no slot.
namespace TDatabaseSlots {

// The number of slots (at start-up); 0 leaves the database work unbounded.
void Configure(size_t ACount);
size_t Count();
// The default: the machine's cores, at least 8 (a request that waits on a row another one
// holds keeps its slot while it waits).
size_t DefaultCount();

// The time a request waits for a slot before it is answered that the server is busy.
inline constexpr std::chrono::seconds kPatience{30};
// "O servidor está ocupado com outras consultas ao banco de dados. Tente novamente em
// instantes."
extern const char* const kBusyText;

// Marks the calling thread as serving one request for its lifetime; the slot the request took
// is given back when it ends.
class TRequestScope {
public:
    TRequestScope();
    ~TRequestScope();
    TRequestScope(const TRequestScope&) = delete;
    TRequestScope& operator=(const TRequestScope&) = delete;
};

// Before a connection is opened: in a request that holds no slot yet, waits for one (at most
// kPatience, then raises kBusyText, counted as the database unavailable). Elsewhere nothing.
void Enter();

// While the calling request waits for something that needs no database work (its turn on a
// balance another request is spending, TBalanceLock::TTurn), the slot it holds is given back, so
// the requests behind it are not kept from the database meanwhile, and so are the pooled
// attachments its connections hold outside a transaction (TIdleAttachments); it takes a slot
// again, as Enter does, once AWait returned (AWait's exception passes with no slot taken: the next connection
// takes one). Elsewhere AWait alone runs.
// A request back from AWait takes the next slot given back before the requests that wait
// for their first one: it is the first of a balance's line, which the others behind it wait on.
void WaitWithoutSlot(const std::function<void()>& AWait);

// The same for a request whose open transaction holds rows while it waits (its turn on a
// numbering row, TNumbering): once AWait returned it takes a slot back at once, beyond the count
// when none is free, since the requests that hold slots may be waiting for those rows.
void WaitHoldingRows(const std::function<void()>& AWait);

// How many requests back from their turn wait for a slot now.
size_t ReturningCount();

// How many requests are being served now (TRequestScope alive), whether or not they hold a slot.
size_t RequestsInFlight();

}  // namespace TDatabaseSlots
