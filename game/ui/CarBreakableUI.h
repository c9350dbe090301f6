#pragma once
// The destruction display: every car part found broken off pops up as a small icon at the
// top of a column at the left of the screen and slides down it. Parts that come loose
// together are queued and shown one at a time, on real time. The end of a level clears it
// (the win and lose screens show alone) and it starts again with the next level.

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/gameplay/traffic/CarBreakablePart.h"
#include "game/ui/CarBreakablePartUI.h"

class CarBreakableUI : public engine::Component {
public:
    /// Real seconds between two icons.
    static constexpr float ReleaseInterval = 0.3f;
    /// Real seconds between two looks at an empty queue.
    static constexpr float IdleInterval = 0.1f;
    /// Where a new icon starts in the column (local units).
    static constexpr float StartHeight = 500.0f;

    /// The pooled icon template.
    engine::Ref<CarBreakablePartUI> carDestructionIconUIAsset;
    /// Copies of the icon in its pool, made on the first frame if the builder found no pool manager.
    int iconPoolSize = 12;
    /// The column the icons are placed in.
    engine::Ref<engine::Transform> carDestructionIconUIHolder;
    /// Announced parts not yet shown, oldest first.
    std::deque<engine::Ref<CarBreakablePart>> carBreakableParts;
    /// Icons taken from the pool since the last level start.
    std::vector<engine::Ref<CarBreakablePartUI>> spawnedParts;

    void OnEnable() override;
    void Start() override;

    /// Queues an announced part.
    void CarBreakable_OnPartDestroed(CarBreakablePart* part);
    /// Stops everything, puts the icons on display back in their pool, drops the queue and
    /// starts releasing again.
    void GameC_OnLevelStartLoading(int level);
    /// The level is over: the icons go back to their pool and no more are shown until the next start.
    void GameC_OnLevelEnd(bool playerWin);

private:
    // Stops the release and every icon's animation and puts the icons on display back.
    void ClearDisplay();
    engine::Routine Check();
    engine::Routine ActivateRotuine(engine::Ref<CarBreakablePartUI> carBreakablePartUI);
    bool Release(CarBreakablePart& part);
};
