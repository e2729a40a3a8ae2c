#include "platform/file_error.h"
#include "platform/windows_error_win32.h"

namespace tarvin::platform {
namespace {

// ERROR_DISK_QUOTA_EXCEEDED (Microsoft, System Error Codes 1000-1299), which mingw-w64's
// winerror.h lacks.
constexpr int kQuotaExceeded = 1295;

} // namespace

// ERROR_DISK_FULL and ERROR_HANDLE_DISK_FULL compare equal to no_space_on_device; a user's quota
// has no std::errc.
bool IsDiskFull(const std::error_code& error) {
    return error == std::errc::no_space_on_device ||
           error == std::error_code(kQuotaExceeded, WindowsCategory()) ||
           error == std::error_code(kQuotaExceeded, std::system_category());
}

} // namespace tarvin::platform
