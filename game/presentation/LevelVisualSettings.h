#pragma once
// One look a level can wear: its sky, the colour shadows keep, the sunlight, the fog, the
// water beside the road, the one material every piece of scenery shares and the lamps along
// the road. A level file names its look (content/looks/*.json); the VisualSettingChanger of
// the main scene puts it on when the level has loaded, and a level scene loaded on its own
// puts it on as its stage is placed. Both go through ApplyLevelVisualSettings.

#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

struct LevelVisualSettings {
    /// What the look is called ("Night"): for reports and the material names.
    std::string name;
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
    /// The glowing heads of the lamps along the road; none: the road has no lamps.
    std::shared_ptr<engine::Material> lampMaterial;

    /// Light that reaches every surface from everywhere; none keeps the ambient there is.
    std::optional<engine::Color> ambientLight;
    /// The sun's direction as rotation angles in degrees; none keeps the sun where it is.
    std::optional<glm::vec3> lightAngles;
};

/// Puts `look` on: the sky, ambient, shadow colour and fog of the render settings (fog values
/// only when the look has fog), the sun's colour, strength and direction when `sun` is given,
/// and the water's material when both the look and `water` have one (the water is then shown).
/// The scenery material is not handed out here: the caller knows its scenery.
void ApplyLevelVisualSettings(const LevelVisualSettings& look, engine::Light* sun, engine::MeshRenderer* water);
