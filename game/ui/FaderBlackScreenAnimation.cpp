#include "game/ui/FaderBlackScreenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"

void FaderBlackScreenAnimation::SetAlphas(float alpha) {
    if (engine::CanvasGroup* caption = loadingText.Get()) caption->SetAlpha(alpha);
    if (engine::UiImage* image = fadeImage.Get()) image->SetAlpha(alpha);
}

void FaderBlackScreenAnimation::Show(Callback callback) {
    // A fade-out still running would otherwise carry on under the new cover, take it away
    // during the next load and unblock input when it ends.
    StopAnimation();
    SetAlphas(1.0f);
    if (callback) callback();
}

void FaderBlackScreenAnimation::Hide(Callback callback) {
    StopAnimation();
    if (engine::CanvasGroup* caption = loadingText.Get()) Track(engine::Tween::Fade(*caption, 0.0f, fadeTime));
    engine::UiImage* image = fadeImage.Get();
    if (!image) {
        if (callback) callback();
        return;
    }
    Track(engine::Tween::Fade(*image, 0.0f, fadeTime)).OnComplete([callback] {
        if (callback) callback();
    });
}

void FaderBlackScreenAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    StopAnimation();
    SetAlphas(1.0f);
}

void FaderBlackScreenAnimation::HideImmediately() {
    StopAnimation();
    SetAlphas(0.0f);
}
