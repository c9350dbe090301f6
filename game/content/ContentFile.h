#pragma once
// Reading one content file from disk, bounded so that nothing a file or a folder holds can
// hang or crash the program: regular files only, opened without blocking (a FIFO answers at
// once), at most MaxContentFileBytes, nested at most MaxContentDepth deep, checked before the
// JSON parser does any work. Every failure is one ContentError line.

#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

/// Largest content file read, far above anything the game ships (a level is a few kilobytes).
inline constexpr std::size_t MaxContentFileBytes = 4 * 1024 * 1024;
/// Deepest nesting of arrays and objects accepted in a content file.
inline constexpr int MaxContentDepth = 64;

/// The bytes of `file`; not a regular file, unreadable or too large is a ContentError.
std::string ReadContentText(const std::filesystem::path& file);

/// `text` parsed as JSON; `file` names it in errors. Too deep, not valid JSON, or a number out
/// of range (1e400) is a ContentError.
nlohmann::ordered_json ParseContentJson(const std::string& file, const std::string& text);
