#pragma once
// One number for what a content folder holds: every JSON file under it (what the game reads),
// by its path inside the folder and its bytes. Two folders with the same fingerprint play the same game, so a
// replay file names the fingerprint of the content it was recorded with.

#include <filesystem>
#include <string>

/// The fingerprint of `contentDir` as 16 hexadecimal digits. Throws ContentError when a file
/// cannot be read.
std::string ContentFingerprint(const std::filesystem::path& contentDir);
