#pragma once
// The analytics sink: progression events (a level started, completed or failed) appended as
// JSON lines to <data dir>/analytics.jsonl, one line per event, flushed as it is written.
// Nothing is written while the preference store does not own the data folder; a failed
// write is logged once (until a write succeeds again).

#include <filesystem>
#include <string_view>

namespace engine {

/// What happened to a progression.
enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
public:
    /// Starts the service and writes an "init" line.
    static void Init();
    /// True after Init.
    static bool IsInitialized();
    /// True when an event could not be written since Init.
    static bool WriteFailed();
    /// Appends one progression event with its two progression texts.
    static void ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                 std::string_view progression02);
    /// The file events go to; empty while no preference store is open.
    static std::filesystem::path FilePath();
};

}  // namespace engine
