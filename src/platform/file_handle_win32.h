#pragma once

#include <string_view>
#include <system_error>
#include <utility>
#include <windows.h>

namespace tarvin::platform {

// An open file, closed when it goes.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (*this) {
            CloseHandle(handle_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    std::error_code Close();

private:
    HANDLE handle_;
};

// Writes every byte; a write that makes no progress means a full disk.
std::error_code WriteAll(HANDLE file, std::string_view bytes);

} // namespace tarvin::platform
