#pragma once

#include <system_error>

namespace tarvin::platform {

// Windows' error codes (GetLastError) as std::error_code: compared with std::errc as the standard
// library maps them, and described in the user's language, in UTF-8.
const std::error_category& WindowsCategory();

// The reason of the Windows call that just failed.
std::error_code LastWindowsError();

} // namespace tarvin::platform
