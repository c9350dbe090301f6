#pragma once
// How long the program takes to become playable, in wall-clock milliseconds from the start of
// the process: to the end of the first frame, to the end of the first frame that takes input
// (the first level in and its cover gone), and how long the first level took to load (from
// the moment it started loading to the end of the frame it was reported loaded).

#include <optional>
#include <string>

#include "engine/core/Subscriptions.h"
#include "engine/platform/AppShell.h"

/// The start-up figures of one run, filled as its frames go by.
class StartupFigures {
public:
    /// Watches `shell`'s frames from now on; call before its first frame.
    void Watch(engine::AppShell& shell, engine::Runtime& runtime);

    /// Milliseconds from the process start to the end of frame 1 (none before it ran).
    std::optional<double> FirstFrameMs() const { return firstFrame; }
    /// Milliseconds from the process start to the end of the first frame that takes input.
    std::optional<double> FirstInputMs() const { return firstInput; }
    /// The number of the first frame that takes input (frames before it are under the cover).
    std::optional<long> FirstInputFrame() const { return firstInputFrame; }
    /// Milliseconds the first level took to load.
    std::optional<double> FirstLevelLoadMs() const { return firstLevelLoad; }
    /// One line with the three figures ("not reached" for those the run never got to).
    std::string Line() const;

private:
    void AfterFrame(long frame, engine::Runtime& runtime);

    engine::Subscriptions levelEvents;
    std::optional<double> firstFrame;
    std::optional<double> firstInput;
    std::optional<long> firstInputFrame;
    std::optional<double> firstLevelLoad;
    std::optional<double> loadStarted;
    bool loadReported = false;  // OnLevelLoaded of the first level came in this frame
};

/// Milliseconds since the process started (its static initialisation, just before main).
double MillisecondsSinceProcessStart();
