#pragma once

#include "automation/variant.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvin::automation {

// Coercions of a value to the type a member needs, as automation performs them. Each throws
// AutomationError naming `what` (the member or argument) when the value cannot be converted.

std::string_view TypeName(const Variant& value);
bool ToBoolean(const Variant& value, std::string_view what);
std::int32_t ToInt32(const Variant& value, std::string_view what);
double ToDouble(const Variant& value, std::string_view what);
std::string ToText(const Variant& value, std::string_view what);
ObjectPtr ToObject(const Variant& value, std::string_view what);

} // namespace tarvin::automation
