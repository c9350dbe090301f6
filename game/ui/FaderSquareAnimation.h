#pragma once
// A mosaic of squares that fade in and out one batch per frame. The mosaic is made once, on
// creation, for the screen size of that moment: rows of square copies, alternating templates
// like a checkerboard. What differs between the square covers is the order of the squares.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiImage.h"
#include "game/ui/FaderAnimation.h"

class FaderSquareAnimation : public FaderAnimation {
public:
    /// Square templates, used in turn along a row.
    std::vector<engine::Ref<engine::UiImage>> horizontalPartTemplates;
    /// Row template: every row is a copy of it.
    engine::Ref<engine::HorizontalLayoutGroup> verticalPartTemplate;
    /// Parent of the rows.
    engine::Ref<engine::GameObject> partParrent;
    /// Squares started per frame, as a share of the row count.
    float partsPerIterationCoef = 0.5f;
    /// Side of a square in screen pixels.
    float partCountCoef = 120.0f;
    /// The loading caption.
    engine::Ref<engine::CanvasGroup> loadingText;

    /// The squares, in the order of the last fade.
    std::vector<engine::Ref<engine::UiImage>> parts;
    /// Squares started per frame after the first one (at least 1).
    int partsPerIteration = 1;

    /// Makes the mosaic.
    void Awake() override;
    /// Squares fade in; `callback` once the last one has started.
    void Show(Callback callback) override;
    /// Squares fade out; `callback` once the last one has started.
    void Hide(Callback callback) override;
    /// Own object active; caption and every square in.
    void ShowImmediately() override;
    /// Caption and every square gone.
    void HideImmediately() override;

    /// Columns and rows of the mosaic for a screen of `width` x `height` pixels, and the
    /// squares per frame: each rounded to the nearest whole number, halves to even.
    struct Layout {
        int columns = 0;
        int rows = 0;
        int partsPerIteration = 1;
    };
    /// The mosaic for a screen size (partsPerIteration kept at least 1).
    static Layout LayoutFor(float width, float height, float partCountCoef, float partsPerIterationCoef);

protected:
    /// Puts `parts` into the order in which the squares will appear.
    virtual void OrderParts() = 0;

private:
    engine::Routine FadeRoutine(float alpha, Callback callback);
    void SetAll(float alpha);
};
