#pragma once
// The speed read-out that floats over the wheel: invisible until the launch, then fades in
// and shows the wheel's speed (capped at its top speed) as a whole number. Nearer the camera
// than a set distance it shrinks with the distance, so a close-up neither blows it up nor
// cuts it off; it goes when the level ends, leaving the end screen alone.

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/CanvasGroup.h"

class Wheel;

class WheelUI : public engine::Component {
public:
    /// The label that shows the speed.
    engine::Ref<engine::TextLabel> speedText;
    /// The display's opacity (on this object when not set); the label is drawn with it.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// World units the read-out floats above the top of the wheel.
    float heightAboveWheel = 0.9f;
    /// Camera distance at which the read-out has its full size; nearer, it shrinks with the distance.
    float fullSizeDistance = 10.0f;
    /// The read-out of `speed`: the format "{0:0} KM\H", the speed rounded to a whole number ("42 KM\H").
    static std::string SpeedText(float speed);

    /// Finds the wheel and turns the display transparent.
    void Awake() override;
    /// Listens to the level's end.
    void OnEnable() override;
    /// Listens to the launch.
    void Start() override;
    /// Shows the present speed over the wheel, after every per-frame update.
    void LateUpdate() override;

    /// The launch: scales the display with the wheel's size and fades it in over a second.
    void Wheel_OnPushed();
    /// The level is over: the read-out is gone at once.
    void GameC_OnLevelEnd(bool playerWin);

private:
    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
    engine::Ref<Wheel> wheel;
    glm::vec3 fullScale{1.0f};  // the display's scale at its full size (set at the launch)
    long shownSpeed = -1;  // the number on the label, so it is re-made only when it changes
};
