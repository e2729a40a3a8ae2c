#include "platform/desktop_opener.h"
#include "platform/utf8_path.h"

#include <cstdint>
// shellapi.h takes its types from windows.h.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

namespace tarvin::platform {

const char* const kDesktopLauncher = "Windows Shell";

namespace {

// ShellExecuteW's result is a number above 32 when it succeeded, else one of these (Microsoft,
// ShellExecuteW, "Return value").
OpenFailure FailureOf(std::intptr_t result) {
    switch (result) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return {OpenFailure::Kind::FileNotFound};
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE:
        return {OpenFailure::Kind::NoApplication};
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEBUSY:
        return {OpenFailure::Kind::ApplicationFailed};
    default:
        return {OpenFailure::Kind::Failed, {}, static_cast<int>(result)};
    }
}

} // namespace

// The shell's "open" verb, as a double click in Explorer; it returns once the application has
// been started, which then runs on by itself. Shell extensions that handle some kinds of document
// are COM objects, so a thread that calls this should have COM initialised (Microsoft,
// ShellExecuteW, "Remarks").
std::optional<OpenFailure> OpenWithDesktop(const std::string& absolutePath) {
    const std::filesystem::path path = PathFromUtf8(absolutePath);
    const auto result = reinterpret_cast<std::intptr_t>(
        ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32) {
        return std::nullopt;
    }
    return FailureOf(result);
}

} // namespace tarvin::platform
