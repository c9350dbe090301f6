/*
 * Builds the list of looks from the look files, one LevelVisualSettings for each. ReadLevelLooks
 * walks the folder and passes each file through ReadLevelVisualSettings, which lays the file's
 * values over a default record and creates materials only for the sections present. Water gets a
 * texture painted here pixel by pixel, from RippleTexture and Byte.
 */
#include "game/content/LevelLooksReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/Texture.h"
#include "game/content/LevelLookReader.h"

namespace fs = std::filesystem;

namespace {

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
            const float u = static_cast<float>(x) / W, v = static_cast<float>(y) / H;
            // At x = 0, y = 8 the two sines are 1 and about 0.71, so the wave is about 0.93 and
            // its cube about 0.8: a bright crest.
            const float wave = 0.5f + 0.25f * std::sin(6.2831853f * (2.0f * v + 0.3f * std::sin(6.2831853f * u))) +
                               0.25f * std::sin(6.2831853f * (3.0f * v - u));
            const float t = std::pow(std::clamp(wave, 0.0f, 1.0f), 3.0f);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * W + x) * 4)];
            // Moves each channel from water towards ripples by t. At pixel 0, 0 the wave is 0.5
            // and t is 0.125, so a channel of 0 in the water and 1 in the ripples is stored as 32.
            for (int c = 0; c < 3; ++c) p[c] = Byte(water[c] + (ripples[c] - water[c]) * t);
            p[3] = 255;
        }
    }
    return std::make_shared<engine::Texture>(W, H, std::move(px));
}

}  // namespace

LevelVisualSettings ReadLevelVisualSettings(const ContentNode& root) {
    LevelVisualSettings look;
    // The name is read first since the materials below are labelled with it, as in "Day sky".
    const std::string name = root.Text("name");
    if (const auto sky = root.OptionalObject("sky")) {
        // The horizon is read a second time as the fallback for the bottom.
        look.skyboxMaterial = engine::Material::SkyGradient(sky->Color("top"), sky->Color("horizon"),
                                                            sky->Color("bottom", sky->Color("horizon")));
        look.skyboxMaterial->SetName(name + " sky");
    }
    // Colours and angles have no "left out" of their own: a fallback no file can hold stands for it.
    if (const auto ambient = root.Color("ambient", {-1.0f, 0.0f, 0.0f, 0.0f}); ambient.r >= 0.0f)
        look.ambientLight = ambient;
    // The record's own colour is the fallback here, so a file without the key changes nothing.
    look.shadowColor = root.Color("shadowColor", look.shadowColor);
    if (const auto sun = root.OptionalObject("sun")) {
        look.lightColor = sun->Color("color", look.lightColor);
        look.lightIntensity = sun->Number("intensity", {0.0, 10.0}, look.lightIntensity);
        if (const auto angles = sun->Vec3("angles", {-360.0, 360.0}, glm::vec3(1000.0f)); angles.x < 999.0f)
            look.lightAngles = angles;
    }
    if (const auto fog = root.OptionalObject("fog")) {
        // The record's present values go in as fallbacks, with fog on unless the file turns it
        // off. They are matched by position, so their order must follow the fields of FogReading.
        const FogReading read = ReadFog(
            *fog, {true, look.fogMode, look.fogColor, look.fogStartDistance, look.fogEndDistance, look.fogDensity});
        look.enableFog = read.enabled;
        look.fogMode = read.mode;
        look.fogColor = read.color;
        look.fogStartDistance = read.start;
        look.fogEndDistance = read.end;
        look.fogDensity = read.density;
    }
    if (const auto water = root.OptionalObject("water")) {
        const engine::Color color = water->Color("color");
        look.waterMaterial = engine::Material::Create(engine::ShaderKind::Lit, glm::vec4(1.0f), name + " water");
        look.waterMaterial->SetMainTexture(RippleTexture(color, water->Color("ripples", color)));
        // Tiles the small texture 4 times one way and 40 the other, to suit a long strip of water.
        look.waterMaterial->SetTextureScale({4.0f, 40.0f});
    }
    if (const auto objects = root.OptionalObject("objects")) {
        look.objectsMaterial = engine::Material::Create(engine::ShaderKind::Lit, objects->Color("color"), name + " scenery");
        // Black emission is the fallback, so scenery glows only when its file asks for it.
        look.objectsMaterial->SetEmissionColor(objects->Color("emission", {0.0f, 0.0f, 0.0f, 1.0f}));
    }
    return look;
}

std::vector<LevelVisualSettings> ReadLevelLooks(const ContentFolder& content) {
    std::vector<LevelVisualSettings> looks;
    // The order of the files is the order of the looks, so renaming a file can move its look in
    // the list. One bad file ends the whole read.
    for (const fs::path& file : content.Files("looks", ".json"))
        looks.push_back(ContentNode::ReadFile(content, file, ReadLevelVisualSettings));
    return looks;
}
