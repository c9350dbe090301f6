/*
 * Reports level starts, completions and failures as progression events, each with a matching log
 * entry. StartLevel raises a flag that CompleteLevel and FailLevel require and then lower, so one
 * start yields at most one result. Only a completion moves the stored counter on, so a level tried
 * again after a failure is reported under the same name.
 */
#include "game/services/AnalyticsHelper.h"

#include "engine/core/LogConsole.h"
#include "engine/core/Prefs.h"
#include "engine/core/RunState.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Social.h"

namespace {
constexpr const char* Category = "Analytics";
constexpr const char* GameProgression = "Game";

void Note(const char* key, const std::string& value) {
    engine::LogConsole::AddEntry(key, value, Category, engine::LogColor::Green);
}
}  // namespace

// Returns a reference so that callers can assign the flag through it.
bool& AnalyticsHelper::_levelWasStarted() {
    struct Started {
        bool value = false;
    };
    return engine::RunLocal<Started>().value;
}

void AnalyticsHelper::Init() {
    _levelWasStarted() = false;
    engine::Analytics::Init();
    // Activation needs an initialised platform, so otherwise it waits for the callback.
    if (engine::Social::IsInitialized()) engine::Social::ActivateApp();
    else engine::Social::Init([] { engine::Social::ActivateApp(); });
    Note("Init", "");
}

void AnalyticsHelper::StartLevel() {
    _levelWasStarted() = true;
    const std::string level = GetCurrentLevelName();
    Note("StartLevel", level);
    engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Start, GameProgression, level);
}

void AnalyticsHelper::CompleteLevel() {
    if (!_levelWasStarted()) return;
    const std::string level = GetCurrentLevelName();
    Note("CompleteLevel", level);
    engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Complete, GameProgression, level);
    // Must follow the event: completing level 3 reports "Level_3" and only then stores 4.
    IncrementLevel();
    _levelWasStarted() = false;
}

void AnalyticsHelper::FailLevel() {
    if (!_levelWasStarted()) return;
    const std::string level = GetCurrentLevelName();
    Note("FailLevel", level);
    engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Fail, GameProgression, level);
    _levelWasStarted() = false;
}

// With nothing stored the counter reads 1, so the first completion stores 2.
int AnalyticsHelper::GetCurrentLevelIndex() { return engine::Prefs::GetInt(LevelKey, 1); }

std::string AnalyticsHelper::GetCurrentLevelName() { return "Level_" + std::to_string(GetCurrentLevelIndex()); }

void AnalyticsHelper::IncrementLevel() {
    engine::Prefs::SetInt(LevelKey, GetCurrentLevelIndex() + 1);
    engine::Prefs::Save();
}
