#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace tarvin::automation {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

// An argument or result that reaches an automated object: empty, Boolean, 32-bit integer,
// double, string (UTF-8) or object.
using Variant = std::variant<std::monostate, bool, std::int32_t, double, std::string, ObjectPtr>;

} // namespace tarvin::automation
