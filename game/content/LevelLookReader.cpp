/*
 * Turns look files into LevelVisualSettings, making the materials and the water texture on the
 * way. ReadLevelVisualSettings starts from a default record and overwrites it section by section,
 * so a section left out keeps its default. ReadLevelLooks runs it over the whole folder and
 * LevelLookFogModes boils that list down to fog modes, while CachedLevelLook reads one file and
 * keeps the result in the cache it is given. A bad value ends the read with an error, so a
 * half-read look is not returned.
 */
#include "game/content/LevelLookReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {

const std::vector<ContentChoice<engine::FogMode>> FogModes = {
    {"linear", engine::FogMode::Linear},
    {"exponential", engine::FogMode::Exponential},
    {"exponentialSquared", engine::FogMode::ExponentialSquared},
};

constexpr ContentNode::Range Distance{0.0, 100000.0};

// Clamps before scaling, because a channel past 1 would wrap in eight bits: 1.2 would give 306 and
// be stored as 50. Rounding goes to the nearest step, so 0.5 becomes 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Soft crossing bands of `ripples` over `water`, so the surface reads as moving water and
// not as a blue floor.
std::shared_ptr<engine::Texture> RippleTexture(engine::Color water, engine::Color ripples) {
    constexpr int W = 64, H = 64;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(W * H * 4));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Dividing by the size and not by the size less one keeps u and v below 1, so the last
            // column does not repeat the first when the texture tiles.
            const float u = static_cast<float>(x) / W, v = static_cast<float>(y) / H;
            // Both terms make whole turns over u and v, which lets the tile meet itself without a
            // seam; a factor such as 2.5 on v would show one. The sum stays within 0 and 1.
            const float wave = 0.5f + 0.25f * std::sin(6.2831853f * (2.0f * v + 0.3f * std::sin(6.2831853f * u))) +
                               0.25f * std::sin(6.2831853f * (3.0f * v - u));
            // The cube keeps most of the surface near the water colour and leaves the ripples to
            // the crests: a wave of 0.5 mixes in only 0.125 of them.
            const float t = std::pow(std::clamp(wave, 0.0f, 1.0f), 3.0f);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * W + x) * 4)];
            for (int c = 0; c < 3; ++c) p[c] = Byte(water[c] + (ripples[c] - water[c]) * t);
            p[3] = 255;
        }
    }
    return std::make_shared<engine::Texture>(W, H, std::move(px));
}

// Each value already in `look` is the fallback for its key, so a fog section may name only what it
// changes.
void ReadFog(const ContentNode& fog, LevelVisualSettings& look) {
    look.enableFog = fog.Switch("enabled", true);
    look.fogMode = fog.OneOf("mode", FogModes, look.fogMode);
    look.fogColor = fog.Color("color", look.fogColor);
    look.fogStartDistance = fog.Number("start", Distance, look.fogStartDistance);
    look.fogEndDistance = fog.Number("end", Distance, look.fogEndDistance);
    look.fogDensity = fog.Number("density", {0.0, 10.0}, look.fogDensity);
    // Linear fog has to thicken somewhere: an end before its start is a slip of the hand.
    if (look.fogEndDistance <= look.fogStartDistance) {
        // The check looks at the final values, so a start from the file can clash with a default
        // end. Equal distances fail too, and so does a bad pair in an exponential mode or with the
        // fog switched off.
        std::ostringstream expected;
        expected << "a distance past the start of the fog (" << look.fogStartDistance << ")";
        fog.Fail("end", expected.str());
    }
}

}  // namespace

LevelVisualSettings ReadLevelVisualSettings(const ContentNode& root) {
    LevelVisualSettings look;
    look.name = root.Text("name");
    const std::string& name = look.name;
    if (const auto sky = root.OptionalObject("sky")) {
        // Read in the file's order, so a bad colour is reported where a reader would look first.
        const engine::Color top = sky->Color("top");
        const engine::Color horizon = sky->Color("horizon");
        // A sky without a bottom carries the horizon's colour on downwards.
        const engine::Color bottom = sky->Color("bottom", horizon);
        look.skyboxMaterial = engine::Material::SkyGradient(top, horizon, bottom);
        look.skyboxMaterial->SetName(name + " sky");
    }
    // Colours and angles have no "left out" of their own: a fallback no file can hold stands for it.
    if (const auto ambient = root.Color("ambient", {-1.0f, 0.0f, 0.0f, 0.0f}); ambient.r >= 0.0f)
        look.ambientLight = ambient;
    look.shadowColor = root.Color("shadowColor", look.shadowColor);
    if (const auto sun = root.OptionalObject("sun")) {
        look.lightColor = sun->Color("color", look.lightColor);
        look.lightIntensity = sun->Number("intensity", {0.0, 10.0}, look.lightIntensity);
        if (const auto angles = sun->Vec3("angles", {-360.0, 360.0}, glm::vec3(1000.0f)); angles.x < 999.0f)
            look.lightAngles = angles;
    }
    // A fog section turns fog on unless it says "enabled": false; without the section the record's
    // own default decides.
    if (const auto fog = root.OptionalObject("fog")) ReadFog(*fog, look);
    if (const auto water = root.OptionalObject("water")) {
        const engine::Color color = water->Color("color");
        // The base colour is white because the texture already holds the water's colours. Without
        // "ripples" both colours are the same and the texture comes out flat.
        look.waterMaterial = engine::Material::Create(engine::ShaderKind::Lit, glm::vec4(1.0f), name + " water");
        look.waterMaterial->SetMainTexture(RippleTexture(color, water->Color("ripples", color)));
        look.waterMaterial->SetTextureScale({4.0f, 40.0f});
    }
    if (const auto objects = root.OptionalObject("objects")) {
        look.objectsMaterial = engine::Material::Create(engine::ShaderKind::Lit, objects->Color("color"), name + " scenery");
        look.objectsMaterial->SetEmissionColor(objects->Color("emission", {0.0f, 0.0f, 0.0f, 1.0f}));
    }
    if (const auto lamps = root.OptionalObject("lamps")) {
        const engine::Color glow = lamps->Color("glow");
        // The glow is both the surface colour and the emission, so a lamp keeps its colour where
        // little light falls on it.
        look.lampMaterial = engine::Material::Create(engine::ShaderKind::Lit, glow, name + " lamps");
        look.lampMaterial->SetEmissionColor(glow);
    }
    return look;
}

std::shared_ptr<const LevelVisualSettings> CachedLevelLook(const ContentFolder& content, const fs::path& relative,
                                                           LevelLookCache& cache) {
    // If the read throws, the slot stays in the map but empty, so the next call tries the file
    // again. The key is only the relative path, so a cache belongs to one content folder.
    auto& slot = cache[relative];
    if (!slot) slot = std::make_shared<const LevelVisualSettings>(ContentNode::ReadFile(content, relative, ReadLevelVisualSettings));
    return slot;
}

std::vector<fs::path> LevelLookFiles(const ContentFolder& content) { return content.Files("looks", ".json"); }

std::vector<LevelVisualSettings> ReadLevelLooks(const ContentFolder& content) {
    std::vector<LevelVisualSettings> looks;
    for (const fs::path& file : LevelLookFiles(content))
        looks.push_back(ContentNode::ReadFile(content, file, ReadLevelVisualSettings));
    return looks;
}

std::vector<engine::FogMode> LevelLookFogModes(const ContentFolder& content) {
    const std::vector<LevelVisualSettings> looks = ReadLevelLooks(content);
    std::vector<engine::FogMode> modes;
    // The modes form the outer loop, which fixes the order of the result, and the break adds a
    // mode once however many looks share it.
    for (engine::FogMode mode : {engine::FogMode::Linear, engine::FogMode::Exponential, engine::FogMode::ExponentialSquared})
        for (const LevelVisualSettings& look : looks)
            if (look.enableFog && look.fogMode == mode) {
                modes.push_back(mode);
                break;
            }
    return modes;
}
