#include "platform/windows_error_win32.h"

#include "platform/wide_text_win32.h"

#include <string>
#include <windows.h>

namespace tarvin::platform {
namespace {

// The texts come from FormatMessageW, since the narrow texts of the standard library's category
// are in the ANSI code page.
class WindowsErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }

    std::string message(int code) const override {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        if (length == 0) {
            return "error " + std::to_string(code);
        }
        std::wstring_view wide(text, length);
        // The system's texts end in a full stop and a line break; ours go inside sentences.
        while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' ||
                                 wide.back() == L'.' || wide.back() == L' ')) {
            wide.remove_suffix(1);
        }
        std::string utf8 = Utf8OfWide(wide);
        LocalFree(text);
        return utf8;
    }

    std::error_condition default_error_condition(int code) const noexcept override {
        return std::system_category().default_error_condition(code);
    }
};

} // namespace

const std::error_category& WindowsCategory() {
    static const WindowsErrorCategory category;
    return category;
}

std::error_code LastWindowsError() {
    return {static_cast<int>(GetLastError()), WindowsCategory()};
}

} // namespace tarvin::platform
