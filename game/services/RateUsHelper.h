#pragma once
// Asks the player for a rating once they have come far enough, at a level load, and never
// again once they have closed the prompt. Between two openings at least `timeDelay` seconds
// must pass, also across restarts of the program.
//
// The opening time is a whole-second count since 0001-01-01 (about 6.4e10 today), more than
// a 32-bit int preference can hold, so "LastShowTime" keeps it as decimal text. A number
// under that key (what an older build wrote there) cannot be a real opening time and counts
// as no recorded opening.

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/RateUsPopupUI.h"

class RateUsHelper : public engine::Component {
public:
    /// 1 once the player has closed the prompt.
    static constexpr const char* IsShowedKey = "IsShowed";
    /// The last opening's time in whole seconds (decimal text).
    static constexpr const char* LastShowTimeKey = "LastShowTime";

    // Settings
    /// The first saved level number at which the prompt may open.
    int minLevelToShow = 10;
    /// Seconds that must pass between two openings (three days).
    int timeDelay = 259200;

    /// The prompt it opens.
    engine::Ref<Norvex::UI::RateUsPopupUI> popup;
    /// The wall clock (pinned by a recording or a replay); a test sets its own.
    std::function<std::chrono::system_clock::time_point()> clock = [] { return engine::Application::WallClock(); };

    /// Listens to the level loads.
    void Start() override;
    /// Opens the prompt at `level` and later unless it was closed before.
    void OnLevelStartLoading(int level);

    /// True once the player has closed the prompt.
    bool IsShowed() const;
    /// Stores whether the player has closed the prompt.
    void Showed(bool value);
    /// The last opening's time in whole seconds, 0 when none is recorded.
    std::int64_t GetLastShowTime() const;
    /// Stores the last opening's time in whole seconds.
    void SaveLastShowTime(std::int64_t seconds);
    /// Opens the prompt unless the last opening lies less than `timeDelay` seconds back.
    void Show();
    /// The prompt was closed: it never opens again.
    void PopupClosedMethod();
};
