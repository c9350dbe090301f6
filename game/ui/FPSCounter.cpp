/*
 * Turns the smoothed frame time into a whole frame rate and writes it to the text on its own
 * object.
 */
#include "game/ui/FPSCounter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/GamePalette.h"
#include "game/ui/TextFormat.h"
#include "game/ui/build/UiBuilder.h"

void FPSCounter::Awake() { fpsText = GetComponent<engine::Text>(); }

void FPSCounter::Update() {
    const float frameTime = engine::Time::SmoothDeltaTime();
    // With `refresh` 0.5 the first frame only arms the timer, and the figure stays 0 until it has
    // run down.
    if (timer > 0.0f) timer -= frameTime;
    else timer = refresh;
    // Cuts the fraction off: 0.0175 s gives 57.1, shown as 57. A zero frame time keeps the old
    // figure.
    if (timer <= 0.0f && frameTime > 0.0f) averageFramerate = std::trunc(1.0f / frameTime);
    if (engine::Text* text = fpsText.Get())
        text->SetText(Norvex::UI::FormatText(DisplayFormat, {Norvex::UI::FormatNumber(averageFramerate)}));
}

FPSCounter* BuildFPSCounter(engine::Transform* parent) {
    using Norvex::UI::UiBuilder;
    engine::RectTransform* rect =
        UiBuilder::Element("FPSCounter", parent, {1.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 24.0f}, {220.0f, 56.0f});
    UiBuilder::Label(rect, "", 36.0f, Norvex::UI::Palette::Paper, engine::Alignment::MiddleRight);
    return rect->GetGameObject().AddComponent<FPSCounter>();
}
