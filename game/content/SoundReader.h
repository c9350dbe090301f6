#pragma once
// Reads the sounds of content/sounds/: one recipe per file, named after the file.
//   {"duration": 0.6, "peak": 0.8, "seed": 3, "loop": false,
//    "play": {"volume", "bus": "effects"|"music"|"interface", "priority", "pitchVariation",
//             "volumeVariation", "positional", "referenceDistance", "maxDistance", "scaledTime",
//             "duck", "duckSeconds", "fullAtSpeed", "speedVolume": [low, high],
//             "speedPitch": [low, high], "minGap", "runGap", "runSemitones", "runSteps"},
//    "layers": [{"wave": "sine"|"square"|"saw"|"triangle"|"noise", "frequency", "frequencyEnd",
//                "vibratoRate", "vibratoDepth", "gain", "start", "length", "attack", "decay",
//                "sustain", "release", "filter": "none"|"lowpass"|"highpass"|"bandpass",
//                "cutoff", "cutoffEnd", "resonance", "drive",
//                "notes": [{"at", "semitones", "length", "gain"}, ...]}, ...]}
// Every member but "duration" and "layers" may be left out.

#include <vector>

#include "game/audio/GameSound.h"
#include "game/content/ContentFolder.h"
#include "game/content/ContentNode.h"

/// The recipe and playback of one sound file (its name is left to the caller).
GameSound ReadSound(const ContentNode& root);
/// Every sounds/*.json of `content`, in name order; none when the folder is missing. A bad
/// file is a ContentError naming the file and the field.
std::vector<GameSound> ReadSounds(const ContentFolder& content);
