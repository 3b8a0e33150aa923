#include "framework/TurnLines.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace TTurnLines {

namespace {

// A ticket waiting for its turn (Await), woken alone when the line's move brings it among the
// first of its width: a long line does not wake every waiter at each move, only to find most of
// them still behind.
struct TWaiter {
    std::condition_variable Turned;
    size_t Width = 1;
};

struct TLine {
    std::deque<unsigned long long> Tickets;
    std::map<unsigned long long, TWaiter*> Waiters;
    size_t Widest = 1;  // the greatest width a waiter of this line waited with
};

struct TLines {
    std::mutex Lock;
    std::map<std::string, TLine> Lines;
    unsigned long long LastTicket = 0;
};

TLines& Lines() {
    static TLines lines;
    return lines;
}

bool AmongFirst(const TLine& ALine, unsigned long long ATicket, size_t AWidth) {
    const auto shown = ALine.Tickets.begin() +
                       static_cast<std::ptrdiff_t>(std::min(AWidth, ALine.Tickets.size()));
    return std::find(ALine.Tickets.begin(), shown, ATicket) != shown;
}

// Takes ATicket out of ALine, the line out of the map when it empties, and wakes the waiters
// the move brought among the first of their width (under the lock the caller holds: the line
// stays while they wake).
void TakeOut(TLines& ALines, const std::string& ALine, unsigned long long ATicket) {
    const auto line = ALines.Lines.find(ALine);
    if (line == ALines.Lines.end())
        return;
    auto& tickets = line->second.Tickets;
    const auto at = std::find(tickets.begin(), tickets.end(), ATicket);
    if (at == tickets.end())
        return;
    tickets.erase(at);
    if (tickets.empty()) {
        ALines.Lines.erase(line);
        return;
    }
    const TLine& moved = line->second;
    const size_t front = std::min(moved.Widest, tickets.size());
    for (size_t i = 0; i < front; ++i) {
        const auto waiter = moved.Waiters.find(tickets[i]);
        if (waiter != moved.Waiters.end() && i < waiter->second->Width)
            waiter->second->Turned.notify_one();
    }
}

}  // namespace

unsigned long long Join(const std::string& ALine) {
    TLines& lines = Lines();
    std::lock_guard guard(lines.Lock);
    const unsigned long long ticket = ++lines.LastTicket;
    lines.Lines[ALine].Tickets.push_back(ticket);
    return ticket;
}

bool Holds(const std::string& ALine, unsigned long long ATicket, size_t AWidth) {
    TLines& lines = Lines();
    std::lock_guard guard(lines.Lock);
    const auto line = lines.Lines.find(ALine);
    return line != lines.Lines.end() && AmongFirst(line->second, ATicket, AWidth);
}

bool Await(const std::string& ALine, unsigned long long ATicket, size_t AWidth,
           std::chrono::milliseconds APatience) {
    TLines& lines = Lines();
    std::unique_lock lock(lines.Lock);
    // A ticket in the line keeps the line in the map until it leaves.
    const auto found = lines.Lines.find(ALine);
    if (found == lines.Lines.end())
        return false;
    TLine& line = found->second;
    TWaiter waiter;
    waiter.Width = AWidth;
    line.Widest = std::max(line.Widest, AWidth);
    line.Waiters[ATicket] = &waiter;
    const bool turned = waiter.Turned.wait_for(
        lock, APatience, [&] { return AmongFirst(line, ATicket, AWidth); });
    line.Waiters.erase(ATicket);
    if (turned)
        return true;
    TakeOut(lines, ALine, ATicket);
    return false;
}

void Leave(const std::string& ALine, unsigned long long ATicket) {
    TLines& lines = Lines();
    std::lock_guard guard(lines.Lock);
    TakeOut(lines, ALine, ATicket);
}

}  // namespace TTurnLines
