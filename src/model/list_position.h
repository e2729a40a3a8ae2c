#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace tarvin {

// A list reports -1 when none of its items is selected; every look-up by position gives nothing
// for a position outside its list.
inline bool IsListPosition(int position, std::size_t count) {
    return position >= 0 && static_cast<std::size_t>(position) < count;
}

template <typename T, std::size_t N>
std::optional<T> ValueAt(const std::array<T, N>& values, int position) {
    if (!IsListPosition(position, N)) {
        return std::nullopt;
    }
    return values[static_cast<std::size_t>(position)];
}

} // namespace tarvin
