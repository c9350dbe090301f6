#include "game/gameplay/finish/Finish.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/Extensions.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerStats.h"
#include "game/economy/UpgradeController.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/presentation/CameraController.h"

void Finish::OnEnable() {
    // The last disable ended what the finish listened to.
    listenedTrigger = nullptr;
    ListenToTrigger();
    // A level lost meanwhile (the wheel flew over the end block) is not won as well.
    if (GameC* game = GameC::Instance())
        Listen(game->OnLevelEnd, [this](bool playerWin) {
            if (playerWin) return;
            checkWinRoutine.Stop();
            lost = true;
        });
}

void Finish::ListenToTrigger() {
    // A finish put together after it was enabled gets its trigger on its first frame (the
    // builder sets the trigger once).
    if (listenedTrigger.Get() == finishCameraTrigger.Get()) return;
    if (FinishAreaTrigger* trigger = finishCameraTrigger.Get()) {
        Listen(trigger->OnWheelEntered, &Finish::FinishCameraTrigger_OnWheelEntered);
        listenedTrigger = trigger;
    }
}

void Finish::Start() {
    ListenToTrigger();
    InitSegments();
    if (!segments.empty()) {
        if (FinishSegment* first = segments.front().Get()) startFinishPosition = first->GetTransform().Position().z;
        if (FinishSegment* last = segments.back().Get()) endFinishPosition = last->GetTransform().Position().z;
    }
    for (const engine::Ref<FinishSegmentWall>& handle : walls)
        if (FinishSegmentWall* wall = handle.Get()) untilDestroyed.Connect(wall->OnWheelEntered, this, &Finish::Finish_OnWheelEntered);
    bricks.clear();
    if (engine::GameObject* holder = wallsHolder.Get())
        for (engine::Rigidbody* brick : holder->GetComponentsInChildren<engine::Rigidbody>(true)) bricks.emplace_back(brick);
}

void Finish::InitSegments() {
    // One float addition per segment, as the labels are read: 1, 1.2, 1.4000001, ...
    float multiplier = startMultipler;
    for (const engine::Ref<FinishSegment>& handle : segments) {
        if (FinishSegment* segment = handle.Get()) {
            segment->SetMultiplier(multiplier);
            untilDestroyed.Connect(segment->OnTriggeredEvent, this, &Finish::FinishSegment_Triggered);
        }
        multiplier += multipliersStep;
    }
}

// Interpolates from the heavy end down: with masses 0.1 to 1 and a share of 0.25, t is 0.75 and
// the mass 0.775. Shares outside 0..1 are clamped to the nearer end.
float Finish::BrickMassFor(float massUpgradePercent) const {
    const float t = std::clamp(1.0f - massUpgradePercent, 0.0f, 1.0f);
    return brickMassMinMax.x + (brickMassMinMax.y - brickMassMinMax.x) * t;
}

float Finish::EndBlockZ() const {
    const engine::GameObject* block = limitWall.Get();
    const engine::Collider* collider = block ? block->GetComponent<engine::Collider>() : nullptr;
    return collider ? collider->Bounds().Min().z : std::numeric_limits<float>::infinity();
}

int Finish::ReachedSegmentNumber() const {
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (segments[i].Get() && segments[i].Get() == reachedSegment.Get()) return static_cast<int>(i) + 1;
    return 0;
}

void Finish::FinishCameraTrigger_OnWheelEntered() {
    if (LevelController* level = LevelController::Instance()) {
        level->SetCarsMovement(false);
        if (Wheel* wheel = level->Wheel()) wheel->HoldBefore(EndBlockZ());
    }
    const UpgradeController* upgrades = UpgradeController::Instance();
    const float mass = BrickMassFor(upgrades ? upgrades->GetMassUpgradePercent() : 0.0f);
    for (const engine::Ref<FinishSegmentWall>& handle : walls)
        if (FinishSegmentWall* wall = handle.Get()) wall->SetBrickMass(mass);
    // Told before the first wall comes loose, so a record of the finish reads in play order.
    OnAnyFinishEntered.Raise();
    DetachNextWallSegment();
    StartRoutine(CheckBricks());
}

void Finish::DetachNextWallSegment() {
    if (nextWallSegmentIndex < 0 || nextWallSegmentIndex >= static_cast<int>(walls.size())) return;
    // The index moves on before the bricks are detached and the event is raised, so a handler that
    // leads back here gets the next wall, not the same one. A missing wall still uses up its index
    // and raises the event.
    const int index = nextWallSegmentIndex++;
    if (FinishSegmentWall* wall = walls[static_cast<std::size_t>(index)].Get()) wall->DetachBricks();
    OnAnyWallLoosed.Raise(index);
}

void Finish::Finish_OnWheelEntered() { DetachNextWallSegment(); }

void Finish::FinishSegment_Triggered(FinishSegment* segment) {
    if (!segment) return;
    // A level is won once: a segment reached after the win (the wheel coasting on before
    // the level end stops it) must not start a second countdown, a second win and a second reward.
    if (won || lost) return;
    PlayerStats::BonusMultiplier = segment->Multiplier();
    reachedSegment = segment;
    // The view settles on the segment the wheel has reached, its multiplier in sight, and
    // stays there until the win screen.
    if (CameraController* rig = CameraController::Instance()) rig->SetTraget(&segment->GetGameObject(), PointOfView::Finish);
    PlatformColorSwap(segment);
    CheckWin();
    OnAnySegmentReached.Raise(segment->Multiplier());
}

void Finish::PlatformColorSwap(FinishSegment* segment) {
    const float span = endFinishPosition - startFinishPosition;
    // A finish of one segment has no span: its only segment is both ends.
    const float t = span != 0.0f ? (segment->GetTransform().Position().z - startFinishPosition) / span : 1.0f;
    segment->SetColor(colorGradient.Evaluate(t));
}

void Finish::CheckWin() {
    // Stopping the old countdown first leaves at most one running, so the win is timed from the
    // latest segment.
    checkWinRoutine.Stop();
    checkWinRoutine = StartRoutine(CheckWinRoutine());
}

engine::Routine Finish::CheckWinRoutine() {
    float remaining = WinDelay;
    // The frame that starts the countdown already counts. With steps of 0.5 seconds, 2.0 drops to
    // 1.5 here and reaches 0 after three passes of the loop, so the win comes on the fourth frame
    // after the start.
    remaining -= engine::Time::DeltaTime();
    co_await engine::NextFrame();
    while (remaining > 0.0f) {
        remaining -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // Set before LevelEnd, so a segment triggered while the level is ending is already ignored.
    won = true;
    if (GameC* game = GameC::Instance()) game->LevelEnd(true);
}

engine::Routine Finish::CheckBricks() {
    // The main camera is looked up once, when the routine starts; while that reference is empty
    // the loop keeps waiting and hides nothing.
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    while (true) {
        if (camera) {
            const float cameraZ = camera->GetTransform().Position().z;
            for (const engine::Ref<engine::Rigidbody>& handle : bricks) {
                engine::Rigidbody* brick = handle.Get();
                // The track runs toward larger z, so a brick with a smaller z than the camera lies
                // behind it. Bricks already inactive are skipped.
                if (brick && brick->GetGameObject().ActiveSelf() && cameraZ > brick->GetTransform().Position().z)
                    Extensions::SetInactive(*brick);
            }
        }
        co_await engine::WaitSeconds(BrickCheckInterval);
    }
}
