#pragma once
// The sounds of destruction: a heavy crunch each time the wheel hits a car (louder the faster
// it strikes), the windshield shattering, every part torn off clattering away, the coin ticks of
// the payout (rising while they come one after another), the whoosh of slow motion setting
// in, crates splintering and the finish walls bursting into bricks.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class Car;
class CarBreakablePart;

class CrashSounds : public engine::Component {
public:
    static constexpr const char* CrunchSound = "crunch";
    static constexpr const char* GlassSound = "glass";
    static constexpr const char* ClatterSound = "clatter";
    static constexpr const char* CoinSound = "coin";
    static constexpr const char* WhooshSound = "whoosh";
    static constexpr const char* WoodSound = "wood";
    static constexpr const char* BricksSound = "bricks";

    /// Listens to the moments of destruction while enabled.
    void OnEnable() override;
    /// Notes slow motion setting in.
    void Update() override;

private:
    void WheelCarHits_OnAnyCarHit(Car* car, glm::vec3 at, float speed);
    void CarBreakWindshield_OnAnyWindshieldBroken(glm::vec3 at);
    void CarBreakable_OnPartDestroed(CarBreakablePart* part);
    void CoinCollect_OnCoinsPaid(int coins);
    void DestructibleObject_OnAnyShattered(glm::vec3 at);
    void FinishSegmentWall_OnAnyWallHit(glm::vec3 at);
    static float WheelSpeed();

    float lastTimeScale = 1.0f;
};
