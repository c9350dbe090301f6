/*
 * Turns events of play into calls of GameAudio::Play by sound name. OnEnable subscribes one
 * handler per event, and the handlers pass on a position and, for hits that follow a speed, a
 * strength. Slow motion has no event here, so Update finds it by comparing the time scale with the
 * previous frame's.
 */
#include "game/audio/CrashSounds.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/GameAudio.h"
#include "game/core/LevelController.h"
#include "game/economy/CoinCollect.h"
#include "game/gameplay/finish/FinishSegmentWall.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/launch/WheelCarHits.h"
#include "game/gameplay/props/DestructibleObject.h"
#include "game/gameplay/traffic/CarBreakWindshield.h"
#include "game/gameplay/traffic/CarBreakable.h"
#include "game/gameplay/traffic/CarBreakablePart.h"

namespace {

// Slow motion counts as setting in when the time scale first drops below this.
constexpr float SlowMotionScale = 0.95f;

// With `strength` left at 0, a sound whose fullAtSpeed is above 0 plays at the low end of its
// speed ranges.
void PlayAt(const char* name, glm::vec3 at, float strength = 0.0f) {
    if (GameAudio* audio = GameAudio::Instance()) audio->Play(name, at, strength);
}

}  // namespace

void CrashSounds::OnEnable() {
    Listen(WheelCarHits::OnAnyCarHit, &CrashSounds::WheelCarHits_OnAnyCarHit);
    Listen(CarBreakWindshield::OnAnyWindshieldBroken, &CrashSounds::CarBreakWindshield_OnAnyWindshieldBroken);
    Listen(CarBreakable::OnPartDestroed, &CrashSounds::CarBreakable_OnPartDestroed);
    Listen(CoinCollect::OnCoinsPaid, &CrashSounds::CoinCollect_OnCoinsPaid);
    Listen(DestructibleObject::OnAnyShattered, &CrashSounds::DestructibleObject_OnAnyShattered);
    Listen(FinishSegmentWall::OnAnyWallHit, &CrashSounds::FinishSegmentWall_OnAnyWallHit);
}

void CrashSounds::Update() {
    const float scale = engine::Time::TimeScale();
    // Fires on the crossing alone: 1.0 then 0.2 plays the whoosh, 0.2 then 0.2 does not, and the
    // scale must return to 0.95 or more first.
    if (scale < SlowMotionScale && lastTimeScale >= SlowMotionScale)
        if (GameAudio* audio = GameAudio::Instance()) audio->Play(WhooshSound);
    lastTimeScale = scale;
}

// Shattered crates and finish walls report a position but no speed, so the wheel's current speed
// serves as their strength; it is 0 without a level or wheel.
float CrashSounds::WheelSpeed() {
    const LevelController* level = LevelController::Instance();
    const Wheel* wheel = level ? level->Wheel() : nullptr;
    return wheel ? wheel->CurrentSpeed() : 0.0f;
}

void CrashSounds::WheelCarHits_OnAnyCarHit(Car*, glm::vec3 at, float speed) { PlayAt(CrunchSound, at, speed); }
void CrashSounds::CarBreakWindshield_OnAnyWindshieldBroken(glm::vec3 at) { PlayAt(GlassSound, at); }
void CrashSounds::CarBreakable_OnPartDestroed(CarBreakablePart* part) {
    if (part) PlayAt(ClatterSound, part->GetTransform().Position());
}
void CrashSounds::CoinCollect_OnCoinsPaid(int) {
    if (GameAudio* audio = GameAudio::Instance()) audio->Play(CoinSound);
}
void CrashSounds::DestructibleObject_OnAnyShattered(glm::vec3 at) { PlayAt(WoodSound, at, WheelSpeed()); }
void CrashSounds::FinishSegmentWall_OnAnyWallHit(glm::vec3 at) { PlayAt(BricksSound, at, WheelSpeed()); }
