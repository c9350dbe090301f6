#pragma once
// One look a level can wear: its sky, the colour shadows keep, the sunlight, the fog, the
// water beside the road and the one material every piece of scenery shares. Looks are read
// from content/looks/*.json and handed out level by level by the VisualSettingChanger.

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

struct LevelVisualSettings {
    /// The sky; none keeps the sky there is.
    std::shared_ptr<engine::Material> skyboxMaterial;
    /// The colour shadowed surfaces keep at least (107, 122, 160 out of 255).
    engine::Color shadowColor{107.0f / 255.0f, 122.0f / 255.0f, 160.0f / 255.0f, 1.0f};
    /// Colour of the sunlight.
    engine::Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Brightness of the sunlight.
    float lightIntensity = 1.0f;
    /// Whether there is fog; without it the fog values below are not applied.
    bool enableFog = false;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::FogMode fogMode = engine::FogMode::Linear;
    /// Density of the exponential fog modes.
    float fogDensity = 0.01f;
    /// Where linear fog starts and where it is complete, in world units from the camera.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 200.0f;
    /// The water surface beside the road; none: the level has no water.
    std::shared_ptr<engine::Material> waterMaterial;
    /// Handed to every scenery object; none leaves the scenery as it is.
    std::shared_ptr<engine::Material> objectsMaterial;

    /// Light that reaches every surface from everywhere; none keeps the ambient there is.
    std::optional<engine::Color> ambientLight;
    /// The sun's direction as rotation angles in degrees; none keeps the sun where it is.
    std::optional<glm::vec3> lightAngles;
};
