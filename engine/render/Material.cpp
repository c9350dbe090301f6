/*
 * Stores a material's properties and builds ready-made ones. The main and emission colours live in
 * fields of their own, while other names go into two lists, one for colours and one for floats,
 * searched from front to back. Setting an unknown name adds it; reading one yields a default and
 * adds nothing.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
// A template so that it serves both value types, and const and mutable lists alike; returns end()
// when the name is absent.
template <class T>
auto FindNamed(T& list, std::string_view key) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == key; });
}
}  // namespace

Material::Material(ShaderKind s, std::string n) : name(std::move(n)), shader(s) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, const glm::vec4& color, std::string name) {
    auto m = std::make_shared<Material>(shader, std::move(name));
    m->SetColor(color);
    return m;
}

std::shared_ptr<Material> Material::SkyGradient(const glm::vec4& top, const glm::vec4& horizon, const glm::vec4& bottom) {
    auto m = std::make_shared<Material>(ShaderKind::Sky, "Sky");
    m->SetColor("_TopColor", top);
    m->SetColor("_HorizonColor", horizon);
    m->SetColor("_BottomColor", bottom);
    m->SetFloat("_Exponent", 1.0f);
    return m;
}

std::shared_ptr<Material> Material::Clone() const {
    // Copying duplicates the property lists but only the pointer to the texture.
    auto copy = std::make_shared<Material>(*this);
    // The suffix piles up: a clone of a clone ends in "(Instance) (Instance)".
    copy->name = name + " (Instance)";
    return copy;
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    // The two fixed names are tested first so they never enter the list, where Color() and
    // EmissionColor() would not see them.
    if (property == ColorProperty) {
        color = value;
    } else if (property == EmissionColorProperty) {
        emission = value;
    } else if (auto it = FindNamed(colors, property); it != colors.end()) {
        it->second = value;
    } else {
        // The name is copied into a string because a view does not keep its text alive.
        colors.emplace_back(std::string(property), value);
    }
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == ColorProperty) return color;
    if (property == EmissionColorProperty) return emission;
    if (auto it = FindNamed(colors, property); it != colors.end()) return it->second;
    return glm::vec4(0.0f);
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto it = FindNamed(floats, property); it != floats.end()) it->second = value;
    else floats.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    if (auto it = FindNamed(floats, property); it != floats.end()) return it->second;
    return fallback;
}

// Always true for the two fixed colours, even if nobody has set them.
bool Material::HasProperty(std::string_view property) const {
    return property == ColorProperty || property == EmissionColorProperty || FindNamed(colors, property) != colors.end() ||
           FindNamed(floats, property) != floats.end();
}

}  // namespace engine
