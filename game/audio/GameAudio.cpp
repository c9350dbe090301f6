/*
 * Looks up a sound's playback settings by name, turns them into a PlayRequest and hands that to
 * the engine's Audio. Awake must fill the settings map first, since Play, KeepLooping and Follow
 * do nothing for a name it lacks. One-shots go through Play, which also keeps the gap, run and
 * duck state; loops start in KeepLooping and are then steered by Follow. Update applies the shared
 * state to the device each frame.
 */
#include "game/audio/GameAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"
#include "engine/core/Time.h"
#include "game/core/SLS.h"

namespace {

// In slow motion, time-scaled sounds drop by the square root of the time scale, so a crash at
// a fifth of the speed sounds heavy and drawn out without sinking into a rumble.
float SlowMotionPitch(float timeScale) { return std::clamp(std::sqrt(std::max(timeScale, 0.0f)), 0.45f, 1.0f); }

float Lerp(glm::vec2 range, float t) { return range.x + (range.y - range.x) * t; }

}  // namespace

void GameAudio::Awake() {
    MonoSingleton<GameAudio>::Awake();
    // Filled before the device check, so that Play knows the names and raises OnPlayed even
    // without a device.
    for (const GameSound& sound : sounds) playbacks[sound.name] = sound.playback;
    engine::Audio* audio = engine::Audio::Find();
    if (!audio || !audio->Active()) return;
    for (const GameSound& sound : sounds)
        if (!audio->HasClip(sound.name)) audio->AddClip(sound.name, engine::RenderSound(sound.recipe));
}

void GameAudio::Start() {
    KeepLooping(music, MusicSound);
    // Applies the mute flag, slow-motion pitch and music volume at once instead of a frame later.
    Update();
}

void GameAudio::Update() {
    engine::Audio* audio = engine::Audio::Find();
    if (!audio) return;
    if (const SaveLoadData* data = SLS::Data()) {
        const bool muted = !data->Settings.SoundEnabled.Value();
        if (audio->Muted() != muted) audio->SetMuted(muted);
    }
    audio->SetScaledPitch(SlowMotionPitch(engine::Time::TimeScale()));
    duck = std::max(0.0f, duck - duckRecovery * engine::Time::UnscaledDeltaTime());
    audio->SetBusVolume(engine::SoundBus::Music, 1.0f - duck);
}

const SoundPlayback* GameAudio::PlaybackOf(const std::string& name) const {
    auto found = playbacks.find(name);
    return found == playbacks.end() ? nullptr : &found->second;
}

engine::PlayRequest GameAudio::RequestFor(const SoundPlayback& play, std::optional<glm::vec3> position,
                                          float strength) const {
    engine::PlayRequest request;
    // With fullAtSpeed 20, speedVolume 0.4 to 1.0 and strength 5, t is 0.25 and the volume factor
    // 0.55. A sound that follows no speed gets t = 1, the high end.
    const float t = play.fullAtSpeed > 0.0f ? std::clamp(strength / play.fullAtSpeed, 0.0f, 1.0f) : 1.0f;
    request.volume = play.volume * Lerp(play.speedVolume, t);
    request.pitch = Lerp(play.speedPitch, t);
    request.pitchVariation = play.pitchVariation;
    request.volumeVariation = play.volumeVariation;
    request.positional = play.positional && position.has_value();
    if (position) request.position = *position;
    request.referenceDistance = play.referenceDistance;
    request.maxDistance = play.maxDistance;
    request.priority = play.priority;
    request.scaledTime = play.scaledTime;
    request.bus = play.bus;
    return request;
}

engine::SoundVoice GameAudio::Play(const std::string& name, std::optional<glm::vec3> position, float strength,
                                   float pitch) {
    const SoundPlayback* play = PlaybackOf(name);
    if (!play) return {};
    Recent& last = recent[name];
    const double now = engine::Time::UnscaledTime();
    const double since = last.last >= 0.0 ? now - last.last : 1e9;
    // A dropped playback leaves `last` untouched, so a steady stream of requests still sounds once
    // per gap.
    if (since < play->minGap) return {};
    engine::PlayRequest request = RequestFor(*play, position, strength);
    request.pitch *= pitch;
    // Counts up while playbacks come within runGap, stays at runSteps once there, and falls back
    // to 0 after a longer pause.
    last.steps = play->runSteps > 0 && since <= play->runGap ? std::min(last.steps + 1, play->runSteps) : 0;
    last.last = now;
    // Twelve semitones double the pitch: 2 semitones a step at step 3 gives 2^(6/12), about 1.41.
    request.pitch *= std::pow(2.0f, play->runSemitones * static_cast<float>(last.steps) / 12.0f);
    // The cue carries the caller's own strength and pitch, without the run's rise, so playing it
    // again through Play does not apply that rise twice.
    OnPlayed.Raise(SoundCue{name, position, strength, pitch});
    engine::Audio* audio = engine::Audio::Find();
    if (!audio) return {};
    // Only a deeper duck replaces the current one. A duck of 0.6 over 1.5 seconds recovers 0.4 per
    // real second.
    if (play->duck > duck) {
        duck = play->duck;
        duckRecovery = play->duck / play->duckSeconds;
    }
    return audio->Play(name, request);
}

void GameAudio::KeepLooping(engine::SoundVoice& voice, const std::string& name, std::optional<glm::vec3> position) {
    engine::Audio* audio = engine::Audio::Find();
    const SoundPlayback* play = PlaybackOf(name);
    // Makes it fine to call this every frame: a voice that still plays is left alone.
    if (!audio || !play || audio->IsPlaying(voice)) return;
    engine::PlayRequest request = RequestFor(*play, position, 0.0f);
    request.loop = true;
    request.pitchVariation = 0.0f;
    request.volumeVariation = 0.0f;
    voice = audio->Play(name, request);
}

// Works from the sound's settings anew on each call, so the extra pitch and volume do not build up
// over frames. Without a position the voice stays where it is.
void GameAudio::Follow(engine::SoundVoice voice, const std::string& name, float strength,
                       std::optional<glm::vec3> position, float pitch, float volume) {
    engine::Audio* audio = engine::Audio::Find();
    const SoundPlayback* play = PlaybackOf(name);
    if (!audio || !play || !voice) return;
    const engine::PlayRequest request = RequestFor(*play, position, strength);
    audio->SetPitch(voice, request.pitch * pitch);
    audio->SetVolume(voice, request.volume * volume);
    if (position) audio->SetPosition(voice, *position);
}

void GameAudio::Stop(engine::SoundVoice& voice) {
    if (engine::Audio* audio = engine::Audio::Find()) audio->Stop(voice);
    // Cleared even without a device, so callers that test the voice see it as stopped.
    voice = {};
}
