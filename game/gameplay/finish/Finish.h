#pragma once
// The finish of a level: a row of platform segments marked with rising multipliers and a row
// of brick walls across the track. When the wheel enters, the cars stop, the bricks get a
// weight that falls with the wheel's Mass upgrade and the first wall comes loose; each wall
// the wheel breaks into looses the next one. Each segment the wheel reaches makes its
// multiplier the level's bonus, takes a colour from the gradient and restarts a two-second
// countdown whose end wins the level. The end block holds the wheel, and the camera holds on the
// segment reached until the win screen.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Gradient.h"
#include "game/gameplay/finish/FinishAreaTrigger.h"
#include "game/gameplay/finish/FinishSegment.h"
#include "game/gameplay/finish/FinishSegmentWall.h"

class Finish : public engine::Component {
public:
    /// Scaled seconds after the last segment reached at which the level is won.
    static constexpr float WinDelay = 2.0f;
    /// Scaled seconds between two looks for bricks the camera has passed.
    static constexpr float BrickCheckInterval = 1.0f;

    /// Every segment, in their order along the track (first at the smallest z).
    std::vector<engine::Ref<FinishSegment>> segments;
    /// The platform the segments were laid out from (layout record only).
    engine::Ref<engine::MeshRenderer> segmentInstance;
    /// Colour of a reached segment by its place along the finish (0 first, 1 last).
    engine::Gradient colorGradient;
    /// Multiplier increase from one segment to the next.
    float multipliersStep = 0.2f;
    /// The wall at the end of the track (layout record only).
    engine::Ref<engine::GameObject> limitWall;
    /// The label on the limit wall (layout record only).
    engine::Ref<engine::TextLabel> limitWallText;
    /// How many walls the layout made (layout record only).
    float wallCount = 25.0f;
    /// The wall the layout copied (layout record only).
    engine::Ref<FinishSegmentWall> wallAsset;
    /// Every wall, in the order the wheel meets them.
    std::vector<engine::Ref<FinishSegmentWall>> walls;
    /// The parent of the walls.
    engine::Ref<engine::GameObject> wallsHolder;
    /// Offset of a wall from its segment in the layout (layout record only).
    glm::vec3 wallSpawnOffsetZ{0.0f, 0.05f, 1.5f};
    /// The trigger at the entrance of the finish.
    engine::Ref<FinishAreaTrigger> finishCameraTrigger;
    /// Lightest (x) and heaviest (y) brick mass.
    glm::vec2 brickMassMinMax{0.1f, 1.0f};
    /// World z of the first segment, set on the first frame.
    float startFinishPosition = 0.0f;
    /// World z of the last segment, set on the first frame.
    float endFinishPosition = 0.0f;
    /// Multiplier of the first segment.
    float startMultipler = 1.0f;
    /// The running win countdown, if any.
    engine::RoutineHandle checkWinRoutine;
    /// Index in walls of the next wall to loose.
    int nextWallSegmentIndex = 0;
    /// Every rigid body below wallsHolder, hidden ones included, collected on the first frame.
    std::vector<engine::Ref<engine::Rigidbody>> bricks;

    /// Raised when the wheel has entered any finish: the cars have stopped and the bricks are
    /// weighed, the first wall is about to come loose.
    static inline engine::RunEvent<> OnAnyFinishEntered;
    /// Raised when any finish looses a wall, with the wall's index.
    static inline engine::RunEvent<int> OnAnyWallLoosed;
    /// Raised when the wheel reaches a segment of any finish, with the segment's multiplier.
    static inline engine::RunEvent<float> OnAnySegmentReached;

    /// Listens to the entry trigger and to a level lost meanwhile.
    void OnEnable() override;
    /// Labels the segments, measures the finish, listens to the walls, collects the bricks.
    void Start() override;

    /// Gives the segments their multipliers, one step more each, and listens to them.
    void InitSegments();
    /// The wheel has entered: cars stop, bricks get their weight, the first wall comes loose.
    void FinishCameraTrigger_OnWheelEntered();
    /// Looses the next wall, if one is left.
    void DetachNextWallSegment();
    /// A wall was broken into: the next one comes loose.
    void Finish_OnWheelEntered();
    /// A segment was reached: its multiplier becomes the level's, it takes its colour, the countdown restarts.
    void FinishSegment_Triggered(FinishSegment* segment);
    /// Colours `segment` by its place along the finish.
    void PlatformColorSwap(FinishSegment* segment);
    /// Restarts the win countdown.
    void CheckWin();
    /// Waits WinDelay scaled seconds, then wins the level.
    engine::Routine CheckWinRoutine();
    /// Hides, now and every BrickCheckInterval, the bricks the camera has passed.
    engine::Routine CheckBricks();

    /// World z of the end block's face toward the wheel (+infinity without an end block).
    float EndBlockZ() const;
    /// The last segment the wheel reached, or nullptr.
    FinishSegment* ReachedSegment() const { return reachedSegment.Get(); }
    /// Place of the last segment reached along the finish, 1 for the first (0: none yet).
    int ReachedSegmentNumber() const;

    /// The brick mass for a Mass upgrade share (0..1): heaviest at 0, lightest at 1.
    float BrickMassFor(float massUpgradePercent) const;
    /// True once this finish has won the level.
    bool HasWon() const { return won; }

private:
    void ListenToTrigger();

    // The trigger listened to since the last enable.
    engine::Ref<FinishAreaTrigger> listenedTrigger;
    engine::Ref<FinishSegment> reachedSegment;
    // The segments and walls are heard from the first frame until destruction.
    engine::Subscriptions untilDestroyed;
    bool won = false;
    bool lost = false;
};
