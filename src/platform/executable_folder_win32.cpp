#include "platform/executable_folder.h"
#include "platform/windows_error_win32.h"

#include <string>
#include <windows.h>

namespace tarvin::platform {

// GetModuleFileNameW cuts the name short, with ERROR_INSUFFICIENT_BUFFER, when the buffer is too
// small (Microsoft, GetModuleFileNameW); a path has at most 32767 characters (Microsoft, "Maximum
// Path Length Limitation").
std::filesystem::path ExecutableFolder(std::error_code& error) {
    error.clear();
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            error = LastWindowsError();
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        if (name.size() > 32767) {
            error = std::make_error_code(std::errc::filename_too_long);
            return {};
        }
        name.resize(name.size() * 2);
    }
}

} // namespace tarvin::platform
