#pragma once
// An on-screen frame-rate readout ("57 FPS") for whoever tunes the game on a device. It
// lives on a text element and rewrites it every frame; `refresh` seconds hold the figure
// still between renewals (0 renews it every frame).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class FPSCounter : public engine::Component {
public:
    /// The text shown, filled with the frame rate.
    static constexpr const char* DisplayFormat = "{0} FPS";

    /// Seconds left until the figure is renewed.
    float timer = 0.0f;
    /// Seconds between two renewals.
    float refresh = 0.0f;

    /// Finds the text element on its object.
    void Awake() override;
    /// Counts the timer down and renews the figure and the text.
    void Update() override;

    /// The frames per second shown, a whole number.
    float AverageFramerate() const { return averageFramerate; }

private:
    engine::Ref<engine::Text> fpsText;
    float averageFramerate = 0.0f;
};

/// A small frame-rate readout in the bottom-right corner under `parent`.
FPSCounter* BuildFPSCounter(engine::Transform* parent);
