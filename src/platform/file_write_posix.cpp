#include "platform/file_descriptor_posix.h"
#include "platform/file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace tarvin::platform {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Short and of fixed length, so that it fits beside a file of any legal name.
std::string TemporaryTemplate(const fs::path& path) {
    return (FolderOf(path) / ".tarvin-XXXXXX").string();
}

void KeepModeOf(const fs::path& original, int fd) {
    struct stat info {};
    if (::stat(original.c_str(), &info) == 0) {
        ::fchmod(fd, info.st_mode & 07777);
    }
}

std::optional<FileFailure> WriteAndFlush(FileDescriptor& file, std::string_view bytes) {
    std::error_code error = WriteAll(file.Get(), bytes);
    if (!error && ::fsync(file.Get()) != 0) {
        error = LastError();
    }
    if (!error) {
        error = file.Close();
    }
    return error ? std::optional(FileFailure{FileStep::Write, error}) : std::nullopt;
}

// The temporary file is removed again when anything after its creation fails.
std::optional<FileFailure> ReplaceWithTemporary(const fs::path& path, std::string_view bytes) {
    std::string temporary = TemporaryTemplate(path);
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) {
        return FileFailure{FileStep::Write, LastError()};
    }
    KeepModeOf(path, file.Get());
    std::optional<FileFailure> failure = WriteAndFlush(file, bytes);
    if (!failure && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = FileFailure{FileStep::Replace, LastError()};
    }
    if (failure) {
        ::unlink(temporary.c_str());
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
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file) {
        return FileFailure{FileStep::Create, LastError()};
    }
    std::error_code error = WriteAll(file.Get(), bytes);
    if (!error) {
        error = file.Close();
    }
    if (error) {
        ::unlink(path.c_str());
        return FileFailure{FileStep::Write, error};
    }
    return std::nullopt;
}

std::error_code MoveReplacing(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return LastError();
    }
    return {};
}

// File systems without RENAME_NOREPLACE get a hard link, which is also made only under a free
// name.
std::error_code MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return LastError();
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return LastError();
    }
    ::unlink(from.c_str());
    return {};
}

// File systems that cannot flush a folder say EINVAL.
std::error_code SyncFolder(const fs::path& folder) {
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor || (::fsync(descriptor.Get()) != 0 && errno != EINVAL)) {
        return LastError();
    }
    return {};
}

} // namespace tarvin::platform
