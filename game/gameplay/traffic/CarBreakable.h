#pragma once
// Watches a broken car come apart: for checkTime real seconds after the break, every body
// part found loose is flashed red and announced once through the static OnPartDestroed.
// It also holds the break forces of the car's joints, and braces them for the hit to come.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/traffic/HitBrace.h"

class Car;
class CarModel;
class CarBreakablePart;

class CarBreakable : public engine::Component {
public:
    /// Break force and break torque of every body-part joint.
    float bodyBreakForce = 0.0f;
    /// Break force and break torque of every glass joint.
    float glassBreakForce = 0.0f;
    /// Real seconds after the break during which loose parts are announced.
    float checkTime = 3.0f;
    /// How the strength of the coming hit scales the break forces (default: not at all).
    HitBrace hitBrace;

    /// Raised once for each part of any car found loose within checkTime of its car's break.
    static inline engine::RunEvent<CarBreakablePart*> OnPartDestroed;

    /// Sets, joint by joint in order, the break force, the break torque (both `breakForce`)
    /// and the connected body.
    static void InitializeBodyParts(engine::Rigidbody* connectedBody,
                                    const std::vector<engine::Ref<engine::FixedJoint>>& joints, float breakForce);
    /// Authoring step: the model's body joints get bodyBreakForce, then its glass joints
    /// glassBreakForce, all connected to the model's main body.
    void ApplyJointSettings();
    /// Sets every joint still holding to its authored break force and torque times
    /// hitBrace's factor for a hitter of `mass` whose hit carries `speed`, `offCentre` off the
    /// car's centre line (HitBrace::OffCentre). The car's arming calls it as the wheel comes
    /// close, before any part can touch it.
    void BraceForHit(float mass, float speed, float offCentre = 0.0f);
    /// The factor the last BraceForHit applied (1 before any).
    float BraceFactor() const { return braceFactor; }
    /// Flashes the part's own material red and back (2 real seconds).
    static void HighlightBodyPart(CarBreakablePart& part);

    void Awake() override;
    void OnEnable() override;

private:
    void Car_OnCarModelInitialized(CarModel* model);
    void Car_OnDestroy();
    engine::Routine CheckCarDestroyProgressRoutine();

    engine::Ref<Car> car;
    engine::Ref<CarModel> carModel;
    float braceFactor = 1.0f;
};
