#pragma once
// Bounded reads of whole files. A read never blocks on a FIFO or a device, never reads more
// than its cap (a link to /dev/zero ends at once), and reports every failure as a status and a
// short reason instead of throwing.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// What a bounded read found.
enum class ReadStatus {
    Ok,          // `text` holds the whole file
    Missing,     // nothing by that name
    NotRegular,  // a folder, FIFO, device, socket or symlink loop: not a file that can hold data
    TooLarge,    // larger than the cap
    Denied,      // the file is there but may not be opened (permissions)
    Failed,      // any other failure (I/O error, name too long, ...)
};

/// The outcome of ReadRegularFile.
struct FileText {
    ReadStatus status = ReadStatus::Failed;
    std::string text;     // the content when Ok
    std::string problem;  // a few words on what is wrong (without the file name), when not Ok
};

/// Reads `file` (symlinks followed) when it is a regular file of at most `maxBytes` bytes.
FileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace engine
