#pragma once
#include <chrono>
#include <cstddef>
#include <string>

// Lines of this server's requests that take a turn on something in the order they came: a
// balance (TBalanceLock::TTurn), a numbering row (TNumbering), a kind of save. The first AWidth
// tickets of a line hold their turns together; a line's move wakes only its own waiters, and a
// line goes once it empties. How a request waits (with or without its database slot) and what
// it does when its patience ends is its caller's.
namespace TTurnLines {

// A new ticket at the end of line ALine.
unsigned long long Join(const std::string& ALine);

// Whether ATicket is among the first AWidth of ALine now.
bool Holds(const std::string& ALine, unsigned long long ATicket, size_t AWidth);

// Waits until ATicket is among the first AWidth of ALine (true), or APatience passed: then the
// ticket has left the line, which moves on without it (false).
bool Await(const std::string& ALine, unsigned long long ATicket, size_t AWidth,
           std::chrono::milliseconds APatience);

// ATicket leaves ALine (from anywhere in it: a wider line's turns end in any order).
void Leave(const std::string& ALine, unsigned long long ATicket);

}  // namespace TTurnLines
