#pragma once

#include <string>
#include <string_view>

namespace tarvin::platform {

// Windows' own calls take and give UTF-16; the program's texts are UTF-8.
std::wstring WideOfUtf8(std::string_view text);
std::string Utf8OfWide(std::wstring_view text);

} // namespace tarvin::platform
