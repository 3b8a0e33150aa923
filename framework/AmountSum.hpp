#pragma once
#include <cmath>

// A sum of amounts kept as fixed-point units of four decimals, so that adding many rows of
// cents gives the exact total a comparison with a balance needs (doubles drift).
struct TAmountSum {
    long long Units = 0;
    void Add(double AValue) { Units += std::llround(AValue * 10000.0); }
    double Value() const { return static_cast<double>(Units) / 10000.0; }
};
