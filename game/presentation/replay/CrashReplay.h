#pragma once
// The best crash of a won level, played again behind the win screen: the recorded wheel and
// car move through their poses in slow motion, seen from a camera that circles the wreck from
// an angle of its own, with the crash's sounds, looping until the next level is loaded. A
// level without a crash keeps the win screen as it was. While it plays, the camera rig rests
// and the replayed bodies are held by the replay (kinematic, without colliders).

#include "engine/core/Component.h"
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/presentation/replay/CrashReplayTuning.h"

class CameraController;
class CrashRecording;

class CrashReplay : public engine::Component {
public:
    /// Pace and camera of the replay (set by the builder).
    CrashReplayTuning tuning;

    /// True while a crash plays again.
    bool Playing() const { return playing; }

    /// Listens to the level's end and to the cover of the next level.
    void OnEnable() override;
    /// Gives the camera back.
    void OnDisable() override;
    /// Starts after the delay, then moves the crash and the camera on.
    void LateUpdate() override;

private:
    void GameC_OnLevelEnd(bool playerWin);
    void GameC_OnShowFadeUI();
    void Begin();
    void Stop();
    void PlaceCamera(const CrashRecording& crash);

    bool playing = false;
    double startAt = -1.0;  // real clock at which the replay starts; -1: none waiting
    float time = 0.0f;
    float loopSeconds = 0.0f;  // real seconds into the present loop
    std::size_t nextCue = 0;
    engine::Ref<CameraController> rig;
    bool rigWasEnabled = false;
    // The camera's own pose under the rig before the replay took it, given back at the end.
    engine::Ref<engine::Transform> camera;
    glm::vec3 cameraLocalPosition{0.0f};
    glm::quat cameraLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
