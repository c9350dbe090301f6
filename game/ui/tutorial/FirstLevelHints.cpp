/*
 * Swaps the tutorial controller's list whenever a level starts loading: the first level gets the
 * hints, while another level has them stopped and the list emptied.
 */
#include "game/ui/tutorial/FirstLevelHints.h"

#include "game/core/GameC.h"

namespace Norvex::UI {

void FirstLevelHints::Start() {
    if (GameC* game = GameC::Instance())
        untilDestroyed.Connect(game->OnLevelStartLoading, this, &FirstLevelHints::OnLevelStartLoading);
}

void FirstLevelHints::OnLevelStartLoading(int level) {
    TutorialController* list = controller.Get();
    if (!list) return;
    if (level == firstLevel) {
        list->tutorialItems = hints;
        return;
    }
    // Stops the hints from this object's own list, so it works whatever the controller's list
    // holds.
    for (const engine::Ref<TutorialItem>& item : hints)
        if (TutorialItem* hint = item.Get()) hint->Stop();
    list->tutorialItems.clear();
}

}  // namespace Norvex::UI
