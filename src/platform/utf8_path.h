#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvin::platform {

// The program's texts are UTF-8. A std::filesystem::path made from a char string takes it in the
// system's narrow encoding, which on Windows is not UTF-8 (libstdc++ converts it byte by byte
// there), so every path made from text or turned into text goes through these two.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8OfPath(const std::filesystem::path& path);

} // namespace tarvin::platform
