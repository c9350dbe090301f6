#pragma once
// Reports the player's progress to analytics as progression events and starts the social
// platform's app tracking. Keeps its own level counter in the preference store, apart from
// the saved level: it counts only levels started and then completed while the program ran.
// Every report is also an entry of the in-game log console.

#include <string>

class AnalyticsHelper {
public:
    /// The preference key of the analytics level counter.
    static constexpr const char* LevelKey = "AH_GA_Level";

    /// Starts analytics and the social platform (once per run); a new run starts with no level begun.
    static void Init();
    /// Reports a start of the current level.
    static void StartLevel();
    /// Reports a completion (only after a start) and advances the counter.
    static void CompleteLevel();
    /// Reports a failure (only after a start); the counter stays.
    static void FailLevel();
    /// The analytics level counter, 1 when absent.
    static int GetCurrentLevelIndex();
    /// "Level_" followed by the counter.
    static std::string GetCurrentLevelName();
    /// Stores the counter + 1 and flushes the store to disk.
    static void IncrementLevel();

private:
    /// True between a start and its completion or failure, in the current run (a new run has
    /// no level begun).
    static bool& _levelWasStarted();
};
