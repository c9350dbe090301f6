#pragma once
// One platform of the finish's row of segments: it shows its multiplier ("X1.2"), and the
// first time the wheel reaches it it tells the finish, which makes that multiplier the
// level's and colours the platform.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"

class FinishSegment : public engine::Component {
public:
    /// Format of the shown multiplier.
    static constexpr const char* multiplierTextFormat = "X{0:0.0}";
    /// Material slot of the platform's face that takes the colour.
    static constexpr std::size_t ColorSlot = 1;

    /// The platform's renderer (taken from its own object when not set).
    engine::Ref<engine::MeshRenderer> meshRenderer;
    /// The multiplier label (the first label below the segment when not set).
    engine::Ref<engine::TextLabel> multiplierText;
    /// Seconds of the colour change (real time).
    float changeColorTime = 0.5f;
    /// Layers that reach the segment (the wheel's).
    int interactableMask = 0;
    /// False once reached.
    bool interactable = true;

    /// Raised once, with this segment, when the wheel first reaches it.
    engine::Event<FinishSegment*> OnTriggeredEvent;

    /// The segment's multiplier.
    float Multiplier() const { return multiplier; }
    /// Stores the multiplier and shows it as "X1.2" (a point on every device).
    void SetMultiplier(float value);
    /// Tweens the colour of the platform's coloured face to `newColor` over changeColorTime, in real time.
    void SetColor(engine::Color newColor);

    /// Looks up the renderer and the label that were not set.
    void Awake() override;
    /// The first entry of a collider on one of interactableMask's layers raises OnTriggeredEvent.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float multiplier = 0.0f;
};
