#pragma once
// Records the crash views of a level: from each car hit it follows the wheel and every body of
// the car it hit for a few scaled seconds, with the sounds played meanwhile, and keeps the
// recording with the most joints broken. At most two recordings are held (the best so far
// and the one running), each with room fixed when it starts, so the memory stays within
// BudgetBytes(). Nothing is allocated and nothing runs until a car is hit. Every level starts
// with none.

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/physics/FixedJoint.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/replay/CrashRecording.h"
#include "game/presentation/replay/CrashReplayTuning.h"

class Car;

class CrashRecorder : public MonoSingleton<CrashRecorder> {
public:
    /// Length, sampling and track budget of a recording (set by the builder).
    CrashReplayTuning tuning;

    /// The finished recording with the most joints broken, or nullptr.
    const CrashRecording* Best() const { return best.get(); }
    /// True while a crash is being recorded.
    bool Recording() const { return current != nullptr; }
    /// Ends the running recording now (it is judged with what it has).
    void StopRecording();
    /// Samples of one recording and the most bytes the recorder can ever hold.
    int FramesPerRecording() const;
    std::size_t BudgetBytes() const;
    /// Bytes held now.
    std::size_t Bytes() const;

    /// Listens to car hits, sounds and level starts while enabled.
    void OnEnable() override;
    /// Samples the running recording.
    void LateUpdate() override;

private:
    void WheelCarHits_OnAnyCarHit(Car* car, glm::vec3 at, float speed);
    void GameAudio_OnPlayed(const SoundCue& cue);
    void GameC_OnLevelStartLoading(int level);

    std::unique_ptr<CrashRecording> best;
    std::unique_ptr<CrashRecording> current;
    std::vector<engine::Ref<engine::FixedJoint>> joints;  // the recorded car's, as they were at the hit
    double startedAt = 0.0;    // scaled clock at the hit
    double nextSample = 0.0;   // scaled seconds into the recording of the next sample
};
