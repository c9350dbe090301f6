#pragma once
// The plainest cover: a full-screen image that is there at once and fades out, with the
// loading caption fading together with it.

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/ui/FaderAnimation.h"

class FaderBlackScreenAnimation : public FaderAnimation {
public:
    /// Seconds of the fade-out.
    float fadeTime = 0.5f;
    /// The full-screen image.
    engine::Ref<engine::UiImage> fadeImage;
    /// The loading caption.
    engine::Ref<engine::CanvasGroup> loadingText;

    /// Caption and image fully in at once, then `callback` at once (before this returns).
    void Show(Callback callback) override;
    /// Caption and image fade out over fadeTime; `callback` when the image's fade ends.
    void Hide(Callback callback) override;
    /// Own object active; image and caption fully in.
    void ShowImmediately() override;
    /// Image and caption gone.
    void HideImmediately() override;

private:
    void SetAlphas(float alpha);
};
