#pragma once
// Scene-wide look: ambient light, the sky, fog and the colour shadows take. One set per run
// (each run starts from the defaults); levels change it when they load.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {

class Light;

/// How fog thickens with distance.
enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    /// Light that reaches every surface from everywhere (rgb).
    static glm::vec4 AmbientLight();
    static void SetAmbientLight(const glm::vec4& color);
    /// The sky material (a ShaderKind::Sky gradient; another kind draws its main colour flat).
    /// Never nullptr: a default gradient until one is set.
    static std::shared_ptr<Material> Skybox();
    /// Sets the sky; nullptr brings back the default gradient.
    static void SetSkybox(std::shared_ptr<Material> material);

    /// True when fog is drawn.
    static bool Fog();
    static void SetFog(bool enabled);
    /// How fog thickens with distance.
    static engine::FogMode FogMode();
    static void SetFogMode(engine::FogMode mode);
    /// Colour surfaces fade to.
    static glm::vec4 FogColor();
    static void SetFogColor(const glm::vec4& color);
    /// Density of the exponential modes.
    static float FogDensity();
    static void SetFogDensity(float density);
    /// Distance where linear fog starts.
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    /// Distance where linear fog is complete.
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    /// The colour shadowed surfaces keep at least (the light a shadow takes away stops there).
    static glm::vec4 SubtractiveShadowColor();
    static void SetSubtractiveShadowColor(const glm::vec4& color);
    /// How far from the camera shadows are drawn, in world units.
    static float ShadowDistance();
    static void SetShadowDistance(float distance);
    /// Side of the shadow map in texels.
    static int ShadowResolution();
    static void SetShadowResolution(int texels);

    /// The light used as the sun (nullptr: the first running directional light).
    static Light* Sun();
    static void SetSun(Light* light);
};

}  // namespace engine
