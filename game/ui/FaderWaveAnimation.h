#pragma once
// Horizontal bands that fill in from alternating sides, like waves washing over the screen.
// The bands are made once, on creation, from templates under a vertical layout.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/FaderAnimation.h"

class FaderWaveAnimation : public FaderAnimation {
public:
    /// Band templates, used in turn.
    std::vector<engine::Ref<engine::UiImage>> waveTemplates;
    /// Parent of the bands.
    engine::Ref<engine::VerticalLayoutGroup> waveParrent;
    /// Seconds of a fill in or out.
    float animationTime = 1.0f;
    /// How many bands (a fraction counts as one more).
    float waveCount = 0.0f;
    /// The loading caption.
    engine::Ref<engine::CanvasGroup> loadingText;

    /// The bands made on creation, top to bottom.
    std::vector<engine::Ref<engine::UiImage>> parts;

    /// Makes the bands: copies of the templates, filled horizontally from alternating sides.
    void Awake() override;
    /// Every band fills to 1; `callback` after animationTime.
    void Show(Callback callback) override;
    /// Every band empties; `callback` after animationTime.
    void Hide(Callback callback) override;
    /// Own object active; every band full, caption in.
    void ShowImmediately() override;
    /// Every band empty, caption gone.
    void HideImmediately() override;

private:
    engine::Routine FillRoutine(float target, Callback callback);
    void SetAll(float fill);
};
