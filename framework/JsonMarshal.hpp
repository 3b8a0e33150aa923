#pragma once
#include "framework/Json.hpp"

// An object that can write itself as JSON: models and model lists implement it so that the
// envelope can put them under "data". Members come out under their JSON names, in declaration
// order; dates in UTC, ISO-8601.
class IJsonMarshal {
public:
    virtual ~IJsonMarshal() = default;
    virtual TJson Marshal() const = 0;
};

// A JSON value already built, answered as it is.
struct TJsonData : IJsonMarshal {
    TJson Value;
    explicit TJsonData(TJson AValue) : Value(std::move(AValue)) {}
    TJson Marshal() const override { return Value; }
};
