#include "platform/utf8_path.h"

namespace tarvin::platform {

// Linux names files in bytes, which the program takes as UTF-8; bytes that are not UTF-8 stay
// what they are.
std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::string(text));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    return path.native();
}

} // namespace tarvin::platform
