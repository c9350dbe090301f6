#pragma once
// The look of a level: its sky, the ambient light, the fog, the sun and the colour shadows
// keep. One record, applied by one function when the level's stage is placed and no look
// changer dresses the level (a level scene loaded without the main scene; in the game the
// looks of content/looks take over). The defaults are the look every such level has unless
// its file says otherwise (content/levels/NN.json, "look").

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

struct LevelLook {
    /// The sky straight up.
    engine::Color skyTop{0.24f, 0.52f, 0.90f, 1.0f};
    /// The sky at the horizon.
    engine::Color skyHorizon{0.82f, 0.90f, 0.98f, 1.0f};
    /// The sky below the horizon.
    engine::Color skyBottom{0.52f, 0.60f, 0.50f, 1.0f};
    /// Light that reaches every surface from everywhere.
    engine::Color ambient{0.42f, 0.45f, 0.52f, 1.0f};
    /// Whether there is fog; without it the fog values below are left as they are.
    bool fog = true;
    /// How the fog thickens with distance.
    engine::FogMode fogMode = engine::FogMode::Linear;
    /// The colour far surfaces fade to (the horizon's, so the road runs into the sky).
    engine::Color fogColor{0.82f, 0.90f, 0.98f, 1.0f};
    /// Where linear fog starts, in world units from the camera.
    float fogStart = 40.0f;
    /// Where linear fog is complete.
    float fogEnd = 190.0f;
    /// Density of the exponential fog modes.
    float fogDensity = 0.01f;
    /// Colour of the sunlight.
    engine::Color sunColor{1.0f, 0.96f, 0.84f, 1.0f};
    /// Brightness of the sunlight.
    float sunIntensity = 0.95f;
    /// The sun's direction as rotation angles in degrees (it shines along its rotated +z).
    glm::vec3 sunAngles{50.0f, -35.0f, 0.0f};
    /// The colour shadowed surfaces keep at least.
    engine::Color shadowTint{107.0f / 255.0f, 122.0f / 255.0f, 160.0f / 255.0f, 1.0f};

    /// Field by field.
    bool operator==(const LevelLook&) const = default;
};

/// Makes `look` the scene-wide look (sky, ambient, fog, shadow tint) and, when `sun` is given,
/// sets the sun's colour, intensity and direction.
void ApplyLevelLook(const LevelLook& look, engine::Light* sun);
