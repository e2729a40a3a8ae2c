#include "platform/utf8_path.h"

namespace tarvin::platform {

// char8_t is the one character type whose encoding the standard fixes as UTF-8; on Linux the
// native encoding is the same bytes, so there this changes nothing.
std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace tarvin::platform
