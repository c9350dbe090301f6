/*
 * Keeps the look that the renderer reads while drawing: ambient light, sky, fog, shadows and the
 * chosen sun. The accessors fetch the run's Settings through Current() on each call, and the only
 * state outside it is the default sky. Setters store the value and notify nobody; Renderer::Render
 * picks up lighting and fog when it builds its frame context. Limits are applied on the way in, so
 * getters return what is stored.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "engine/render/Light.h"

namespace engine {

namespace {

struct Settings {
    glm::vec4 ambient{0.42f, 0.45f, 0.52f, 1.0f};
    // Null stands for the default gradient, which Skybox() substitutes on reading.
    std::shared_ptr<Material> skybox;
    bool fog = false;
    engine::FogMode fogMode = engine::FogMode::Linear;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    glm::vec4 shadowColor{107.0f / 255.0f, 122.0f / 255.0f, 160.0f / 255.0f, 1.0f};
    float shadowDistance = 60.0f;
    int shadowResolution = 1024;  // fitted to the receivers in view, 1024 texels cover the road sharply
    Ref<Light> sun;
};

// Each run starts from the defaults; levels change them as they load.
Settings& Current() { return RunLocal<Settings>(); }

// Built on the first call and then shared by all runs, so a change made to this material outlives
// the run that made it.
std::shared_ptr<Material> DefaultSky() {
    static std::shared_ptr<Material> sky = Material::SkyGradient(
        {0.30f, 0.52f, 0.86f, 1.0f}, {0.78f, 0.87f, 0.96f, 1.0f}, {0.45f, 0.47f, 0.50f, 1.0f});
    return sky;
}

}  // namespace

glm::vec4 RenderSettings::AmbientLight() { return Current().ambient; }
void RenderSettings::SetAmbientLight(const glm::vec4& c) { Current().ambient = c; }
std::shared_ptr<Material> RenderSettings::Skybox() { return Current().skybox ? Current().skybox : DefaultSky(); }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { Current().skybox = std::move(m); }

bool RenderSettings::Fog() { return Current().fog; }
void RenderSettings::SetFog(bool e) { Current().fog = e; }
FogMode RenderSettings::FogMode() { return Current().fogMode; }
// The parameter type is qualified because inside the class plain FogMode names the getter.
void RenderSettings::SetFogMode(engine::FogMode m) { Current().fogMode = m; }
glm::vec4 RenderSettings::FogColor() { return Current().fogColor; }
void RenderSettings::SetFogColor(const glm::vec4& c) { Current().fogColor = c; }
float RenderSettings::FogDensity() { return Current().fogDensity; }
// A negative density is stored as 0.
void RenderSettings::SetFogDensity(float d) { Current().fogDensity = std::max(0.0f, d); }
float RenderSettings::FogStartDistance() { return Current().fogStart; }
void RenderSettings::SetFogStartDistance(float d) { Current().fogStart = d; }
float RenderSettings::FogEndDistance() { return Current().fogEnd; }
void RenderSettings::SetFogEndDistance(float d) { Current().fogEnd = d; }

glm::vec4 RenderSettings::SubtractiveShadowColor() { return Current().shadowColor; }
void RenderSettings::SetSubtractiveShadowColor(const glm::vec4& c) { Current().shadowColor = c; }
float RenderSettings::ShadowDistance() { return Current().shadowDistance; }
void RenderSettings::SetShadowDistance(float d) { Current().shadowDistance = std::max(1.0f, d); }
int RenderSettings::ShadowResolution() { return Current().shadowResolution; }
// Out-of-range sizes are pulled to the nearest limit: 100 becomes 128, 10000 becomes 8192.
void RenderSettings::SetShadowResolution(int t) { Current().shadowResolution = std::clamp(t, 128, 8192); }

// Gives only the light set here; no running directional light is searched for when it is nullptr.
Light* RenderSettings::Sun() { return Current().sun.Get(); }
void RenderSettings::SetSun(Light* light) { Current().sun = light; }

}  // namespace engine
