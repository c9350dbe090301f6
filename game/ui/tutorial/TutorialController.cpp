/*
 * Keeps one index into the list of hints and moves it on input: a level load rewinds it, a touch
 * advances it, and a release stops the hint it points at without moving it. ShowTutorial and
 * HideTutorial skip an index past the end and empty references.
 */
#include "game/ui/tutorial/TutorialController.h"

#include "game/core/GameC.h"
#include "game/core/InputSystem.h"

namespace Norvex::UI {

void TutorialController::Start() {
    if (GameC* game = GameC::Instance()) untilDestroyed.Connect(game->OnLevelStartLoading, this, &TutorialController::OnLevelStartLoading);
    if (InputSystem* input = InputSystem::Instance()) {
        untilDestroyed.Connect(input->OnTouch, this, &TutorialController::ShowNextTutorial);
        untilDestroyed.Connect(input->OnRelease, this, &TutorialController::HideTutorial);
    }
}

void TutorialController::OnLevelStartLoading(int) {
    currentTutorialNumber = 0;
    for (const engine::Ref<TutorialItem>& item : tutorialItems)
        if (TutorialItem* hint = item.Get()) hint->Stop();
    ShowTutorial();
}

void TutorialController::ShowTutorial() {
    if (currentTutorialNumber < Count())
        if (TutorialItem* hint = tutorialItems[currentTutorialNumber].Get()) hint->Play();
}

void TutorialController::HideTutorial() {
    if (!tutorialItems.empty() && currentTutorialNumber < Count())
        if (TutorialItem* hint = tutorialItems[currentTutorialNumber].Get()) hint->Stop();
}

void TutorialController::ShowNextTutorial() {
    HideTutorial();
    // The index may run past the end: with two hints, the second touch makes it 2 and nothing
    // plays until the next load resets it.
    ++currentTutorialNumber;
    ShowTutorial();
}

}  // namespace Norvex::UI
