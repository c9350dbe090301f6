#pragma once
// Gives the tutorial controller its hints on the first level only: a player who has finished
// it knows the controls, so later levels play without a hand over the road. It runs before the
// controller, so the controller already sees the right list when the level starts loading.

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class FirstLevelHints : public engine::Component {
public:
    engine::Ref<TutorialController> controller;
    /// The hints of the first level, in the order they are shown.
    std::vector<engine::Ref<TutorialItem>> hints;
    /// The saved level number that counts as the first.
    int firstLevel = 1;

    /// Ahead of the controller, so its list is set before the controller reacts.
    int ExecutionOrder() const override { return -1; }
    void Start() override;

    /// The first level gets the hints; any other level an empty list, with the hints stopped.
    void OnLevelStartLoading(int level);

private:
    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
};

}  // namespace Norvex::UI
