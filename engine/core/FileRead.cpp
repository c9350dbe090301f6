#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

FileText Failure(ReadStatus status, std::string problem) {
    FileText result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

FileText FromErrno(int error) {
    switch (error) {
        case ENOENT: return Failure(ReadStatus::Missing, "does not exist");
        case EACCES:
        case EPERM: return Failure(ReadStatus::Denied, std::string("cannot be opened: ") + std::strerror(error));
        case ELOOP: return Failure(ReadStatus::NotRegular, "is a symlink loop");
        default: return Failure(ReadStatus::Failed, std::string("cannot be read: ") + std::strerror(error));
    }
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is a device, not a file";
}

}  // namespace

FileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // The kind is checked before opening, so that opening cannot wait on a FIFO or wake a
    // device, and again on the open descriptor, in case the name was replaced in between.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return FromErrno(errno);
    if (!S_ISREG(info.st_mode)) return Failure(ReadStatus::NotRegular, KindOf(info.st_mode));
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Failure(ReadStatus::TooLarge, tooLarge);

    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FromErrno(errno);
    FileText result;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failure(ReadStatus::NotRegular, KindOf(info.st_mode));
    }
    // One byte more than the cap tells a file that grew past it from one that fits exactly.
    result.text.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == result.text.size()) {
            if (used > maxBytes) break;
            result.text.resize(std::min(maxBytes + 1, used * 2 + 4096));
        }
        const ssize_t n = ::read(fd, result.text.data() + used, result.text.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return FromErrno(error);
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (used > maxBytes) return Failure(ReadStatus::TooLarge, tooLarge);
    result.text.resize(used);
    result.status = ReadStatus::Ok;
    return result;
}

}  // namespace engine
