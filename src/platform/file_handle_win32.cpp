#include "platform/file_handle_win32.h"

#include "platform/windows_error_win32.h"

#include <algorithm>

namespace tarvin::platform {

std::error_code FileHandle::Close() {
    return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) ? std::error_code{}
                                                                     : LastWindowsError();
}

// WriteFile takes at most a DWORD's worth at once.
std::error_code WriteAll(HANDLE file, std::string_view bytes) {
    constexpr std::size_t kMostAtOnce = 1u << 30;
    while (!bytes.empty()) {
        DWORD wrote = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kMostAtOnce));
        if (!WriteFile(file, bytes.data(), size, &wrote, nullptr)) {
            return LastWindowsError();
        }
        if (wrote == 0) {
            return std::make_error_code(std::errc::no_space_on_device);
        }
        bytes.remove_prefix(wrote);
    }
    return {};
}

} // namespace tarvin::platform
