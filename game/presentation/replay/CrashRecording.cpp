/*
 * Stores the poses of a fixed set of bodies sample by sample and puts the bodies back at any
 * moment between the samples. Sample appends one pose per track until the room is used up; Apply
 * turns a time into two neighbouring samples and blends them.
 */
#include "game/presentation/replay/CrashRecording.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

// Both values have a floor: there is room for at least one sample, and the interval stays above
// zero because Apply divides by it.
CrashRecording::CrashRecording(std::vector<engine::Ref<engine::Transform>> followed, int room, float step)
    : tracks(std::move(followed)), capacity(std::max(room, 1)), interval(std::max(step, 1e-4f)) {
    poses.reserve(static_cast<std::size_t>(capacity) * tracks.size());
}

bool CrashRecording::Sample() {
    if (frames >= capacity) return false;
    for (const engine::Ref<engine::Transform>& handle : tracks) {
        CrashPose pose;
        if (const engine::Transform* t = handle.Get()) {
            pose.position = t->Position();
            pose.rotation = t->Rotation();
            pose.shown = t->GetGameObject().ActiveSelf();
        } else {
            // A destroyed body still gets a pose, since PoseAt finds poses by frame times track
            // count and a gap would shift all that follow.
            pose.shown = false;
        }
        poses.push_back(pose);
    }
    ++frames;
    return true;
}

void CrashRecording::Apply(float time) const {
    if (frames == 0) return;
    // With an interval of 0.5, time 1.25 gives 2.5: halfway between samples 2 and 3. Past the end
    // both indices are the last sample.
    const float at = std::clamp(time / interval, 0.0f, static_cast<float>(frames - 1));
    const int first = static_cast<int>(std::floor(at));
    const int second = std::min(first + 1, frames - 1);
    const float blend = at - static_cast<float>(first);
    for (int i = 0; i < TrackCount(); ++i) {
        engine::Transform* t = tracks[static_cast<std::size_t>(i)].Get();
        if (!t) continue;
        const CrashPose& a = PoseAt(first, i);
        const CrashPose& b = PoseAt(second, i);
        const CrashPose& nearest = blend < 0.5f ? a : b;
        if (t->GetGameObject().ActiveSelf() != nearest.shown) t->GetGameObject().SetActive(nearest.shown);
        // A hidden body is not moved; it gets its pose again once the nearer sample shows it.
        if (!nearest.shown) continue;
        t->SetPositionAndRotation(a.position + (b.position - a.position) * blend, glm::slerp(a.rotation, b.rotation, blend));
    }
}

std::size_t CrashRecording::Bytes() const {
    std::size_t bytes = sizeof(*this) + poses.capacity() * sizeof(CrashPose) +
                        tracks.capacity() * sizeof(engine::Ref<engine::Transform>) + cues.capacity() * sizeof(cues[0]);
    for (const auto& [time, cue] : cues) bytes += cue.name.capacity();
    return bytes;
}
