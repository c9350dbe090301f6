/*
 * Overlays a level file's look section on a fallback look. ReadLevelLook copies the fallback, then
 * each block present replaces its own fields, and whatever the file omits keeps its value. Fog
 * goes through ReadFog, which works on its own small record so that other look formats can use it
 * too.
 */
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

FogReading ReadFog(const ContentNode& fog, const FogReading& fallback) {
    FogReading read;
    read.enabled = fog.Switch("enabled", fallback.enabled);
    read.mode = fog.OneOf("mode", FogModes, fallback.mode);
    read.color = fog.Color("color", fallback.color);
    read.start = fog.Number("start", Distance, fallback.start);
    read.end = fog.Number("end", Distance, fallback.end);
    read.density = fog.Number("density", {0.0, 10.0}, fallback.density);
    // Linear fog has to thicken somewhere: an end before its start is a slip of the hand.
    if (read.end <= read.start) {
        // The check runs on the merged values and in every mode, even with fog disabled. A file
        // giving only start 200 over a fallback end of 190 fails here, as does an end equal to the
        // start.
        std::ostringstream expected;
        expected << "a distance past the start of the fog (" << read.start << ")";
        fog.Fail("end", expected.str());
    }
    return read;
}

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
        // The braces fill FogReading by position, so their order must follow its members; start,
        // end and density are all floats, and swapping them would still compile.
        const FogReading read =
            ReadFog(*fog, {look.fog, look.fogMode, look.fogColor, look.fogStart, look.fogEnd, look.fogDensity});
        look.fog = read.enabled;
        look.fogMode = read.mode;
        look.fogColor = read.color;
        look.fogStart = read.start;
        look.fogEnd = read.end;
        look.fogDensity = read.density;
    }
    if (const auto sun = section.OptionalObject("sun")) {
        look.sunColor = sun->Color("color", look.sunColor);
        look.sunIntensity = sun->Number("intensity", {0.0, 10.0}, look.sunIntensity);
        look.sunAngles = sun->Vec3("angles", {-360.0, 360.0}, look.sunAngles);
    }
    return look;
}
