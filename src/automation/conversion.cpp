#include "automation/conversion.h"

#include "automation/object.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarvin::automation {

namespace {

[[noreturn]] void Mismatch(const Variant& value, std::string_view what, std::string_view target) {
    throw AutomationError("Type mismatch: " + std::string(what) + " needs " + std::string(target) +
                          ", not " + std::string(TypeName(value)));
}

std::string ShortestText(double value) {
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string_view TypeName(const Variant& value) {
    static constexpr std::array<std::string_view, std::variant_size_v<Variant>> names = {
        "an empty value", "a Boolean", "a 32-bit integer", "a double", "a string", "an object"};
    return names[value.index()];
}

bool ToBoolean(const Variant& value, std::string_view what) {
    if (const bool* b = std::get_if<bool>(&value)) {
        return *b;
    }
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
        return *i != 0;
    }
    if (const double* d = std::get_if<double>(&value); d && !std::isnan(*d)) {
        return *d != 0.0;
    }
    Mismatch(value, what, "a Boolean");
}

std::int32_t ToInt32(const Variant& value, std::string_view what) {
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
        return *i;
    }
    if (const double* d = std::get_if<double>(&value)) {
        const double rounded = std::nearbyint(*d);
        if (rounded >= std::numeric_limits<std::int32_t>::min() &&
            rounded <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(rounded);
        }
    }
    Mismatch(value, what, "a 32-bit integer");
}

double ToDouble(const Variant& value, std::string_view what) {
    if (const double* d = std::get_if<double>(&value)) {
        return *d;
    }
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
        return *i;
    }
    Mismatch(value, what, "a number");
}

std::string ToText(const Variant& value, std::string_view what) {
    if (const std::string* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*i);
    }
    if (const double* d = std::get_if<double>(&value)) {
        return ShortestText(*d);
    }
    if (const bool* b = std::get_if<bool>(&value)) {
        return *b ? "True" : "False";
    }
    Mismatch(value, what, "a text");
}

ObjectPtr ToObject(const Variant& value, std::string_view what) {
    if (const ObjectPtr* object = std::get_if<ObjectPtr>(&value); object && *object) {
        return *object;
    }
    Mismatch(value, what, "an object");
}

} // namespace tarvin::automation
