#pragma once

#include <filesystem>
#include <optional>

namespace tarvin::platform {

// What tells one state of a file from another without reading it: the file itself (its volume
// or device and its number there, which a rename keeps), its size and the time of its last
// change, as finely as the system keeps it.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0, seconds = 0, nanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path, or nothing when there is none to be had.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

} // namespace tarvin::platform
