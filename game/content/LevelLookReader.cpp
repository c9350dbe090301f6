#include "game/content/LevelLookReader.h"

#include <sstream>

namespace {

const std::vector<ContentChoice<engine::FogMode>> FogModes = {
    {"linear", engine::FogMode::Linear},
    {"exponential", engine::FogMode::Exponential},
    {"exponentialSquared", engine::FogMode::ExponentialSquared},
};

constexpr ContentNode::Range Distance{0.0, 100000.0};

}  // namespace

LevelLook ReadLevelLook(const ContentNode& section, const LevelLook& fallback) {
    LevelLook look = fallback;
    if (const auto sky = section.OptionalObject("sky")) {
        look.skyTop = sky->Color("top", look.skyTop);
        look.skyHorizon = sky->Color("horizon", look.skyHorizon);
        look.skyBottom = sky->Color("bottom", look.skyBottom);
    }
    look.ambient = section.Color("ambient", look.ambient);
    look.shadowTint = section.Color("shadowTint", look.shadowTint);
    if (const auto fog = section.OptionalObject("fog")) {
        look.fog = fog->Switch("enabled", look.fog);
        look.fogMode = fog->OneOf("mode", FogModes, look.fogMode);
        look.fogColor = fog->Color("color", look.fogColor);
        look.fogStart = fog->Number("start", Distance, look.fogStart);
        look.fogEnd = fog->Number("end", Distance, look.fogEnd);
        look.fogDensity = fog->Number("density", {0.0, 10.0}, look.fogDensity);
        // Linear fog has to thicken somewhere: an end before its start is a slip of the hand.
        if (look.fogEnd <= look.fogStart) {
            std::ostringstream expected;
            expected << "a distance past the start of the fog (" << look.fogStart << ")";
            fog->Fail("end", expected.str());
        }
    }
    if (const auto sun = section.OptionalObject("sun")) {
        look.sunColor = sun->Color("color", look.sunColor);
        look.sunIntensity = sun->Number("intensity", {0.0, 10.0}, look.sunIntensity);
        look.sunAngles = sun->Vec3("angles", {-360.0, 360.0}, look.sunAngles);
    }
    return look;
}
