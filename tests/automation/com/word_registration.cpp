#include "word_registration.h"

#include "platform/executable_folder.h"
#include "platform/wide_text_win32.h"
#include "word_server_class.h"

#include <filesystem>
#include <stdexcept>
#include <windows.h>

namespace tarvin::test {
namespace {

const std::wstring kProgIdKey = L"Word.Application";
const std::wstring kClassKey = std::wstring(L"CLSID\\") + kWordServerClassText;

// HKEY_CLASSES_ROOT, since Wine 8 does not find a ProgID under HKEY_CURRENT_USER\Software\Classes.
void SetDefault(const std::wstring& key, const std::wstring& value) {
    HKEY handle = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                     nullptr, &handle, nullptr);
    if (status == ERROR_SUCCESS) {
        status =
            RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    }
    if (status != ERROR_SUCCESS) {
        throw std::runtime_error("cannot write the registry key " + platform::Utf8OfWide(key) +
                                 ": " + std::to_string(status));
    }
}

std::wstring ServerCommand(const std::string& transcript) {
    std::error_code error;
    const std::filesystem::path folder = platform::ExecutableFolder(error);
    if (error) {
        throw std::runtime_error("no folder of the test: " + error.message());
    }
    return L"\"" + (folder / L"com_word_server.exe").wstring() + L"\" --transcript \"" +
           platform::WideOfUtf8(transcript) + L"\"";
}

} // namespace

bool WordIsRegistered() {
    CLSID ignored;
    return SUCCEEDED(CLSIDFromProgID(kProgIdKey.c_str(), &ignored));
}

WordRegistration::WordRegistration(const std::string& transcript) {
    if (WordIsRegistered()) {
        throw std::runtime_error("Word.Application is registered here already; not replacing it");
    }
    try {
        SetDefault(kClassKey, L"Tarvin's stand-in for Word, for tests");
        SetDefault(kClassKey + L"\\LocalServer32", ServerCommand(transcript));
        SetDefault(kClassKey + L"\\ProgID", kProgIdKey);
        SetDefault(kProgIdKey + L"\\CLSID", kWordServerClassText);
    } catch (...) {
        Remove();
        throw;
    }
}

WordRegistration::~WordRegistration() {
    Remove();
}

void WordRegistration::Remove() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgIdKey.c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey.c_str());
}

} // namespace tarvin::test
