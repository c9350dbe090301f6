#pragma once
// A rendered sound: mono samples in -1..1 at a sample rate.

#include <vector>

namespace engine {

/// Mono samples of one sound, ready to be handed to the audio device.
struct SoundClip {
    /// Samples per second.
    int sampleRate = 44100;
    /// The samples, each in -1..1.
    std::vector<float> samples;
    /// True when the sound is meant to repeat seamlessly (a loop of music or a motor hum).
    bool loop = false;

    /// Length in seconds.
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

}  // namespace engine
