#include "wordserver/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tarvin::wordserver {

namespace {

[[noreturn]] void FailErrno(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            FailErrno("cannot write " + path, errno);
        }
        done += static_cast<std::size_t>(wrote);
    }
}

} // namespace

std::string ReadWholeFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        FailErrno("cannot open " + path, errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) == 0 && !S_ISREG(info.st_mode)) {
        throw std::runtime_error("cannot open " + path + ": it is not a regular file");
    }
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            FailErrno("cannot read " + path, errno);
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        FailErrno("cannot write " + path, errno);
    }
    try {
        struct stat original {};
        if (::stat(path.c_str(), &original) == 0) {
            ::fchmod(file.get(), original.st_mode & 07777);
        }
        WriteAll(file.get(), bytes, path);
        if (::fsync(file.get()) != 0 || file.Close() != 0) {
            FailErrno("cannot write " + path, errno);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            FailErrno("cannot replace " + path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

} // namespace tarvin::wordserver
