#include "platform/file_handle_win32.h"
#include "platform/file_write.h"
#include "platform/windows_error_win32.h"

#include <random>
#include <string>

namespace tarvin::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryAttempts = 100;

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Short and of fixed length, so that it fits beside a file of any legal name.
fs::path TemporaryBeside(const fs::path& path) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".tarvin-";
    for (int i = 0; i < 6; ++i) {
        name += kLetters[pick(random)];
    }
    return FolderOf(path) / name;
}

// CREATE_NEW fails when anything has the name, so no file is ever opened that another made.
HANDLE CreateOnlyNew(const fs::path& path) {
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

std::optional<FileFailure> WriteAndFlush(FileHandle& file, std::string_view bytes) {
    std::error_code error = WriteAll(file.Get(), bytes);
    if (!error && !FlushFileBuffers(file.Get())) {
        error = LastWindowsError();
    }
    if (!error) {
        error = file.Close();
    }
    return error ? std::optional(FileFailure{FileStep::Write, error}) : std::nullopt;
}

// MOVEFILE_WRITE_THROUGH returns only once the rename is on the disk, so the folder needs no
// flush of its own (Microsoft, MoveFileExW).
std::optional<FileFailure> ReplaceWithTemporary(const fs::path& path, std::string_view bytes) {
    fs::path temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kTemporaryAttempts && created == INVALID_HANDLE_VALUE;
         ++attempt) {
        temporary = TemporaryBeside(path);
        created = CreateOnlyNew(temporary);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    FileHandle file(created);
    if (!file) {
        return FileFailure{FileStep::Write, LastWindowsError()};
    }
    std::optional<FileFailure> failure = WriteAndFlush(file, bytes);
    if (!failure && !MoveFileExW(temporary.c_str(), path.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failure = FileFailure{FileStep::Replace, LastWindowsError()};
    }
    if (failure) {
        DeleteFileW(temporary.c_str());
    }
    return failure;
}

} // namespace

std::optional<FileFailure> WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (auto failure = ReplaceWithTemporary(path, bytes)) {
        return failure;
    }
    if (const std::error_code error = SyncFolder(FolderOf(path))) {
        return FileFailure{FileStep::SyncFolder, error};
    }
    return std::nullopt;
}

std::optional<FileFailure> CreateNewFile(const fs::path& path, std::string_view bytes) {
    FileHandle file(CreateOnlyNew(path));
    if (!file) {
        return FileFailure{FileStep::Create, LastWindowsError()};
    }
    std::error_code error = WriteAll(file.Get(), bytes);
    if (!error) {
        error = file.Close();
    }
    if (error) {
        DeleteFileW(path.c_str());
        return FileFailure{FileStep::Write, error};
    }
    return std::nullopt;
}

// Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
std::error_code MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return LastWindowsError();
    }
    return {};
}

// FlushFileBuffers flushes a file or, with administrator rights, a whole volume, never a folder
// (Microsoft, FlushFileBuffers); the renames that need it are written through instead (above).
// What is left is to say when the folder is not there.
std::error_code SyncFolder(const fs::path& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return LastWindowsError();
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    return {};
}

} // namespace tarvin::platform
