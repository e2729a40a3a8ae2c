#pragma once

#include <stdexcept>
#include <string>

namespace tarvin {

// The one error type of the calculation: a text that is not a number, or a division by zero.
// Its message is the text the user sees in the error box.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not convert to a number.
class ConversionError : public CalcError {
public:
    using CalcError::CalcError;
};

// A denominator of exactly zero. The double division itself would give infinity silently.
class DivisionByZeroError : public CalcError {
public:
    DivisionByZeroError() : CalcError("Floating point division by zero") {}
};

} // namespace tarvin
