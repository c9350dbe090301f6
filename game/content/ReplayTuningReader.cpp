/*
 * Reads the crash replay's tuning from its own optional file, laying the members it finds over the
 * struct's defaults.
 */
#include "game/content/ReplayTuningReader.h"

#include <system_error>

#include "game/content/ContentNode.h"

CrashReplayTuning ReadCrashReplayTuning(const ContentFolder& content) {
    CrashReplayTuning tuning;
    std::error_code ec;
    // This overload reports trouble through the error code and returns false instead of throwing,
    // so a path that cannot be examined counts as a missing file and gives the defaults.
    if (!std::filesystem::exists(content.PathOf("replay.json"), ec)) return tuning;
    return ContentNode::ReadFile(content, "replay.json", [&](const ContentNode& root) {
        // Works on a copy of the defaults, which is returned once every member has passed its
        // range.
        CrashReplayTuning read = tuning;
        read.recordSeconds = root.Number("recordSeconds", {0.1, 10.0}, read.recordSeconds);
        read.samplesPerSecond = root.Number("samplesPerSecond", {5.0, 240.0}, read.samplesPerSecond);
        read.maxTracks = root.WholeNumber("maxTracks", {1, 1024}, read.maxTracks);
        read.speed = root.Number("speed", {0.05, 4.0}, read.speed);
        read.startDelay = root.Number("startDelay", {0.0, 10.0}, read.startDelay);
        read.orbitDistance = root.Number("orbitDistance", {1.0, 100.0}, read.orbitDistance);
        read.orbitHeight = root.Number("orbitHeight", {-50.0, 100.0}, read.orbitHeight);
        read.orbitStartAngle = root.Number("orbitStartAngle", {-360.0, 360.0}, read.orbitStartAngle);
        // Negative values are allowed, so the orbit can turn either way; zero holds the camera at
        // the start angle.
        read.orbitDegreesPerSecond = root.Number("orbitDegreesPerSecond", {-360.0, 360.0}, read.orbitDegreesPerSecond);
        read.aimAbove = root.Number("aimAbove", {-50.0, 50.0}, read.aimAbove);
        read.soundPitch = root.Number("soundPitch", {0.1, 4.0}, read.soundPitch);
        return read;
    });
}
