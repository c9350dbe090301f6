#pragma once
// Where the program finds its content and keeps the player's data.

#include <filesystem>
#include <optional>

/// `$XDG_DATA_HOME/roadwreck`, else `~/.local/share/roadwreck`, else `./roadwreck-data`.
std::filesystem::path DefaultDataDir();
/// The content folder: `content/` beside the program, one level up, or in the source tree.
std::optional<std::filesystem::path> FindContentDir(const char* argv0);
