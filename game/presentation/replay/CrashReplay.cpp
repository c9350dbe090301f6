/*
 * Waits a short real-time delay after a win, then loops the recorder's best crash with its sounds
 * and a circling camera. Begin takes the bodies and the camera over, LateUpdate moves the crash
 * clock on and applies it, and Stop hands the camera back. Two clocks run side by side: time is in
 * the crash's scaled seconds, loopSeconds in real seconds for the camera.
 */
#include "game/presentation/replay/CrashReplay.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/audio/GameAudio.h"
#include "game/core/GameC.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/replay/CrashRecorder.h"

namespace {

// A short rest on the last pose before the crash starts over.
constexpr float RestSeconds = 0.6f;

}  // namespace

void CrashReplay::OnEnable() {
    if (GameC* game = GameC::Instance()) {
        Listen(game->OnLevelEnd, &CrashReplay::GameC_OnLevelEnd);
        Listen(game->OnShowFadeUI, &CrashReplay::GameC_OnShowFadeUI);
    }
}

void CrashReplay::OnDisable() { Stop(); }

void CrashReplay::GameC_OnLevelEnd(bool playerWin) {
    CrashRecorder* recorder = CrashRecorder::Instance();
    if (!playerWin || !recorder) return;
    // The crash still being recorded must be closed first, or it could not compete for the best.
    recorder->StopRecording();
    if (recorder->Best()) startAt = engine::Time::UnscaledTime() + tuning.startDelay;
}

void CrashReplay::GameC_OnShowFadeUI() { Stop(); }

void CrashReplay::Begin() {
    const CrashRecorder* recorder = CrashRecorder::Instance();
    const CrashRecording* crash = recorder ? recorder->Best() : nullptr;
    if (!crash) return;
    // The level is over: the bodies need not simulate any more, and the replay moves them.
    for (const engine::Ref<engine::Transform>& track : crash->Tracks()) {
        engine::Transform* t = track.Get();
        if (!t) continue;
        // Kinematic bodies leave their motion to Apply, and without colliders they push nothing as
        // they are moved. Stop leaves both settings as they are made here.
        if (auto* body = t->GetGameObject().GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        for (engine::Collider* collider : t->GetGameObject().GetComponents<engine::Collider>()) collider->SetEnabled(false);
    }
    if (CameraController* controller = CameraController::Instance()) {
        rig = controller;
        // Remembered so that Stop does not switch on a rig that was already off.
        rigWasEnabled = controller->Enabled();
        controller->SetEnabled(false);
    }
    CameraController* controller = rig.Get();
    if (engine::Camera* view = controller ? controller->mainCamera.Get() : engine::Camera::Main()) {
        camera = &view->GetTransform();
        cameraLocalPosition = view->GetTransform().LocalPosition();
        cameraLocalRotation = view->GetTransform().LocalRotation();
    }
    playing = true;
    time = 0.0f;
    loopSeconds = 0.0f;
    nextCue = 0;
}

// Can be called at any time: it cancels a start that is still waiting, and returns early when
// nothing plays, so the camera is restored once per replay.
void CrashReplay::Stop() {
    startAt = -1.0;
    if (!playing) return;
    playing = false;
    // The camera gets its local pose back before the rig is switched on again.
    if (engine::Transform* view = camera.Get()) {
        view->SetLocalPosition(cameraLocalPosition);
        view->SetLocalRotation(cameraLocalRotation);
    }
    camera = nullptr;
    if (CameraController* controller = rig.Get(); controller && rigWasEnabled) controller->SetEnabled(true);
    rig = nullptr;
}

void CrashReplay::LateUpdate() {
    if (startAt >= 0.0 && engine::Time::UnscaledTime() >= startAt) {
        // Cleared before Begin so that one win starts the replay once.
        startAt = -1.0;
        Begin();
    }
    if (!playing) return;
    const CrashRecorder* recorder = CrashRecorder::Instance();
    const CrashRecording* crash = recorder ? recorder->Best() : nullptr;
    // The recorder drops its best crash when a level starts loading, so the recording is fetched
    // anew each frame and its loss ends the replay.
    if (!crash) {
        Stop();
        return;
    }
    const float step = engine::Time::UnscaledDeltaTime();
    loopSeconds += step;
    time += step * tuning.speed;
    // The rest is scaled by the speed because time is: at 0.35 the clock runs 0.21 past the end,
    // which lasts 0.6 real seconds. Apply clamps, so the last pose holds meanwhile.
    if (time > crash->Duration() + RestSeconds * tuning.speed) {
        time = 0.0f;
        loopSeconds = 0.0f;
        nextCue = 0;
    }
    crash->Apply(time);
    const auto& cues = crash->Cues();
    // nextCue remembers the place in the time-ordered list, so each cue plays once per loop and
    // several can fall into one frame.
    for (; nextCue < cues.size() && cues[nextCue].first <= time; ++nextCue) {
        const SoundCue& cue = cues[nextCue].second;
        if (GameAudio* audio = GameAudio::Instance())
            audio->Play(cue.name, cue.position, cue.strength, cue.pitch * tuning.soundPitch);
    }
    PlaceCamera(*crash);
}

void CrashReplay::PlaceCamera(const CrashRecording& crash) {
    engine::Transform* view = camera.Get();
    if (!view || crash.TrackCount() < 2) return;
    // The car as it was hit (track 1) is the middle of the shot.
    const glm::vec3 centre = crash.PoseAt(0, 1).position;
    // At the default 40 degrees the eye starts about 7.7 to the side, 6 up and 9.2 behind the
    // centre.
    const float angle = glm::radians(tuning.orbitStartAngle + tuning.orbitDegreesPerSecond * loopSeconds);
    // Angle 0 stands behind the crash looking down the road (+z); it turns about the vertical.
    const glm::vec3 eye = centre + glm::vec3(std::sin(angle) * tuning.orbitDistance, tuning.orbitHeight,
                                             -std::cos(angle) * tuning.orbitDistance);
    const glm::vec3 aim = centre + glm::vec3(0.0f, tuning.aimAbove, 0.0f);
    view->SetPositionAndRotation(eye, CameraController::LookRotation(aim - eye));
}
