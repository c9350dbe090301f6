#pragma once
// One crash as it happened: the world poses (and whether each was shown) of the wheel and the
// bodies of the car it hit, sampled at a fixed interval of scaled time, and the sounds played
// meanwhile. Its room is taken once, when it starts (tracks x samples), and never grows, so a
// recording costs exactly what its budget says.

#include <cstddef>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/audio/GameAudio.h"

/// Where one body was at one sample.
struct CrashPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool shown = true;
};

class CrashRecording {
public:
    /// A recording of `tracks` with room for `frames` samples taken every `interval` scaled seconds.
    CrashRecording(std::vector<engine::Ref<engine::Transform>> tracks, int frames, float interval);

    /// Takes every track's pose of now as the next sample; false (and nothing taken) once full.
    bool Sample();
    /// Most sounds one recording keeps (the rest of a long burst of clatter is left out).
    static constexpr std::size_t MaxCues = 256;
    /// Notes `cue` as played `time` scaled seconds into the recording.
    void AddCue(float time, SoundCue cue) {
        if (cues.size() < MaxCues) cues.emplace_back(time, std::move(cue));
    }
    /// Puts every track that still exists at its pose `time` seconds in, blended between the
    /// samples around it (clamped to the recording); shows or hides it as it was.
    void Apply(float time) const;

    /// The pose of track `track` at sample `frame`.
    const CrashPose& PoseAt(int frame, int track) const { return poses[static_cast<std::size_t>(frame * TrackCount() + track)]; }
    /// The bodies followed, parents before their children.
    const std::vector<engine::Ref<engine::Transform>>& Tracks() const { return tracks; }
    int TrackCount() const { return static_cast<int>(tracks.size()); }
    /// Samples taken so far, and the room for them.
    int Frames() const { return frames; }
    int Capacity() const { return capacity; }
    /// Scaled seconds between two samples, and from the first sample to the last.
    float Interval() const { return interval; }
    float Duration() const { return frames > 1 ? static_cast<float>(frames - 1) * interval : 0.0f; }
    /// The sounds of the crash, by time from its start.
    const std::vector<std::pair<float, SoundCue>>& Cues() const { return cues; }
    /// Bytes the recording holds (its poses, tracks and cues).
    std::size_t Bytes() const;

    /// The car's joints that broke while it was recorded (set when the recording ends).
    int jointsBroken = 0;

private:
    std::vector<engine::Ref<engine::Transform>> tracks;
    std::vector<CrashPose> poses;  // sample-major: all tracks of sample 0, then of sample 1, ...
    std::vector<std::pair<float, SoundCue>> cues;
    int capacity = 0;
    int frames = 0;
    float interval = 1.0f / 60.0f;
};
