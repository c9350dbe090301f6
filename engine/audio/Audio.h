#pragma once
// The sound of a run, on OpenAL Soft: the device, a listener that follows the main camera,
// a fixed set of voices shared by priority, buses with their own volume, a master mute and a
// pause. Sounds are clips added by name (rendered by the synthesiser) and played by name.
//
// Output goes to the sound card, or (AudioOutput::File) through OpenAL Soft's loopback device
// into a WAV file: each frame renders exactly the samples of the run's real clock up to that
// frame, so a headless run writes the same file every time. Without a device (no sound card,
// a headless run) Open says so in one log line and every call does nothing.
//
// The world is left-handed (+x right, +y up, +z forward); OpenAL's is right-handed, so x is
// mirrored on the way in.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/SoundClip.h"
#include "engine/core/Runtime.h"

namespace engine {

/// Where the mixed sound goes.
enum class AudioOutput { None, Device, File };

/// Groups of voices with a volume of their own (music is ducked, the interface is not).
enum class SoundBus { Effects, Music, Interface };
inline constexpr int SoundBusCount = 3;

/// How the audio opens.
struct AudioSettings {
    AudioOutput output = AudioOutput::Device;
    /// The WAV file of AudioOutput::File.
    std::filesystem::path file;
    int sampleRate = 44100;
    /// Voices that can sound at once; a sound beyond them takes the place of a lower one or is dropped.
    int voices = 32;
    /// Seed of the small variations of each playback.
    std::uint32_t seed = 1;
};

/// How one playback sounds.
struct PlayRequest {
    float volume = 1.0f;
    float pitch = 1.0f;
    /// Each playback draws a pitch and a volume within these fractions of the asked ones.
    float pitchVariation = 0.0f;
    float volumeVariation = 0.0f;
    /// A sound in the world, heard from the listener with distance falloff; otherwise it plays as is.
    bool positional = false;
    glm::vec3 position{0.0f};
    /// Distance up to which a positional sound keeps its full volume, and beyond which it stops fading.
    float referenceDistance = 10.0f;
    float maxDistance = 300.0f;
    /// Higher wins a voice when all are busy; equal takes the place of the oldest.
    int priority = 0;
    bool loop = false;
    /// The pitch follows the scaled-time factor (SetScaledPitch): sounds of the world in slow motion.
    bool scaledTime = false;
    SoundBus bus = SoundBus::Effects;
};

/// A handle to a playing sound; stale once the sound ends or its voice is taken.
struct SoundVoice {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no sound
    explicit operator bool() const { return generation != 0; }
};

/// Figures of the file output, for tests and people who listen to it.
struct AudioCaptureFigures {
    std::uint64_t frames = 0;          // stereo sample frames written
    float peak = 0.0f;                 // loudest sample, before conversion to 16 bits
    std::uint64_t clippedSamples = 0;  // samples beyond full scale
};

class Audio : public Subsystem {
public:
    /// An audio that will open as `settings` say (nothing opens before Open).
    explicit Audio(AudioSettings settings);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The audio of the current runtime, or nullptr.
    static Audio* Find();

    /// Opens the device or the file. False when there is none: without a device the run plays
    /// on silently (one log line); a file that cannot be made is left to the caller to report
    /// (OpenError() says why).
    bool Open();
    /// Why the file output could not open (empty otherwise).
    const std::string& OpenError() const;
    /// True while a device (real or loopback) is open.
    bool Active() const;
    /// Finishes the file output and closes the device (also done by the destructor).
    void Close();
    /// True when the WAV file could not be written in full (said once in the log).
    bool WriteFailed() const;
    /// Figures of the file output so far.
    AudioCaptureFigures CaptureFigures() const;

    /// Adds (or replaces) the clip `name`.
    void AddClip(const std::string& name, const SoundClip& clip);
    /// True when a clip `name` was added.
    bool HasClip(const std::string& name) const;

    /// Plays the clip `name`; an empty handle when inactive, unknown or outranked.
    SoundVoice Play(const std::string& name, const PlayRequest& request);
    /// True while `voice` still sounds.
    bool IsPlaying(SoundVoice voice) const;
    /// Changes a playing sound (looped sounds follow the game this way).
    void SetPitch(SoundVoice voice, float pitch);
    void SetVolume(SoundVoice voice, float volume);
    void SetPosition(SoundVoice voice, const glm::vec3& position);
    /// Stops one sound; a stale handle does nothing.
    void Stop(SoundVoice voice);
    /// Stops every sound.
    void StopAll();
    /// Voices sounding now.
    int PlayingCount() const;

    /// Silences everything at once (and lets it sound again), without stopping anything.
    void SetMuted(bool muted);
    bool Muted() const;
    /// Holds every sound where it is (a window that lost focus) and resumes them.
    void SetPaused(bool paused);
    bool Paused() const;
    /// Volume of a bus, 0..1 (1 at start).
    void SetBusVolume(SoundBus bus, float volume);
    float BusVolume(SoundBus bus) const;
    /// Pitch factor of the scaled-time sounds (1 at start).
    void SetScaledPitch(float factor);

    /// Follows the main camera, refreshes the voices and renders this frame's samples to the file.
    void EndOfFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
