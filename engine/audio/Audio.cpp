/*
 * Plays named clips on a fixed pool of OpenAL sources and, in file mode, pulls the mix out of a
 * loopback device into a WAV file. Open makes the context and the voices, AddClip uploads samples
 * to buffers, and Play claims a voice and returns a slot with a generation that later calls look
 * up. Settings changed in between live in each voice's request and in the shared bus volumes and
 * scaled pitch. EndOfFrame then moves the listener, frees ended voices, reapplies the rest and
 * captures the frame's samples, in that order.
 */
#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/audio/detail/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// The world's x is mirrored into OpenAL's right-handed space.
void ToAl(const glm::vec3& v, ALfloat* out) {
    // With forward +z and up +y, OpenAL's right-hand side is -x, so a sound at x = 3 goes in as -3
    // and is heard on the right.
    out[0] = -v.x;
    out[1] = v.y;
    out[2] = v.z;
}

}  // namespace

struct Audio::Impl {
    struct Voice {
        ALuint source = 0;
        // Matches the handles given out for the current use of this slot. It is never 0, which
        // marks an empty handle.
        std::uint32_t generation = 1;
        bool busy = false;
        bool paused = false;
        std::uint64_t order = 0;  // when it started: the oldest of equal rank gives way first
        // The request as it sounds, with the random variation already applied; Apply reads
        // everything from here.
        PlayRequest request;
    };

    AudioSettings settings;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    detail::WavWriter wav;
    bool writeFailed = false;
    std::string openError;
    AudioCaptureFigures figures;
    // Kept between frames so that its storage is reused.
    std::vector<float> mixBuffer;
    std::map<std::string, ALuint> clips;
    std::vector<Voice> voices;
    std::uint64_t nextOrder = 1;
    std::uint32_t variation;
    bool muted = false;
    bool paused = false;
    float busVolume[SoundBusCount] = {1.0f, 1.0f, 1.0f};
    float scaledPitch = 1.0f;

    // Reads the seed from the member, since the parameter has been moved from; `settings` must
    // therefore stay declared before `variation`. Equal seeds give equal draws.
    explicit Impl(AudioSettings s) : settings(std::move(s)), variation(settings.seed * 2654435761u + 1u) {}

    // A uniform draw in -1..1 from the audio's own generator (the game's random source stays untouched).
    float Draw() {
        // A 32-bit xorshift step. The division maps the state onto the range: 2147483648 gives 0
        // and 3221225472 gives 0.5.
        variation ^= variation << 13;
        variation ^= variation >> 17;
        variation ^= variation << 5;
        return static_cast<float>(variation) / 2147483648.0f - 1.0f;
    }

    bool OpenDevice() {
        // Without a sound card the sound libraries print lines of their own; the run says it once.
        const int saved = ::dup(2);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (saved >= 0 && quiet >= 0) ::dup2(quiet, 2);
        device = alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, nullptr);
        // Flushed while descriptor 2 still points at /dev/null, so that buffered text does not
        // appear once it is restored.
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, 2);
            ::close(saved);
        }
        if (quiet >= 0) ::close(quiet);
        return context != nullptr;
    }

    bool OpenLoopback() {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!open || !renderSamples) return false;
        device = open(nullptr);
        if (!device) return false;
        // Fixed format, no head-related filters and no limiter: the file is the plain mix,
        // so its levels (and any clipping) are the game's own.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, settings.sampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
        context = alcCreateContext(device, attributes);
        loopback = context != nullptr;
        return loopback;
    }

    // Also clears up after a partly failed open, so each handle is tested. Sources go before
    // buffers, because a buffer attached to a source cannot be deleted, and both need the context
    // that is destroyed after them.
    void CloseDevice() {
        for (Voice& v : voices) {
            if (v.source) alSourceStop(v.source);
            if (v.source) alDeleteSources(1, &v.source);
        }
        voices.clear();
        for (auto& [name, buffer] : clips) alDeleteBuffers(1, &buffer);
        clips.clear();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    // A handle matches only while its voice is busy in the same generation. After slot 3 is
    // released at generation 7 it stands at 8, so a handle {3, 7} finds nothing even when a new
    // sound plays there.
    Voice* Find(SoundVoice handle) {
        if (!handle || handle.slot >= voices.size()) return nullptr;
        Voice& v = voices[handle.slot];
        return v.busy && v.generation == handle.generation ? &v : nullptr;
    }

    void Apply(const Voice& v) {
        const PlayRequest& r = v.request;
        alSourcef(v.source, AL_GAIN, std::max(0.0f, r.volume * busVolume[static_cast<int>(r.bus)]));
        // The clamp applies to the product: a pitch of 1 under a scaled factor of 0 still plays at
        // 0.05, as OpenAL needs a pitch above zero.
        alSourcef(v.source, AL_PITCH, std::clamp(r.pitch * (r.scaledTime ? scaledPitch : 1.0f), 0.05f, 8.0f));
        ALfloat p[3];
        // A sound outside the world sits at the origin, which Play makes relative to the listener,
        // so it stays centred wherever the camera goes.
        ToAl(r.positional ? r.position : glm::vec3(0.0f), p);
        alSourcefv(v.source, AL_POSITION, p);
    }

    void Release(Voice& v) {
        alSourceStop(v.source);
        // Detaching the buffer lets AddClip refill it later.
        alSourcei(v.source, AL_BUFFER, 0);
        v.busy = false;
        v.paused = false;
        ++v.generation;
        if (v.generation == 0) v.generation = 1;
    }

    bool Sounding(const Voice& v) const {
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // Paused counts as sounding, so a held voice is not taken for one that has ended.
        return state == AL_PLAYING || state == AL_PAUSED || state == AL_INITIAL;
    }

    void FollowCamera() {
        Camera* camera = Camera::Main();
        // Without a camera the listener keeps its last pose.
        if (!camera) return;
        const Transform& t = camera->GetTransform();
        ALfloat position[3], orientation[6];
        ToAl(t.Position(), position);
        ToAl(t.Forward(), orientation);
        ToAl(t.Up(), orientation + 3);
        alListenerfv(AL_POSITION, position);
        alListenerfv(AL_ORIENTATION, orientation);
    }

    void Capture() {
        if (!loopback) return;
        Runtime* runtime = Runtime::CurrentOrNull();
        if (!runtime) return;
        // The target comes from the total clock, not from the frame's length, so rounding never
        // adds up. At 44100 Hz, four frames of 1/144 s end at 1225 samples, where rounding each
        // one to 306 would give 1224.
        const auto target = static_cast<std::uint64_t>(std::llround(runtime->GetTime().unscaledTime * settings.sampleRate));
        if (target <= figures.frames) return;
        const std::uint64_t count = target - figures.frames;
        mixBuffer.resize(static_cast<std::size_t>(count) * 2);
        renderSamples(device, mixBuffer.data(), static_cast<ALCsizei>(count));
        // Left and right are counted as separate samples, so one stereo frame can add two to the
        // clipped count.
        for (float s : mixBuffer) {
            const float level = std::abs(s);
            figures.peak = std::max(figures.peak, level);
            if (level > 1.0f) ++figures.clippedSamples;
        }
        figures.frames = target;
        if (wav.IsOpen() && !wav.Append(mixBuffer) && !writeFailed) {
            writeFailed = true;
            Log::Error("audio: cannot write '" + settings.file.string() + "'");
        }
    }
};

Audio::Audio(AudioSettings settings) : impl(std::make_unique<Impl>(std::move(settings))) {}

Audio::~Audio() { Close(); }

Audio* Audio::Find() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->FindSubsystem<Audio>() : nullptr;
}

bool Audio::Open() {
    Impl& a = *impl;
    if (a.settings.output == AudioOutput::None) {
        Log::Info("audio: no sound device in this run; playing on silently");
        return false;
    }
    const bool file = a.settings.output == AudioOutput::File;
    if (file && !a.wav.Open(a.settings.file, a.settings.sampleRate)) {
        a.writeFailed = true;
        a.openError = "cannot write '" + a.settings.file.string() + "'";
        return false;
    }
    if (!(file ? a.OpenLoopback() : a.OpenDevice())) {
        // The device may have opened even though its context did not.
        a.CloseDevice();
        if (file) {
            a.writeFailed = true;
            a.openError = "OpenAL Soft's loopback device is missing";
        } else {
            Log::Info("audio: no sound device; playing on silently");
        }
        return false;
    }
    alcMakeContextCurrent(a.context);
    // Gain falls as reference over distance, held between the two distances. With the defaults of
    // 10 and 300, a sound at 20 plays at half gain and one at 500 plays as if at 300.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (int i = 0; i < a.settings.voices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;  // the device allows fewer: the voices are what it gave
        Impl::Voice voice;
        voice.source = source;
        a.voices.push_back(voice);
    }
    // Applies a mute that was set before the device opened.
    alListenerf(AL_GAIN, a.muted ? 0.0f : 1.0f);
    // Until a camera runs, the listener stands at the origin looking down the road (+z).
    ALfloat orientation[6];
    ToAl({0.0f, 0.0f, 1.0f}, orientation);
    ToAl({0.0f, 1.0f, 0.0f}, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
    return true;
}

bool Audio::Active() const { return impl->context != nullptr; }

void Audio::Close() {
    Impl& a = *impl;
    if (a.wav.IsOpen() && !a.wav.Finish() && !a.writeFailed) {
        a.writeFailed = true;
        Log::Error("audio: cannot write '" + a.settings.file.string() + "'");
    }
    a.CloseDevice();
}

bool Audio::WriteFailed() const { return impl->writeFailed; }
const std::string& Audio::OpenError() const { return impl->openError; }
AudioCaptureFigures Audio::CaptureFigures() const { return impl->figures; }

void Audio::AddClip(const std::string& name, const SoundClip& clip) {
    Impl& a = *impl;
    // Nothing is stored in these cases, so HasClip stays false for a new name.
    if (!Active() || clip.samples.empty()) return;
    std::vector<std::int16_t> pcm(clip.samples.size());
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(clip.samples[i], -1.0f, 1.0f) * 32767.0f));
    auto found = a.clips.find(name);
    ALuint buffer = 0;
    if (found != a.clips.end()) {
        // A buffer still attached cannot be refilled: free the voices that play it first.
        for (Impl::Voice& v : a.voices) {
            // Asks for the attached buffer rather than the state, because a voice that has ended
            // keeps its buffer until it is released.
            ALint attached = 0;
            alGetSourcei(v.source, AL_BUFFER, &attached);
            if (v.busy && static_cast<ALuint>(attached) == found->second) a.Release(v);
        }
        buffer = found->second;
    } else {
        alGenBuffers(1, &buffer);
        a.clips[name] = buffer;
    }
    // Mono, since OpenAL does not place stereo buffers in space.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip.sampleRate);
}

bool Audio::HasClip(const std::string& name) const { return impl->clips.count(name) > 0; }

SoundVoice Audio::Play(const std::string& name, const PlayRequest& request) {
    Impl& a = *impl;
    auto clip = a.clips.find(name);
    if (!Active() || clip == a.clips.end() || a.voices.empty()) return {};
    // A free voice, else the lowest-ranked one (the oldest among equals) if it ranks no higher.
    Impl::Voice* chosen = nullptr;
    // Ended voices are reclaimed here too, without waiting for the end of the frame. The first
    // free one ends the search and replaces any candidate found earlier.
    for (Impl::Voice& v : a.voices) {
        if (v.busy && !a.Sounding(v)) a.Release(v);
        if (!v.busy) {
            chosen = &v;
            break;
        }
        // Among busy voices of priority 2, 0 and 0 started as numbers 5, 9 and 7, the third is
        // chosen. A request of priority 0 then takes it, while one of -1 is dropped.
        if (!chosen || v.request.priority < chosen->request.priority ||
            (v.request.priority == chosen->request.priority && v.order < chosen->order))
            chosen = &v;
    }
    if (chosen->busy) {
        if (chosen->request.priority > request.priority) return {};
        a.Release(*chosen);
    }
    Impl::Voice& v = *chosen;
    v.busy = true;
    v.order = a.nextOrder++;
    v.request = request;
    // Drawn only once a voice is won, so dropped sounds do not advance the generator. A variation
    // of 0.05 on pitch 1 gives 0.95 to 1.05.
    v.request.pitch = request.pitch * (1.0f + request.pitchVariation * a.Draw());
    v.request.volume = request.volume * (1.0f + request.volumeVariation * a.Draw());
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(clip->second));
    alSourcei(v.source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    alSourcei(v.source, AL_SOURCE_RELATIVE, request.positional ? AL_FALSE : AL_TRUE);
    alSourcef(v.source, AL_REFERENCE_DISTANCE, std::max(0.01f, request.referenceDistance));
    // Keeps the maximum from falling below the reference: 10 and 5 become 10 and 10.
    alSourcef(v.source, AL_MAX_DISTANCE, std::max(request.referenceDistance, request.maxDistance));
    alSourcef(v.source, AL_ROLLOFF_FACTOR, request.positional ? 1.0f : 0.0f);
    a.Apply(v);
    alSourcePlay(v.source);
    // A sound started during a pause is held at once and marked, so SetPaused(false) starts it
    // with the others.
    if (a.paused) {
        alSourcePause(v.source);
        v.paused = true;
    }
    return {static_cast<std::uint32_t>(&v - a.voices.data()), v.generation};
}

bool Audio::IsPlaying(SoundVoice voice) const {
    const Impl::Voice* v = impl->Find(voice);
    return v && impl->Sounding(*v);
}

void Audio::SetPitch(SoundVoice voice, float pitch) {
    if (Impl::Voice* v = impl->Find(voice)) {
        // Replaces the varied pitch, so the random offset drawn by Play is gone from here on.
        v->request.pitch = pitch;
        impl->Apply(*v);
    }
}

void Audio::SetVolume(SoundVoice voice, float volume) {
    if (Impl::Voice* v = impl->Find(voice)) {
        v->request.volume = volume;
        impl->Apply(*v);
    }
}

void Audio::SetPosition(SoundVoice voice, const glm::vec3& position) {
    if (Impl::Voice* v = impl->Find(voice)) {
        // Stored for any voice, but Apply uses it only when the request is positional.
        v->request.position = position;
        impl->Apply(*v);
    }
}

void Audio::Stop(SoundVoice voice) {
    if (Impl::Voice* v = impl->Find(voice)) impl->Release(*v);
}

void Audio::StopAll() {
    for (Impl::Voice& v : impl->voices)
        if (v.busy) impl->Release(v);
}

int Audio::PlayingCount() const {
    int count = 0;
    for (const Impl::Voice& v : impl->voices) count += v.busy && impl->Sounding(v) ? 1 : 0;
    return count;
}

void Audio::SetMuted(bool muted) {
    impl->muted = muted;
    if (Active()) alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

bool Audio::Muted() const { return impl->muted; }

void Audio::SetPaused(bool paused) {
    Impl& a = *impl;
    if (a.paused == paused) return;
    a.paused = paused;
    for (Impl::Voice& v : a.voices) {
        if (!v.busy) continue;
        // Only voices still sounding are marked. One that had already ended stays unmarked, as
        // playing it on resume would start it again from the beginning.
        if (paused && a.Sounding(v)) {
            alSourcePause(v.source);
            v.paused = true;
        } else if (!paused && v.paused) {
            alSourcePlay(v.source);
            v.paused = false;
        }
    }
}

bool Audio::Paused() const { return impl->paused; }

void Audio::SetBusVolume(SoundBus bus, float volume) {
    // Sounds already playing pick this up at their next Apply, at the latest in EndOfFrame.
    impl->busVolume[static_cast<int>(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::BusVolume(SoundBus bus) const { return impl->busVolume[static_cast<int>(bus)]; }

void Audio::SetScaledPitch(float factor) { impl->scaledPitch = factor; }

void Audio::EndOfFrame() {
    Impl& a = *impl;
    if (!Active()) return;
    // The listener and voices are updated before Capture, so the rendered samples use this frame's
    // positions, volumes and pitches.
    a.FollowCamera();
    for (Impl::Voice& v : a.voices) {
        if (!v.busy) continue;
        if (!v.paused && !a.Sounding(v)) a.Release(v);
        else a.Apply(v);
    }
    a.Capture();
}

}  // namespace engine
