/*
 * Maps four game events to sound names and plays them through GameAudio with no position or
 * strength. Without a GameAudio they stay silent.
 */
#include "game/audio/FlowSounds.h"

#include "engine/ui/Button.h"
#include "game/audio/GameAudio.h"
#include "game/core/GameC.h"
#include "game/economy/UpgradeButtonUI.h"
#include "game/gameplay/finish/Finish.h"

namespace {

void Play(const char* name) {
    if (GameAudio* audio = GameAudio::Instance()) audio->Play(name);
}

}  // namespace

void FlowSounds::OnEnable() {
    Listen(Finish::OnAnySegmentReached, &FlowSounds::Finish_OnAnySegmentReached);
    // This event belongs to the GameC instance while the other three are static, so a GameC must
    // exist when this is enabled for the win and lose sounds to play.
    if (GameC* game = GameC::Instance()) Listen(game->OnLevelEnd, &FlowSounds::GameC_OnLevelEnd);
    Listen(engine::Button::OnAnyClick, &FlowSounds::Button_OnAnyClick);
    Listen(UpgradeButtonUI::OnAnyPurchaseSuccessful, &FlowSounds::UpgradeButtonUI_OnAnyPurchaseSuccessful);
}

// The chime climbs with each segment through its run (see its file's "run" settings).
void FlowSounds::Finish_OnAnySegmentReached(float) { Play(SegmentSound); }
void FlowSounds::GameC_OnLevelEnd(bool playerWin) { Play(playerWin ? WinSound : LoseSound); }
void FlowSounds::Button_OnAnyClick() { Play(ClickSound); }
void FlowSounds::UpgradeButtonUI_OnAnyPurchaseSuccessful(UpgradeType) { Play(PurchaseSound); }
