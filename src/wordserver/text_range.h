#pragma once

#include <cstddef>

namespace tarvin::wordserver {

// A stretch of the document's text, [start, end) in positions of TextModel's text.
struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;

    bool empty() const { return start == end; }
    bool operator==(const TextRange&) const = default;
};

} // namespace tarvin::wordserver
