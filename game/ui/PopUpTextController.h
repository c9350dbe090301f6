#pragma once
// A short message that pops up at a place on the screen, drifts up and fades (a refused
// purchase says why). A new message replaces the running one at once. Runs on real time. A
// message asked for near an edge is moved in just far enough to be read whole.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

class PopUpTextController : public MonoSingleton<PopUpTextController> {
public:
    /// The label in this object's children.
    engine::Ref<engine::Text> popUpText;
    /// Seconds of the drift.
    float moveDuration = 0.25f;
    /// Drift distance and direction (screen pixels for a label on the screen UI).
    glm::vec3 moveOffset{0.0f, 1.0f, 0.0f};
    /// Seconds of the fade-out.
    float fadeDuration = 0.5f;
    /// Seconds before the fade-out starts.
    float fadeDelay = 0.5f;
    /// The running pop-up animation.
    engine::Sequence sequence;
    /// Screen pixels kept free between a message and the screen's edge.
    float screenMargin = 16.0f;

    /// Finds the label in the children when none is set.
    void Awake() override;
    /// The label starts transparent.
    void Start() override;
    /// Shows `text` at world `position`, drifting by moveOffset and fading after fadeDelay.
    void Show(const std::string& text, glm::vec3 position);

private:
    // The nearest x to `x` (screen pixels) at which `label`, centred there, lies whole on the screen.
    float KeepOnScreen(engine::Text& label, float x) const;
};
