#pragma once
// The game's side of the sound: it renders every sound of content/sounds/ once when the main
// scene is made, plays them by name with their playback settings, keeps the music looping
// under everything (ducked under big crashes), mutes it all while the saved sound flag is
// off, and bends the pitch of slow-motion sounds with the time scale. Without an audio
// device every call does nothing.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Event.h"
#include "game/audio/GameSound.h"
#include "game/core/MonoSingleton.h"

/// One sound the game asked for, as Play was given it (what a crash replay plays again).
struct SoundCue {
    std::string name;
    std::optional<glm::vec3> position;
    float strength = 0.0f;
    float pitch = 1.0f;
};

class GameAudio : public MonoSingleton<GameAudio> {
public:
    /// The sound that loops under the whole game.
    static constexpr const char* MusicSound = "music";

    /// The sounds of the game (set by the builder).
    std::vector<GameSound> sounds;

    /// Raised for every sound played through Play, with or without a device.
    static inline engine::RunEvent<const SoundCue&> OnPlayed;

    /// Plays `name` (at `position` when it is heard in the world). `strength` is the speed a
    /// speed-following sound follows; `pitch` multiplies the sound's own.
    engine::SoundVoice Play(const std::string& name, std::optional<glm::vec3> position = std::nullopt,
                            float strength = 0.0f, float pitch = 1.0f);
    /// Starts `name` looping, or nothing when it is already (`voice` is where it is kept).
    void KeepLooping(engine::SoundVoice& voice, const std::string& name, std::optional<glm::vec3> position = std::nullopt);
    /// Makes a playing `voice` of sound `name` follow `strength`, `position` and an extra `pitch` and `volume`.
    void Follow(engine::SoundVoice voice, const std::string& name, float strength, std::optional<glm::vec3> position,
                float pitch = 1.0f, float volume = 1.0f);
    /// Stops `voice` and forgets it.
    void Stop(engine::SoundVoice& voice);

    /// Renders the sounds that the audio does not have yet.
    void Awake() override;
    /// Starts the music.
    void Start() override;
    /// Follows the sound flag and the time scale, and brings the music back up after a duck.
    void Update() override;

private:
    const SoundPlayback* PlaybackOf(const std::string& name) const;
    engine::PlayRequest RequestFor(const SoundPlayback& play, std::optional<glm::vec3> position, float strength) const;

    std::map<std::string, SoundPlayback> playbacks;
    struct Recent {
        double last = -1.0;  // real time of the last playback
        int steps = 0;       // how far up its run it is
    };
    std::map<std::string, Recent> recent;
    engine::SoundVoice music;
    float duck = 0.0f;
    float duckRecovery = 1.0f;  // duck units per real second
};
