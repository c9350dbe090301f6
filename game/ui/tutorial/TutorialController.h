#pragma once
// Walks the player through a list of hints during a level: the first plays when the level
// starts loading, each touch stops the current one and plays the next, each release stops
// the current one. Past the end of the list nothing more is shown; the next level load
// starts again from the first.

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class TutorialController : public engine::Component {
public:
    /// The hints, in the order they are shown.
    std::vector<engine::Ref<TutorialItem>> tutorialItems;
    /// Index of the current hint.
    int currentTutorialNumber = 0;
    /// Kept for the scene data; nothing reads it.
    int tapCount = 0;

    /// Listens to the level loading and to the touch input.
    void Start() override;

    /// Back to the first hint: every hint stopped, then the first played.
    void OnLevelStartLoading(int level);
    /// Plays the current hint, if there is one.
    void ShowTutorial();
    /// Stops the current hint, if there is one.
    void HideTutorial();
    /// Stops the current hint and plays the next.
    void ShowNextTutorial();

private:
    int Count() const { return static_cast<int>(tutorialItems.size()); }
    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
};

}  // namespace Norvex::UI
