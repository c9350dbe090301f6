#pragma once
// How the synthesiser makes a sound: layers of oscillators or noise, each shaped by an
// envelope, an optional filter, a pitch sweep and a little drive, mixed and brought to a
// peak. A layer plays once at `start`, or once per note of its `notes` (a jingle, a bar of
// music). Everything is a plain value, so a recipe can be read from a file and compared.

#include <cstdint>
#include <vector>

namespace engine {

/// The shape of an oscillator; Noise is white noise from the recipe's seed.
enum class SynthWave { Sine, Square, Saw, Triangle, Noise };

/// The filter a layer passes through.
enum class SynthFilter { None, LowPass, HighPass, BandPass };

/// One note of a layer: when it starts, how far it is from the layer's frequency, how long it holds.
struct SynthNote {
    /// Seconds after the sound's start.
    float at = 0.0f;
    /// Semitones above (or below, negative) the layer's frequency.
    float semitones = 0.0f;
    /// Seconds the note holds before its release.
    float length = 0.1f;
    /// Loudness of this note relative to the layer.
    float gain = 1.0f;
};

/// One voice of the sound.
struct SynthLayer {
    SynthWave wave = SynthWave::Sine;
    /// Frequency at the start of each note, Hz (ignored by noise except as the filter's guide).
    float frequency = 440.0f;
    /// Frequency the note sweeps to over its length and release (exponentially); 0 keeps it.
    float frequencyEnd = 0.0f;
    /// Vibrato: rate in Hz and depth in semitones.
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    /// Loudness of the layer in the mix.
    float gain = 1.0f;
    /// Seconds from the sound's start to the layer's single note (when `notes` is empty).
    float start = 0.0f;
    /// Seconds the single note holds (when `notes` is empty).
    float length = 0.1f;
    /// Envelope: a linear rise, a decay to `sustain` (0..1), held for the note, then a release to silence.
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 1.0f;
    float release = 0.1f;
    /// Filter and its cutoff, Hz, swept to `cutoffEnd` (0 keeps it) over the note; `resonance` is its Q.
    SynthFilter filter = SynthFilter::None;
    float cutoff = 1000.0f;
    float cutoffEnd = 0.0f;
    float resonance = 0.707f;
    /// Soft saturation: 0 is clean, higher values grind.
    float drive = 0.0f;
    /// The notes the layer plays; empty: one note at `start` lasting `length`.
    std::vector<SynthNote> notes;
};

/// A whole sound.
struct SoundRecipe {
    /// Length of the rendered sound in seconds (a loop repeats exactly this length).
    float duration = 0.5f;
    /// The rendered sound is scaled so that its loudest sample is this (0..1).
    float peak = 0.8f;
    /// Seed of the noise.
    std::uint32_t seed = 1;
    /// True for a sound that repeats (the tail of each note wraps round to the start).
    bool loop = false;
    std::vector<SynthLayer> layers;
};

}  // namespace engine
