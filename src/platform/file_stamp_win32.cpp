#include "platform/file_handle_win32.h"
#include "platform/file_stamp.h"

namespace tarvin::platform {
namespace {

// A FILETIME counts 100-nanosecond intervals (Microsoft, FILETIME).
constexpr long long kTicksPerSecond = 10'000'000;
constexpr long long kNanosecondsPerTick = 100;

unsigned long long Joined(DWORD high, DWORD low) {
    return (static_cast<unsigned long long>(high) << 32) | low;
}

} // namespace

// The volume's serial number and the file index name the file itself (Microsoft,
// BY_HANDLE_FILE_INFORMATION); opening it for no access at all reads only its attributes.
std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    FileHandle file(CreateFileW(path.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || !GetFileInformationByHandle(file.Get(), &info)) {
        return std::nullopt;
    }
    const auto ticks = static_cast<long long>(
        Joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
    return FileStamp{info.dwVolumeSerialNumber, Joined(info.nFileIndexHigh, info.nFileIndexLow),
                     static_cast<long long>(Joined(info.nFileSizeHigh, info.nFileSizeLow)),
                     ticks / kTicksPerSecond, ticks % kTicksPerSecond * kNanosecondsPerTick};
}

} // namespace tarvin::platform
