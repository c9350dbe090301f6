#pragma once
// A directional light (the sun): it shines along its transform's +z with a colour and an
// intensity, and casts shadows through a shadow map when asked to.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Kinds of light; the renderer draws the sun only.
enum class LightType { Directional };
/// Shadows a light casts: none, hard edged or soft (filtered) edges.
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    /// The shadow bias a new light starts with.
    static constexpr float DefaultShadowBias = 1.0f;

    /// A warm white sun without shadows.
    Light() = default;
    Light(const Light&) = default;
    ~Light() override;

    /// The light the renderer uses as the sun: RenderSettings::Sun() when set and running,
    /// else the first running directional light, else nullptr.
    static Light* Sun();

    /// The kind of light.
    LightType Type() const { return type; }
    void SetType(LightType value) { type = value; }
    /// Colour of the light (alpha ignored).
    glm::vec4 Color() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }
    /// Brightness multiplier of the colour.
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    /// Shadows cast: none, hard or soft.
    LightShadows Shadows() const { return shadows; }
    void SetShadows(LightShadows value) { shadows = value; }
    /// How dark shadows get: 0 none, 1 full.
    float ShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float value);
    /// Depth offset against shadow acne, in shadow-map texels.
    float ShadowBias() const { return shadowBias; }
    void SetShadowBias(float value) { shadowBias = value; }
    /// Offset of the sampled point along the surface normal, in shadow-map texels.
    float ShadowNormalBias() const { return shadowNormalBias; }
    void SetShadowNormalBias(float value) { shadowNormalBias = value; }

    /// Joins the lights the renderer may use.
    void OnEnable() override;
    /// Leaves them.
    void OnDisable() override;

private:
    LightType type = LightType::Directional;
    glm::vec4 color{1.0f, 0.96f, 0.84f, 1.0f};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowBias = DefaultShadowBias;
    float shadowNormalBias = 1.0f;
};

}  // namespace engine
