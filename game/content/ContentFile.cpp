/*
 * Reads a content file into memory and parses it, refusing bad input before the costly or
 * recursive work begins. ReadContentText checks and reads through one open descriptor;
 * ParseContentJson scans the nesting of the text and only then calls the parser. The failures they
 * detect become a ContentError with an empty field path, which stands for the whole file.
 */
#include "game/content/ContentFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/content/ContentError.h"

namespace {

// Closes the descriptor however the read ends.
class FileDescriptor {
public:
    // Takes ownership of `fd`. The negative result of a failed open may be held too and is not
    // closed.
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// Rounds down to whole megabytes; the cap of 4 * 1024 * 1024 bytes prints as "4 MB".
std::string Megabytes(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

// The deepest nesting of arrays and objects in `text`, counted outside strings; stops counting
// once past `limit`. A linear scan, so a hostile file never reaches the recursive parts.
int NestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers just the next character: \" stays inside the string, while in \\"
            // the second backslash uses up the escape and the quote ends it.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 64 the scan ends at the bracket that opens level 65 and returns 65,
            // enough for the caller's comparison.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            // May drop below zero on text such as "]["; matching brackets is left to the parser,
            // which rejects that text.
            --depth;
        }
    }
    return deepest;
}

// The parser's reason without its "[json.exception...] " prefix.
std::string Reason(const nlohmann::json::exception& e) {
    std::string reason = e.what();
    // A message without the marker is kept whole.
    if (const auto end = reason.find("] "); end != std::string::npos) reason = reason.substr(end + 2);
    return reason;
}

}  // namespace

std::string ReadContentText(const std::filesystem::path& file) {
    const std::string name = file.string();
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) throw ContentError(name, "", std::string("a readable file (") + std::strerror(errno) + ")");
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the name is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) throw ContentError(name, "", std::string("a readable file (") + std::strerror(errno) + ")");
    if (!S_ISREG(info.st_mode)) throw ContentError(name, "", "a regular file");
    if (static_cast<unsigned long long>(info.st_size) > MaxContentFileBytes)
        throw ContentError(name, "", "a file of at most " + Megabytes(MaxContentFileBytes));

    // Read to the cap and one byte more: a file that grew since fstat is still refused.
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        // A signal interrupted the call before any byte arrived, so the read is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw ContentError(name, "", std::string("a readable file (") + std::strerror(errno) + ")");
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        // Tested after each append, so the text outgrows the cap by at most one buffer before it
        // is refused.
        if (text.size() > MaxContentFileBytes)
            throw ContentError(name, "", "a file of at most " + Megabytes(MaxContentFileBytes));
    }
    return text;
}

nlohmann::ordered_json ParseContentJson(const std::string& file, const std::string& text) {
    if (NestingDepth(text, MaxContentDepth) > MaxContentDepth)
        throw ContentError(file, "", "arrays and objects nested at most " + std::to_string(MaxContentDepth) + " deep");
    // The first matching handler wins, so the two specific types have to stand before their base
    // class.
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file, "", "valid JSON (" + Reason(e) + ")");
    } catch (const nlohmann::json::out_of_range& e) {
        throw ContentError(file, "", "numbers a double can hold (" + Reason(e) + ")");
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file, "", "usable JSON (" + Reason(e) + ")");
    }
}
