#pragma once
// Writes whose every failure is seen: short writes are retried, and write and close errors
// (a full disk, /dev/full) come back as a reason instead of being lost in a stream buffer.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Writes all of `bytes` to `fd`, retrying short and interrupted writes; false with errno set.
bool WriteAll(int fd, std::string_view bytes);

/// Opens `file` for writing without waiting on a FIFO that has no reader: created or
/// truncated, or appended to when `append` is set. Returns the descriptor (blocking from
/// then on), or -1 with the reason in `problem`.
int OpenForWriting(const std::filesystem::path& file, bool append, std::string& problem);

/// Opens a file of a folder the program owns, as OpenForWriting does, but never through a
/// link: a symlink by that name (dangling or not) is removed and a file of the folder takes its
/// place, with `replacedLink` set so that the caller can say so. Nothing outside the folder is
/// created, truncated or appended to.
int OpenOwnFile(const std::filesystem::path& file, bool append, std::string& problem, bool& replacedLink);

/// Creates or truncates `file` and writes `bytes` into it; false with the reason in `problem`.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& problem);

/// Puts a file holding `bytes` in place of `file` in one step: written to a temporary file of
/// the same folder (never through a link), then renamed over it, so a reader sees the old file
/// or the new one and never a part. False with the reason in `problem`, nothing left behind.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& problem);

}  // namespace engine
