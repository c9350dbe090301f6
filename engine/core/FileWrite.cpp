#include "engine/core/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

int OpenWithFlags(const std::filesystem::path& file, bool append, int extraFlags, std::string& problem) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (append ? O_APPEND : O_TRUNC) | extraFlags;
    const int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) {
        problem = errno == ENXIO ? "it is a FIFO that nobody reads" : std::strerror(errno);
        return -1;
    }
    // Without blocking a pipe that is full would fail the write instead of waiting for its reader.
    const int current = ::fcntl(fd, F_GETFL);
    if (current >= 0) ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK);
    return fd;
}

}  // namespace

int OpenForWriting(const std::filesystem::path& file, bool append, std::string& problem) {
    return OpenWithFlags(file, append, 0, problem);
}

int OpenOwnFile(const std::filesystem::path& file, bool append, std::string& problem, bool& replacedLink) {
    replacedLink = false;
    // A second try only: whoever puts a link back between the removal and the open is refused.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = OpenWithFlags(file, append, O_NOFOLLOW, problem);
        if (fd >= 0 || errno != ELOOP) return fd;
        problem = "it is a link that cannot be removed";
        if (attempt > 0 || ::unlink(file.c_str()) != 0) return -1;
        replacedLink = true;
    }
    return -1;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& problem) {
    const int fd = OpenForWriting(file, false, problem);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes);
    const int writeError = errno;
    // close reports what a delayed write (a network file system, a full quota) could not do.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        problem = std::strerror(written ? errno : writeError);
        return false;
    }
    return true;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& problem) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = file;
        temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, bytes);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        problem = std::strerror(written ? errno : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    // A rename replaces a link by that name, never what it points at.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
