#include "platform/documents_folder.h"

#include <memory>
#include <optional>
#include <shlobj.h>

namespace tarvin::platform {
namespace {

struct TaskMemoryFree {
    void operator()(wchar_t* text) const { CoTaskMemFree(text); }
};

// KF_FLAG_DONT_VERIFY: the folder is named even when it does not exist yet. The text is freed
// with CoTaskMemFree, also when the call fails (Microsoft, SHGetKnownFolderPath).
std::optional<std::filesystem::path> KnownFolder(const KNOWNFOLDERID& id) {
    wchar_t* text = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &text);
    const std::unique_ptr<wchar_t, TaskMemoryFree> owned(text);
    if (FAILED(result)) {
        return std::nullopt;
    }
    return std::filesystem::path(text);
}

} // namespace

// Where Windows keeps it by default when the profile names none, as on Linux.
std::filesystem::path DocumentsFolder() {
    if (auto documents = KnownFolder(FOLDERID_Documents)) {
        return *documents;
    }
    return KnownFolder(FOLDERID_Profile).value_or(std::filesystem::path()) / L"Documents";
}

} // namespace tarvin::platform
