#pragma once
// Builds the launch power bar into its place in the screen UI: a vertical bar at the side of
// the screen, a dark track, the filled power bar over it and the marker of the power ceiling.

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PullPowerProgressUI.h"

/// The look of the power bar.
struct PullPowerBarSetup {
    /// Which side of the screen the bar hangs on (false: the right).
    bool leftSide = false;
    /// Size of the whole bar, canvas units.
    glm::vec2 size{64.0f, 560.0f};
    /// Offset from the middle of its screen side (x inward).
    glm::vec2 offset{28.0f, 80.0f};
    /// Frame around the track, canvas units.
    float frameWidth = 9.0f;
    /// The frame plate.
    engine::Color frameColor = engine::ColorFromBytes(30, 36, 66, 210);
    /// The empty track.
    engine::Color trackColor = engine::ColorFromBytes(12, 14, 28, 230);
    /// The power fill.
    engine::Color barColor = engine::ColorFromBytes(255, 150, 30);
    /// The ceiling marker.
    engine::Color tipColor = engine::ColorFromBytes(255, 255, 255);
    /// Height of the marker.
    float tipHeight = 10.0f;
    /// Seconds of a fade in or out (real time).
    float fadeTime = 0.2f;
};

/// Reshapes `place` into the bar and builds the panel on it (hidden until the first touch).
/// Hand the result to the screen hub's pullPowerProgressUI.
PullPowerProgressUI* BuildPullPowerBar(engine::RectTransform* place, const PullPowerBarSetup& setup = {});
