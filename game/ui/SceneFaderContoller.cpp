/*
 * Ties a cover animation to level loading: one game event starts the cover, the cover's finish
 * callback requests the load, and the loaded event starts the uncovering. Presses are blocked as
 * soon as covering begins and are let through again only when uncovering has ended.
 */
#include "game/ui/SceneFaderContoller.h"

#include "engine/core/GameObject.h"
#include "game/core/GameC.h"

void SceneFaderContoller::Awake() {
    fader = GetGameObject().GetComponentInChildren<ISceneFaderAnimation>(true);
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void SceneFaderContoller::Start() {
    // Unlike Show, this requests no load; it only covers the screen until the first OnLevelLoaded.
    ShowImmediately();
    if (GameC* game = GameC::Instance()) {
        game->OnShowFadeUI.Subscribe(this, &SceneFaderContoller::GameC_OnLevelStartLoading);
        game->OnLevelLoaded.Subscribe(this, &SceneFaderContoller::GameC_OnLevelLoaded);
    }
}

void SceneFaderContoller::GameC_OnLevelStartLoading() { Show(); }

void SceneFaderContoller::GameC_OnLevelLoaded(int) { Hide(); }

void SceneFaderContoller::Show() {
    if (!Ready()) return;
    fader->Show([] {
        if (GameC* game = GameC::Instance()) game->InvokeOnStartLevelLoading();
    });
    SetInputBlock(true);
}

void SceneFaderContoller::Hide() {
    if (!Ready()) return;
    // The callback runs later, so it holds a Ref that it can test, not a raw this that might no
    // longer be valid by then.
    engine::Ref<SceneFaderContoller> self(this);
    fader->Hide([self] {
        if (self) self->SetInputBlock(false);
    });
}

void SceneFaderContoller::ShowImmediately() {
    if (!Ready()) return;
    fader->ShowImmediately();
    SetInputBlock(true);
}

void SceneFaderContoller::HideImmediately() {
    if (!Ready()) return;
    fader->HideImmediately();
    SetInputBlock(false);
}

bool SceneFaderContoller::IsInputBlocked() const { return canvasGroup && canvasGroup->BlocksRaycasts(); }

void SceneFaderContoller::SetInputBlock(bool blocked) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(blocked);
}
