#pragma once
// One sound of the game as its file content/sounds/NAME.json describes it: the recipe the
// synthesiser renders once at start-up, and how the game plays it.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundRecipe.h"

/// How a sound is played each time the game asks for it.
struct SoundPlayback {
    /// Loudness before any scaling, 0..1.
    float volume = 1.0f;
    /// The mix it belongs to: effects (ducked by nothing), music (ducked under crashes), interface.
    engine::SoundBus bus = engine::SoundBus::Effects;
    /// Rank for a voice when all are busy.
    int priority = 1;
    /// Random spread of each playback's pitch and volume, as fractions.
    float pitchVariation = 0.05f;
    float volumeVariation = 0.1f;
    /// Heard from where it happens, with distance falloff (full volume up to referenceDistance).
    bool positional = false;
    float referenceDistance = 12.0f;
    float maxDistance = 300.0f;
    /// Slows down with slow motion.
    bool scaledTime = false;
    /// How far the music drops while this sounds (0: not at all) and the seconds it takes to come back.
    float duck = 0.0f;
    float duckSeconds = 1.0f;
    /// For sounds that follow a speed or a strength: the speed at which they reach the high
    /// end of the ranges below (0: they do not follow one).
    float fullAtSpeed = 0.0f;
    glm::vec2 speedVolume{1.0f, 1.0f};
    glm::vec2 speedPitch{1.0f, 1.0f};
    /// Seconds within which a second playback of this sound is dropped (0: never), so that
    /// ten parts torn off in one frame clatter instead of roaring.
    float minGap = 0.0f;
    /// A run of the same sound: each playback within `runGap` seconds of the last is
    /// `runSemitones` higher than it, up to `runSteps` steps (0: no run).
    float runGap = 0.0f;
    float runSemitones = 0.0f;
    int runSteps = 0;
};

/// A named sound: its recipe and how it plays.
struct GameSound {
    std::string name;
    engine::SoundRecipe recipe;
    SoundPlayback playback;
};
