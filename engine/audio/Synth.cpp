/*
 * Mixes the layers of a recipe into one zeroed mono buffer, note by note, then scales the whole
 * buffer to the requested peak. Within a note each sample passes from oscillator through filter
 * and drive to envelope and gains, and is added to what is already there, so overlapping notes may
 * sum past 1 until that last scaling. Filter history and phase start afresh for each note, while
 * the noise state runs on through the notes of a layer.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

constexpr double TwoPi = 6.283185307179586;

// A small generator of its own: the synthesiser never touches the game's random source.
struct NoiseSource {
    // Must not be zero: shifts and xors turn zero into zero, and Next would return -1 forever.
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A biquad of the usual cookbook shapes; coefficients are refreshed as the cutoff sweeps.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. Set leaves them alone, so the cutoff can move in the middle
    // of a note without restarting the filter.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void Set(SynthFilter kind, double cutoff, double q, double rate) {
        const double w = TwoPi * cutoff / rate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
        const double a0 = 1.0 + alpha;
        switch (kind) {
        case SynthFilter::LowPass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; break;
        case SynthFilter::HighPass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; break;
        case SynthFilter::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
        case SynthFilter::None: b0 = a0; b1 = 0; b2 = 0; break;
        }
        a1 = -2 * cw;
        a2 = 1 - alpha;
        // Dividing by a0 here spares Run that division on every sample.
        b0 /= a0; b1 /= a0; b2 /= a0; a1 /= a0; a2 /= a0;
    }
    double Run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
};

double Oscillator(SynthWave wave, double phase, NoiseSource& noise) {
    switch (wave) {
    case SynthWave::Sine: return std::sin(TwoPi * phase);
    case SynthWave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case SynthWave::Saw: return 2.0 * phase - 1.0;
    // Starts at 1, falls to -1 at phase 0.5 and climbs back.
    case SynthWave::Triangle: return 4.0 * std::abs(phase - 0.5) - 1.0;
    case SynthWave::Noise: return noise.Next();
    }
    return 0.0;
}

// The envelope's level `t` seconds into a note that holds `hold` seconds.
double Envelope(const SynthLayer& layer, double t, double hold) {
    // Level while the note is held. With attack 0.1, decay 0.2 and sustain 0.5, time 0.2 is
    // halfway through the decay and gives 0.75.
    const auto held = [&](double at) {
        if (at < layer.attack) return layer.attack > 0 ? at / layer.attack : 1.0;
        const double intoDecay = at - layer.attack;
        if (intoDecay < layer.decay) return 1.0 - (1.0 - layer.sustain) * intoDecay / layer.decay;
        return static_cast<double>(layer.sustain);
    };
    if (t < hold) return held(t);
    if (layer.release <= 0) return 0.0;
    const double left = 1.0 - (t - hold) / layer.release;
    // The release falls from the level reached at `hold`, so a note shorter than its attack does
    // not jump. The square makes it drop fast at first: halfway through, a quarter of that level
    // is left.
    return left <= 0 ? 0.0 : held(hold) * left * left;
}

// Sweeps exponentially from `from` to `to` (0: no sweep) over `span` seconds.
double Swept(double from, double to, double t, double span) {
    if (to <= 0 || span <= 0) return from;
    // Equal times cover equal musical intervals: halfway from 400 to 100 is 200, not 250.
    return from * std::pow(to / from, std::min(t / span, 1.0));
}

void RenderNote(const SynthLayer& layer, const SynthNote& note, NoiseSource& noise, int rate, bool loop,
                std::vector<float>& out) {
    const double hold = std::max(0.0f, note.length);
    const double span = hold + std::max(0.0f, layer.release);
    const double baseFrequency = layer.frequency * std::pow(2.0, note.semitones / 12.0);
    // Both ends are transposed alike, so the sweep spans the same interval on every note.
    const double endFrequency = layer.frequencyEnd > 0 ? layer.frequencyEnd * std::pow(2.0, note.semitones / 12.0) : 0.0;
    const std::size_t total = out.size();
    const long first = std::lround(note.at * rate);
    const long count = std::lround(span * rate);
    const double nyquistGuard = 0.45 * rate;
    Biquad filter;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        long index = first + i;
        if (index < 0) continue;
        if (static_cast<std::size_t>(index) >= total) {
            if (!loop || total == 0) break;
            // A tail past the end of a loop is added to its beginning: with 22050 samples, index
            // 22100 lands on 50.
            index %= static_cast<long>(total);
        }
        const double t = static_cast<double>(i) / rate;
        // The cosine, sine and power behind the coefficients are costly, so they are refreshed
        // once in 16 samples.
        if (layer.filter != SynthFilter::None && i % 16 == 0) {
            const double cutoff = std::clamp(Swept(layer.cutoff, layer.cutoffEnd, t, span), 20.0, nyquistGuard);
            filter.Set(layer.filter, cutoff, layer.resonance, rate);
        }
        double frequency = Swept(baseFrequency, endFrequency, t, span);
        if (layer.vibratoDepth != 0.0f)
            frequency *= std::pow(2.0, layer.vibratoDepth / 12.0 * std::sin(TwoPi * layer.vibratoRate * t));
        double sample = Oscillator(layer.wave, phase, noise);
        // Phase is accumulated, not computed as frequency times t, so sweeps and vibrato bend the
        // pitch without jumps in the wave. Keeping it in 0..1 is what the shapes in Oscillator
        // expect.
        phase += frequency / rate;
        phase -= std::floor(phase);
        if (layer.filter != SynthFilter::None) sample = filter.Run(sample);
        // Dividing by tanh(1 + drive) keeps an input of 1 at 1, however strong the drive.
        if (layer.drive > 0.0f) sample = std::tanh(sample * (1.0 + layer.drive)) / std::tanh(1.0 + layer.drive);
        out[static_cast<std::size_t>(index)] += static_cast<float>(sample * Envelope(layer, t, hold) * layer.gain * note.gain);
    }
}

}  // namespace

SoundClip RenderSound(const SoundRecipe& recipe, int sampleRate) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    clip.loop = recipe.loop;
    clip.samples.assign(static_cast<std::size_t>(std::max(0L, std::lround(recipe.duration * sampleRate))), 0.0f);
    for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
        const SynthLayer& layer = recipe.layers[l];
        // The layer's index enters the seed, so noise layers of one recipe differ from each other
        // yet repeat on every render.
        NoiseSource noise{recipe.seed * 2654435761u + static_cast<std::uint32_t>(l) * 40503u + 1u};
        if (noise.state == 0) noise.state = 1;
        if (layer.notes.empty()) {
            RenderNote(layer, SynthNote{layer.start, 0.0f, layer.length, 1.0f}, noise, sampleRate, recipe.loop, clip.samples);
        } else {
            for (const SynthNote& note : layer.notes) RenderNote(layer, note, noise, sampleRate, recipe.loop, clip.samples);
        }
    }
    float loudest = 0.0f;
    for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
    // Silence is left alone, as there is nothing to divide by. Otherwise quiet mixes are raised as
    // well as loud ones lowered: a loudest sample of 1.6 with peak 0.8 halves everything.
    if (loudest > 0.0f) {
        const float scale = recipe.peak / loudest;
        for (float& s : clip.samples) s *= scale;
    }
    return clip;
}

}  // namespace engine
