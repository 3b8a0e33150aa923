#pragma once
// Many helpers accept "the request": either the live HTTP request or a stored snapshot of it
// (what jobs and reports carry), or nothing at all. TRequestRef is that argument.
#include <cstddef>

class THorseRequest;
class TRequestContent;

class TRequestRef {
public:
    TRequestRef() = default;
    TRequestRef(std::nullptr_t) {}
    TRequestRef(THorseRequest& live) : FLive(&live) {}
    TRequestRef(TRequestContent& snapshot) : FSnapshot(&snapshot) {}
    TRequestRef(THorseRequest* live) : FLive(live) {}
    TRequestRef(TRequestContent* snapshot) : FSnapshot(snapshot) {}

    THorseRequest* Live() const { return FLive; }
    TRequestContent* Snapshot() const { return FSnapshot; }
    bool Empty() const { return FLive == nullptr && FSnapshot == nullptr; }

private:
    THorseRequest* FLive = nullptr;
    TRequestContent* FSnapshot = nullptr;
};
