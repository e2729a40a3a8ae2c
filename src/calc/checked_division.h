#pragma once

#include "model/errors.h"

namespace tarvin {

// numerator / denominator, raising DivisionByZeroError for a denominator of exactly zero where
// the floating-point division would silently give an infinity or NaN.
inline double CheckedDivide(double numerator, double denominator) {
    if (denominator == 0.0) {
        throw DivisionByZeroError();
    }
    return numerator / denominator;
}

} // namespace tarvin
