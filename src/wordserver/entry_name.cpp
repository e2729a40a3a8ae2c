#include "wordserver/entry_name.h"

#include <algorithm>
#include <ranges>

namespace tarvin::wordserver {

std::string EntryNameFault(std::string_view name) {
    if (name.empty()) {
        return "an entry has no name";
    }
    const std::string quoted = "the entry \"" + std::string(name) + "\" ";
    if (name.front() == '/' || name.find(':') != std::string_view::npos) {
        return quoted + "has an absolute name";
    }
    if (name.find('\\') != std::string_view::npos) {
        return quoted + "has a backslash in its name";
    }
    for (const auto segment : std::views::split(name, '/')) {
        if (std::string_view(segment.begin(), segment.end()) == "..") {
            return quoted + "climbs out of the archive with \"..\"";
        }
    }
    return {};
}

std::string FoldedEntryName(std::string_view name) {
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return folded;
}

} // namespace tarvin::wordserver
