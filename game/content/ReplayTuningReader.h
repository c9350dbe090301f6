#pragma once
// Reads content/replay.json, the budget and pace of the crash replay:
//   {"recordSeconds", "samplesPerSecond", "maxTracks", "speed", "startDelay", "orbitDistance",
//    "orbitHeight", "orbitStartAngle", "orbitDegreesPerSecond", "aimAbove", "soundPitch"}
// Every member may be left out, and so may the file.

#include "game/content/ContentFolder.h"
#include "game/presentation/replay/CrashReplayTuning.h"

/// The replay tuning of `content`. A bad file is a ContentError.
CrashReplayTuning ReadCrashReplayTuning(const ContentFolder& content);
