#pragma once
// Preference store: string and int values by key, kept in <data dir>/prefs.json as one JSON
// object (strings as JSON strings, ints as JSON numbers). Every write replaces the file
// through a temporary file and a rename, so a crash at any moment leaves the old or the new
// file, never a damaged one; the previous good file is kept as prefs.json.bak.
//
// One program at a time owns a data folder (an advisory lock on prefs.lock). A run that
// cannot own it, or whose prefs.json cannot be opened, reads what it can and saves nothing,
// leaving every file as it found it; it says so in one log line.
//
// The store belongs to the run (the current runtime): a run opens its own, and the end of the
// run closes it if the run did not.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    /// Opens the store in `dataDir` (created if missing) and reads prefs.json. A file that
    /// cannot be read as the store (damaged, too large, too deep, not a regular file) is set
    /// aside as prefs.json.damaged (.1, .2, ... when that name is taken) and the store starts
    /// from the backup, else empty; one line is logged. Never throws.
    static void Open(const std::filesystem::path& dataDir);
    /// Forgets the open store (nothing more is written) and gives up the data folder.
    static void Close();
    /// True while a store is open.
    static bool IsOpen();
    /// True while writes reach the file: the store is open, owns its folder and its file.
    static bool CanSave();
    /// True when this run saves nothing because another program holds the data folder.
    static bool HeldElsewhere();
    /// True when a write of this store failed (reported once in the log when it happened).
    static bool WriteFailed();
    /// True when this run cannot save for a fault of the folder or its files (reported once in
    /// the log); false when another program owns the folder, as it is meant to.
    static bool SavingFailed();
    /// The data folder of the open store.
    static std::filesystem::path DataDir();

    /// True when `key` holds a value.
    static bool HasKey(std::string_view key);
    /// True when `key` holds a string.
    static bool HasString(std::string_view key);
    /// The string under `key`, or `fallback` when there is none.
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// The int under `key`, or `fallback` when there is none or it does not fit an int.
    static int GetInt(std::string_view key, int fallback = 0);
    /// The value under `key` as compact JSON text, whatever its kind; empty when missing.
    static std::string GetJson(std::string_view key);
    /// Writes the value and replaces the file at once (not flushed to disk: see Save).
    static void SetString(std::string_view key, std::string_view value);
    /// Writes the value and replaces the file at once (not flushed to disk: see Save).
    static void SetInt(std::string_view key, int value);
    /// Removes the value and replaces the file when there was one.
    static void DeleteKey(std::string_view key);
    /// Flushes the file and its folder to the disk (fsync).
    static void Save();
    /// Number of times the file was replaced since Open (tests and figures read it).
    static long WriteCount();

    /// Makes the writes of its lifetime one: values set meanwhile reach the file in a single
    /// replacement (and a Save() asked for meanwhile is done after it) when the outermost batch
    /// ends, so a crash leaves all of them or none.
    class WriteBatch {
    public:
        WriteBatch();
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
    };
};

}  // namespace engine
