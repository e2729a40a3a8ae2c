#include "platform/utf8_path.h"
#include "platform/wide_text_win32.h"

namespace tarvin::platform {

// Windows names files in UTF-16. Bytes that are not UTF-8 become U+FFFD, where the standard
// library's own conversion from char8_t would throw.
std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(WideOfUtf8(text));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    return Utf8OfWide(path.native());
}

} // namespace tarvin::platform
