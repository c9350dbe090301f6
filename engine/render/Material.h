#pragma once
// How a surface looks: a shader kind, a main colour ("_Color"), an emission colour
// ("_EmissionColor"), an optional texture and further named colours and floats. Materials
// are shared through std::shared_ptr; MeshRenderer::Material() gives a renderer its own copy.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

/// The program a material is drawn with.
enum class ShaderKind {
    Lit,       // sun, ambient, shadows, fog
    Unlit,     // colour x texture + emission, fog
    Sky,       // gradient sky: "_TopColor", "_HorizonColor", "_BottomColor", "_Exponent"
    Particle,  // colour x texture x particle colour, no lighting
};

/// How a surface combines with what is behind it.
enum class BlendMode { Opaque, Transparent, Additive };

/// Which faces are skipped.
enum class CullMode { Back, Off };

class Material {
public:
    /// Name of the main colour property.
    static constexpr std::string_view ColorProperty = "_Color";
    /// Name of the emission colour property.
    static constexpr std::string_view EmissionColorProperty = "_EmissionColor";

    /// A white material of the given kind.
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");
    /// A new shared material of the given kind and main colour.
    static std::shared_ptr<Material> Create(ShaderKind shader, const glm::vec4& color, std::string name = "Material");
    /// A sky material whose colour runs from `bottom` through `horizon` to `top` with height.
    static std::shared_ptr<Material> SkyGradient(const glm::vec4& top, const glm::vec4& horizon, const glm::vec4& bottom);
    /// An independent copy (its own colours; the texture is shared).
    std::shared_ptr<Material> Clone() const;

    /// Name shown in logs (copies add " (Instance)").
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The program it is drawn with.
    ShaderKind Shader() const { return shader; }
    void SetShader(ShaderKind value) { shader = value; }
    /// Opaque, transparent (alpha) or additive.
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value) { blend = value; }
    /// Back faces skipped, or both sides drawn.
    CullMode Cull() const { return cull; }
    void SetCull(CullMode value) { cull = value; }

    /// The main colour ("_Color").
    glm::vec4 Color() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }
    /// The emission colour ("_EmissionColor"), added after lighting; black by default.
    glm::vec4 EmissionColor() const { return emission; }
    void SetEmissionColor(const glm::vec4& value) { emission = value; }
    /// Sets a colour property by name ("_Color" and "_EmissionColor" are the two above).
    void SetColor(std::string_view property, const glm::vec4& value);
    /// A colour property by name; black with zero alpha when the material has none.
    glm::vec4 GetColor(std::string_view property) const;
    /// Sets a float property by name.
    void SetFloat(std::string_view property, float value);
    /// A float property by name, or `fallback` when the material has none.
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    /// True when the material has a colour or float property of this name.
    bool HasProperty(std::string_view property) const;

    /// The texture multiplied into the colour (nullptr: none).
    const std::shared_ptr<Texture>& MainTexture() const { return mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> value) { mainTexture = std::move(value); }
    /// Texture coordinate scale (tiling).
    glm::vec2 TextureScale() const { return textureScale; }
    void SetTextureScale(const glm::vec2& value) { textureScale = value; }
    /// Texture coordinate offset.
    glm::vec2 TextureOffset() const { return textureOffset; }
    void SetTextureOffset(const glm::vec2& value) { textureOffset = value; }

private:
    std::string name;
    ShaderKind shader;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<std::pair<std::string, glm::vec4>> colors;
    std::vector<std::pair<std::string, float>> floats;
    std::shared_ptr<Texture> mainTexture;
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
};

}  // namespace engine
