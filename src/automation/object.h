#pragma once

#include "automation/variant.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace tarvin::automation {

// The three kinds of invoke: read (method or property get, no arguments), set (property put,
// one argument), call (method, positional arguments).
enum class InvokeKind { Read, Set, Call };

// Every failure of an invoke or a creation: an unknown member, wrong arguments, the object's own
// exception, a lost object, an unknown ProgID. what() is the description.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object invoked by member name, matched without regard to ASCII case. Releasing the last
// reference releases the object.
class Object {
public:
    virtual ~Object() = default;
    virtual Variant Invoke(std::string_view member, InvokeKind kind,
                           const std::vector<Variant>& args) = 0;
};

} // namespace tarvin::automation
