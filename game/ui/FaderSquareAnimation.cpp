/*
 * Fills the screen with a grid of squares and fades them in batches. Awake sizes the grid through
 * LayoutFor and collects the squares in `parts`; Show and Hide run FadeRoutine, which lets the
 * subclass reorder that list and then walks it. The immediate calls set every alpha directly and
 * leave the order alone.
 */
#include "game/ui/FaderSquareAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/tween/UiTweens.h"

// Example: 1920 x 1080 with 120 and 0.5 gives 16 columns and 9 rows; 0.5 * 9 = 4.5 rounds to the
// even 4 squares per frame. A square side of zero or less gives an empty grid.
FaderSquareAnimation::Layout FaderSquareAnimation::LayoutFor(float width, float height, float partCountCoef,
                                                             float partsPerIterationCoef) {
    Layout layout;
    if (partCountCoef <= 0.0f) return layout;
    // nearbyint rounds to nearest with halves to even under the default rounding mode.
    layout.columns = static_cast<int>(std::nearbyint(width / partCountCoef));
    layout.rows = static_cast<int>(std::nearbyint(height / partCountCoef));
    // The floor of 1 matters because FadeRoutine divides by this number.
    layout.partsPerIteration =
        std::max(1, static_cast<int>(std::nearbyint(partsPerIterationCoef * static_cast<float>(layout.rows))));
    return layout;
}

void FaderSquareAnimation::Awake() {
    parts.clear();
    const Layout layout = LayoutFor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()),
                                    partCountCoef, partsPerIterationCoef);
    // Stored before the early return, so the batch size is valid even if no squares are made.
    partsPerIteration = layout.partsPerIteration;
    engine::GameObject* parent = partParrent.Get();
    engine::HorizontalLayoutGroup* rowTemplate = verticalPartTemplate.Get();
    if (!parent || !rowTemplate || horizontalPartTemplates.empty()) return;
    const std::size_t templates = horizontalPartTemplates.size();
    for (int r = 0; r < layout.rows; ++r) {
        engine::GameObject* row = engine::Instantiate(rowTemplate->GetGameObject(), &parent->GetTransform());
        // Even rows start with template 1 and odd rows with 0, so two templates give 1 0 1 0 above
        // 0 1 0 1. The modulo brings the start back to 0 when there is only one template.
        std::size_t k = (r % 2 == 0 ? 1 : 0) % templates;
        for (int c = 0; c < layout.columns; ++c) {
            // An empty template leaves its square out, but `k` still moves on, so the squares
            // after it keep their pattern.
            if (engine::UiImage* source = horizontalPartTemplates[k].Get()) {
                engine::GameObject* square = engine::Instantiate(source->GetGameObject(), &row->GetTransform());
                parts.emplace_back(square->GetComponent<engine::UiImage>());
            }
            k = (k + 1) % templates;
        }
    }
}

void FaderSquareAnimation::Show(Callback callback) {
    StopAnimation();
    StartRoutine(FadeRoutine(1.0f, std::move(callback)));
}

void FaderSquareAnimation::Hide(Callback callback) {
    StopAnimation();
    StartRoutine(FadeRoutine(0.0f, std::move(callback)));
}

engine::Routine FaderSquareAnimation::FadeRoutine(float alpha, Callback callback) {
    OrderParts();
    if (engine::CanvasGroup* caption = loadingText.Get()) Track(engine::Tween::Fade(*caption, alpha, 0.3f));
    // With 4 per frame, square 0 starts and the routine pauses; squares 1 to 4 start after the
    // pause, then 5 to 8, and so on.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (engine::UiImage* square = parts[i].Get()) Track(engine::Tween::Fade(*square, alpha, 0.1f));
        // The first square starts alone, then partsPerIteration squares start per frame.
        if (i % static_cast<std::size_t>(partsPerIteration) == 0) co_await engine::NextFrame();
    }
    // The last squares may still be fading here, each for up to 0.1 s. With an empty mosaic the
    // routine arrives without any pause.
    if (callback) callback();
}

void FaderSquareAnimation::SetAll(float alpha) {
    if (engine::CanvasGroup* caption = loadingText.Get()) caption->SetAlpha(alpha);
    for (const engine::Ref<engine::UiImage>& part : parts)
        if (engine::UiImage* square = part.Get()) square->SetAlpha(alpha);
}

void FaderSquareAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    StopAnimation();
    SetAll(1.0f);
}

void FaderSquareAnimation::HideImmediately() {
    StopAnimation();
    SetAll(0.0f);
}
