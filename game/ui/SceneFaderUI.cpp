/*
 * Holds an image opaque during a level load and fades it out afterwards. Both steps share one
 * tween handle and kill the running tween first, so an old fade cannot keep changing the alpha.
 */
#include "game/ui/SceneFaderUI.h"

#include "engine/tween/UiTweens.h"
#include "game/core/GameC.h"

namespace Norvex::UI {

void SceneFaderUI::Awake() { fadeImage = GetComponent<engine::UiImage>(); }

void SceneFaderUI::Start() {
    FadeSilent();
    if (GameC* game = GameC::Instance()) {
        game->OnLevelStartLoading.Subscribe(this, &SceneFaderUI::GameC_OnLevelStartLoading);
        game->OnLevelLoaded.Subscribe(this, &SceneFaderUI::GameC_OnLevelLoaded);
    }
}

void SceneFaderUI::FadeSilent() {
    // Otherwise a fade-out of the previous level would carry on over the new load.
    fade.Kill();
    if (engine::UiImage* image = fadeImage.Get()) image->SetAlpha(1.0f);
}

void SceneFaderUI::FadeOut() {
    // With a repeated loaded event, the first fade would otherwise run on beside the new one with
    // its handle lost.
    fade.Kill();
    if (engine::UiImage* image = fadeImage.Get()) fade = engine::Tween::Fade(*image, 0.0f, fadeTime);
}

void SceneFaderUI::GameC_OnLevelStartLoading(int) { FadeSilent(); }

void SceneFaderUI::GameC_OnLevelLoaded(int) { FadeOut(); }

}  // namespace Norvex::UI
