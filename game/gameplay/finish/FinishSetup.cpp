/*
 * Supplies the starting values for a finish's slow motion, wall effects and segment colours,
 * returning a fresh copy on each call so one setup can be altered without touching another.
 */
#include "game/gameplay/finish/FinishSetup.h"

#include "engine/tween/AnimationCurve.h"

SlowmotionPreset DefaultFinishSlowmotion() {
    SlowmotionPreset preset;
    preset.enterTime = 0.25f;
    preset.duration = 2.4f;
    preset.leaveTime = 0.6f;
    preset.factor = 0.2f;
    preset.enterCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    preset.leaveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return preset;
}

CameraShakePreset DefaultWallShake() {
    CameraShakePreset preset;
    preset.Amount = {0.35f, 0.3f, 3.0f};
    preset.Duration = 0.4f;
    preset.Speed = 22.0f;
    return preset;
}

ChromaticAberrationPreset DefaultWallAberration() {
    ChromaticAberrationPreset preset;
    preset.duration = 0.12f;
    preset.strenght = 0.6f;
    return preset;
}

// Key times run from 0 to 1 in rising order. Of 20 segments, index 6 lies at 6/19, about 0.32,
// just past the yellow key towards orange.
std::vector<engine::GradientColorKey> DefaultSegmentColors() {
    return {{engine::ColorFromBytes(72, 200, 96), 0.0f},
            {engine::ColorFromBytes(250, 214, 60), 0.3f},
            {engine::ColorFromBytes(252, 140, 40), 0.55f},
            {engine::ColorFromBytes(236, 64, 60), 0.8f},
            {engine::ColorFromBytes(170, 70, 220), 1.0f}};
}
