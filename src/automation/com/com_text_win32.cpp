#include "automation/com/com_text.h"
#include "platform/wide_text_win32.h"

#include <array>
#include <cstdio>
#include <memory>
#include <new>
#include <utility>
#include <windows.h>

namespace tarvin::automation::com {
namespace {

// FormatMessageW's buffer, which it allocates with LocalAlloc.
struct LocalFreer {
    void operator()(wchar_t* text) const { LocalFree(text); }
};

} // namespace

Bstr::Bstr(std::string_view text) {
    const std::wstring wide = platform::WideOfUtf8(text);
    text_ = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (text_ == nullptr) {
        throw std::bad_alloc();
    }
}

BSTR Bstr::Detach() {
    return std::exchange(text_, nullptr);
}

std::string TextOf(BSTR text) {
    return platform::Utf8OfWide(std::wstring_view(text, SysStringLen(text)));
}

std::string HresultText(HRESULT result) {
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "0x%08lX", static_cast<unsigned long>(result));
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::unique_ptr<wchar_t, LocalFreer> text(buffer);
    if (length == 0) {
        return "error " + std::string(code.data());
    }
    std::wstring_view wide(text.get(), length);
    // The system's texts end in a full stop and a line break; ours go on with the code.
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.' ||
                             wide.back() == L' ')) {
        wide.remove_suffix(1);
    }
    return platform::Utf8OfWide(wide) + " (" + code.data() + ")";
}

} // namespace tarvin::automation::com
