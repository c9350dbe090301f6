#pragma once
// Writes the game controller's events, as they are raised, to a trace file: one JSON line
// per event, e.g. {"frame":14,"time":0.233,"event":"OnLevelLoaded","arg":1}. "frame" is the
// engine's frame count, "time" the real (unscaled) clock in seconds; events without an
// argument have no "arg". The component sits in the main scene and writes only while a
// trace file is open. Each line is written straight to the file, so a line the disk refuses
// is seen at once. The trace belongs to the run: the end of the run closes it at the latest.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class EventTrace : public engine::Component {
public:
    /// Starts a trace into `file` (replaced if it exists; a FIFO nobody reads is refused
    /// rather than waited for); false, with the reason in `problem`, if it cannot be written.
    static bool Open(const std::filesystem::path& file, std::string* problem = nullptr);
    /// Ends the trace and closes the file.
    static void Close();
    /// True while a trace file is open.
    static bool IsOpen();
    /// Writes an event of the game's play (see GameplayTrace.h) with no argument, a whole
    /// number, a number or a name; nothing while no trace is open.
    static void Record(std::string_view event);
    static void Record(std::string_view event, long long arg);
    static void Record(std::string_view event, double arg);
    static void Record(std::string_view event, const std::string& arg);
    /// True when the last trace lost a line (or could not be opened); the first failure is
    /// logged once and the trace stops there.
    static bool Failed();

    /// Runs right after the game controller, so it hears every event before anyone reacts.
    int ExecutionOrder() const override { return -1; }
    /// Listens to the game controller's five events until the trace is first disabled.
    void Start() override;

private:
    void GameC_OnInitCompleted();
    void GameC_OnShowFadeUI();
    void GameC_OnLevelStartLoading(int level);
    void GameC_OnLevelLoaded(int sceneId);
    void GameC_OnLevelEnd(bool playerWin);
    static void Write(std::string_view event, std::optional<long long> number, std::optional<bool> flag);
};
