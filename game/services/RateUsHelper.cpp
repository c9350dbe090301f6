/*
 * Decides at each level load whether to open the rating prompt. OnLevelStartLoading checks the
 * closed flag and the level number, then Show checks the time since the last opening. Both the
 * flag and the time live in the preferences, and closing the prompt sets the flag through
 * PopupClosedMethod.
 */
#include "game/services/RateUsHelper.h"

#include <charconv>
#include <string>

#include "engine/core/Prefs.h"
#include "game/core/Extensions.h"
#include "game/core/GameC.h"

void RateUsHelper::Start() {
    if (GameC* game = GameC::Instance()) Listen(game->OnLevelStartLoading, &RateUsHelper::OnLevelStartLoading);
}

void RateUsHelper::OnLevelStartLoading(int level) {
    if (!IsShowed() && level >= minLevelToShow) Show();
}

bool RateUsHelper::IsShowed() const { return engine::Prefs::GetInt(IsShowedKey, 0) != 0; }

void RateUsHelper::Showed(bool value) {
    engine::Prefs::SetInt(IsShowedKey, value ? 1 : 0);
    engine::Prefs::Save();
}

std::int64_t RateUsHelper::GetLastShowTime() const {
    if (!engine::Prefs::HasString(LastShowTimeKey)) return 0;
    const std::string text = engine::Prefs::GetString(LastShowTimeKey);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be one non-negative number: "12x" or "-5" gives 0, which Show takes as
    // no recorded opening.
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0) return 0;
    return seconds;
}

void RateUsHelper::SaveLastShowTime(std::int64_t seconds) {
    engine::Prefs::SetString(LastShowTimeKey, std::to_string(seconds));
}

void RateUsHelper::Show() {
    const std::int64_t now = Extensions::InSeconds(clock());
    // Only a recorded opening that lies before now, and not long enough before, holds the
    // prompt back: a clock set back past the last opening must not silence it for good.
    const std::int64_t last = GetLastShowTime();
    // With the default delay, 259199 seconds after an opening still returns here, while 259200
    // lets the prompt open.
    if (last >= 1 && last <= now && now - last < static_cast<std::int64_t>(timeDelay)) return;
    Norvex::UI::RateUsPopupUI* prompt = popup.Get();
    // Leaving before the time is saved keeps a missing prompt from starting the delay.
    if (!prompt) return;
    engine::Ref<RateUsHelper> self(this);
    prompt->Open([self] {
        if (RateUsHelper* helper = self.Get()) helper->PopupClosedMethod();
    });
    SaveLastShowTime(now);
}

void RateUsHelper::PopupClosedMethod() { Showed(true); }
