#pragma once
// Preference store: string and int values by key, kept in <data dir>/prefs.json as one JSON
// object (strings as JSON strings, ints as JSON numbers). Every write replaces the file
// through a temporary file and a rename, so a crash at any moment leaves the old or the new
// file, never a damaged one; the previous good file is kept as prefs.json.bak.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    /// Opens the store in `dataDir` (created if missing) and reads prefs.json. A damaged or
    /// unreadable file falls back to the backup, else to an empty store; the damaged file
    /// is kept beside it as prefs.json.damaged and one line is logged.
    static void Open(const std::filesystem::path& dataDir);
    /// Forgets the open store (nothing more is written).
    static void Close();
    /// True while a store is open.
    static bool IsOpen();
    static std::filesystem::path DataDir();

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    /// Writes the value and replaces the file at once (not flushed to disk: see Save).
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);
    /// Flushes the file and its folder to the disk (fsync).
    static void Save();
    /// Number of times the file was replaced since Open (tests and figures read it).
    static long WriteCount();
};

}  // namespace engine
