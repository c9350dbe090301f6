#pragma once
// Where the program finds its content and keeps the player's data.

#include <filesystem>
#include <optional>
#include <string>

/// `$XDG_DATA_HOME/roadwreck`, else `~/.local/share/roadwreck`, else `./roadwreck-data`.
std::filesystem::path DefaultDataDir();
/// The content folder: `content/` beside the program or one level up (a build folder),
/// `../share/roadwreck/content` from the program (an installed game), or in the source tree.
std::optional<std::filesystem::path> FindContentDir(const char* argv0);
/// The fonts an installed game ships beside its content folder, or nothing (the system's fonts serve).
std::optional<std::filesystem::path> FindFontDir(const std::filesystem::path& contentDir);
/// Why `dir` cannot be the content folder (missing, not a folder, a symlink loop, a name too
/// long, ...), or nothing when it is a folder.
std::optional<std::string> ContentDirProblem(const std::filesystem::path& dir);
