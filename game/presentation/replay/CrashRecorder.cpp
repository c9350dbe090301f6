/*
 * Turns car hits into crash recordings and keeps the best of them. A hit closes the running
 * recording, lists the bodies to follow and takes the first sample; LateUpdate then adds samples
 * until the room is full, and StopRecording judges the result against the best so far. Sounds join
 * the running recording through their own event, timed from the same start on the scaled game
 * clock. A level that starts loading drops both recordings.
 */
#include "game/presentation/replay/CrashRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/launch/WheelCarHits.h"
#include "game/gameplay/traffic/Car.h"

void CrashRecorder::OnEnable() {
    Listen(WheelCarHits::OnAnyCarHit, &CrashRecorder::WheelCarHits_OnAnyCarHit);
    Listen(GameAudio::OnPlayed, &CrashRecorder::GameAudio_OnPlayed);
    if (GameC* game = GameC::Instance()) Listen(game->OnLevelStartLoading, &CrashRecorder::GameC_OnLevelStartLoading);
}

int CrashRecorder::FramesPerRecording() const {
    // The extra sample is the one at time zero: 2.5 seconds at 60 per second make 150 intervals,
    // which need 151 samples.
    return static_cast<int>(std::ceil(tuning.recordSeconds * tuning.samplesPerSecond)) + 1;
}

std::size_t CrashRecorder::BudgetBytes() const {
    // Two recordings of full room, with every cue they may keep (names of up to 16 letters).
    const std::size_t poses = static_cast<std::size_t>(FramesPerRecording()) * static_cast<std::size_t>(tuning.maxTracks);
    return 2 * (poses * sizeof(CrashPose) + static_cast<std::size_t>(tuning.maxTracks) * sizeof(engine::Ref<engine::Transform>) +
                sizeof(CrashRecording) + CrashRecording::MaxCues * (sizeof(std::pair<float, SoundCue>) + 16));
}

std::size_t CrashRecorder::Bytes() const {
    return (best ? best->Bytes() : 0) + (current ? current->Bytes() : 0);
}

void CrashRecorder::WheelCarHits_OnAnyCarHit(Car* car, glm::vec3, float) {
    // A new hit ends the recording of the previous one, which is judged with the samples it has.
    StopRecording();
    const LevelController* level = LevelController::Instance();
    const Wheel* wheel = level ? level->Wheel() : nullptr;
    if (!car) return;
    // The wheel, the car, then every body of the car (hidden ones too: the fractured glass),
    // parents before children so that a child's world pose is set after its parent's.
    std::vector<engine::Ref<engine::Transform>> tracks;
    // The order counts: CrashReplay::PlaceCamera reads track 1 as the car, its place when the
    // wheel comes first.
    if (wheel) tracks.emplace_back(&wheel->GetTransform());
    tracks.emplace_back(&car->GetTransform());
    for (engine::Rigidbody* body : car->GetGameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        if (static_cast<int>(tracks.size()) >= tuning.maxTracks) break;
        // The car's own transform is already a track, so a body on the same object must not be
        // followed twice.
        if (&body->GetGameObject() != &car->GetGameObject()) tracks.emplace_back(&body->GetTransform());
    }
    joints.clear();
    for (engine::FixedJoint* joint : car->GetGameObject().GetComponentsInChildren<engine::FixedJoint>(true))
        joints.emplace_back(joint);
    current = std::make_unique<CrashRecording>(std::move(tracks), FramesPerRecording(), 1.0f / tuning.samplesPerSecond);
    // Sample 0 is the pose at the hit itself, so the next one is due a full interval later.
    current->Sample();
    startedAt = engine::Time::GameTime();
    nextSample = current->Interval();
}

void CrashRecorder::GameAudio_OnPlayed(const SoundCue& cue) {
    if (current) current->AddCue(static_cast<float>(engine::Time::GameTime() - startedAt), cue);
}

void CrashRecorder::LateUpdate() {
    if (!current) return;
    const double elapsed = engine::Time::GameTime() - startedAt;
    // A long frame can cover several sample times, and each must be filled because a sample's
    // index stands for its time. At 60 samples per second, a first frame of 0.04 seconds takes two
    // samples of the same pose. The small tolerance absorbs rounding in the sum of intervals.
    while (current->Frames() < current->Capacity() && nextSample <= elapsed + 1e-9) {
        current->Sample();
        nextSample += current->Interval();
    }
    if (current->Frames() >= current->Capacity()) StopRecording();
}

void CrashRecorder::StopRecording() {
    if (!current) return;
    // A joint counts as broken when its handle no longer resolves, so the count has to come before
    // the handles are cleared.
    current->jointsBroken = static_cast<int>(
        std::count_if(joints.begin(), joints.end(), [](const engine::Ref<engine::FixedJoint>& j) { return !j.Get(); }));
    joints.clear();
    // One sample gives no motion to replay, so at least two are needed. The first such recording
    // is kept even with no joint broken; after that a tie leaves the earlier one in place.
    if (current->Frames() > 1 && (!best || current->jointsBroken > best->jointsBroken)) best = std::move(current);
    current.reset();
}

void CrashRecorder::GameC_OnLevelStartLoading(int) {
    current.reset();
    best.reset();
    joints.clear();
}
