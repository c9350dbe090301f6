#pragma once
// The content check behind `roadwreck --check-content`: every content file read through its
// reader, every level scene built (not played) in a runtime of its own, one verdict per file,
// so a designer sees every mistake of a folder at once instead of the first that stops the game.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The verdict on one content file.
struct ContentVerdict {
    /// The file inside the content folder ("levels/03.json"), or the folder itself.
    std::string file;
    /// Empty when the file is fine; else "JSON pointer: expected what" (or what went wrong).
    std::optional<std::string> problem;

    /// "ok levels/03.json", or "levels/03.json: /cars/1/kind: expected ...".
    std::string Line() const;
};

/// Checks tuning.json, every car file, every look file and every level file of `contentDir`
/// (levels built too), in that order. A level that names a bad car or look file fails with it.
std::vector<ContentVerdict> CheckContent(const std::filesystem::path& contentDir);
