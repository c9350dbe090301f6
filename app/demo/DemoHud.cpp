/*
 * Builds the demo's power bar and launch button and ties the button to the wheel and the sparks
 * made elsewhere. A click reaches a component on the button, which restarts the wheel's roll from
 * its stored rest position and sets off the other effects. The bar and the caption have to exist
 * before that component, since it takes references to them.
 */
#include "DemoHud.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogConsole.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace demo {

namespace {

using engine::RectTransform;

// Starts the launch on each click: the wheel rolls out and back, the bar fills, the lens
// flashes, a haptic pulse plays and sparks fly.
class Launcher : public engine::Component {
public:
    // Remembers the wheel's z now, while it is at rest. Read at click time, it could be a point
    // halfway through an earlier launch.
    Launcher(engine::Transform& wheel, engine::ParticleSystem& sparks, engine::UiImage& bar, engine::Text& label)
        : wheel(&wheel), sparks(&sparks), bar(&bar), label(&label), restZ(wheel.Position().z) {}

    void Launch() {
        // Wheel and bar are required; without sparks or label, just their own step is skipped.
        if (!wheel || !bar) return;
        ++launches;
        // A click during a roll must drop the running tween and put the wheel back first, or two
        // tweens would move the same z and the new roll would start from wherever the wheel was.
        engine::Tween::KillTweensOf(wheel->GetGameObject());
        wheel->SetPosition({wheel->Position().x, wheel->Position().y, restZ});
        // Two yoyo loops are one trip out and one back, so the wheel ends at restZ. From a rest z
        // of -2 it rolls to 12 and returns.
        engine::Tween::MoveZ(*wheel, restZ + 14.0f, 1.2f).SetEase(engine::Ease::InOutCubic).SetLoops(2, engine::LoopType::Yoyo);
        // Starting from 0 empties the bar on each launch, whatever it showed before.
        engine::Tween::FillAmount(*bar, 1.0f, 1.2f).From(0.0f).SetEase(engine::Ease::OutCubic);
        // Rises from 0 to 0.6 and falls back, so the effect is off again at the end. The tween has
        // no object of its own to animate, so this component is named as its target.
        engine::Tween::To([] { return engine::PostProcessing::ChromaticAberration(); },
                          [](float v) { engine::PostProcessing::SetChromaticAberration(v); }, 0.6f, 0.2f)
            .From(0.0f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetTarget(*this);
        if (sparks) sparks->Emit(40);
        engine::Haptics::Medium();
        if (label) label->SetText("LAUNCH x" + std::to_string(launches));
        engine::LogConsole::AddEntry("Demo", "launch " + std::to_string(launches), "Input", engine::LogColor::Green);
    }

private:
    engine::Ref<engine::Transform> wheel;
    engine::Ref<engine::ParticleSystem> sparks;
    engine::Ref<engine::UiImage> bar;
    engine::Ref<engine::Text> label;
    float restZ;
    int launches = 0;
};

// Makes a coloured rectangle of a fixed size. The anchor is also used as the pivot, so position is
// measured from the matching edge: with anchor (0.5, 1) and y -70, the panel's top edge lies 70
// units below the parent's top.
RectTransform* Panel(const char* name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     engine::Color color) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    rect->GetGameObject().AddComponent<engine::UiImage>()->SetColor(color);
    return rect;
}

}  // namespace

void BuildHud(engine::Transform& wheel, engine::ParticleSystem& sparks) {
    engine::Canvas* canvas = engine::Canvas::Create("Demo UI");
    canvas->SetMatchWidthOrHeight(0.5f);
    engine::Transform& root = canvas->GetTransform();

    RectTransform* frame = Panel("Power bar", root, {0.5f, 1.0f}, {0.0f, -70.0f}, {560.0f, 44.0f}, {0.08f, 0.09f, 0.12f, 0.7f});
    RectTransform* fill = RectTransform::Create("Fill", frame);
    fill->FillParent();
    // On a stretched rectangle a negative size delta shrinks it against its parent: 560 by 44
    // becomes 550 by 34, which leaves a rim of the panel visible.
    fill->SetSizeDelta({-10.0f, -10.0f});
    auto* bar = fill->GetGameObject().AddComponent<engine::UiImage>();
    bar->SetColor(engine::ColorFromBytes(255, 196, 40));
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::OriginHorizontal::Left);
    // Shown until the first launch.
    bar->SetFillAmount(0.35f);

    RectTransform* button = Panel("Launch button", root, {0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 120.0f},
                                  engine::ColorFromBytes(235, 88, 52));
    button->GetGameObject().AddComponent<engine::Button>();
    RectTransform* caption = RectTransform::Create("Caption", button);
    caption->FillParent();
    auto* text = caption->GetGameObject().AddComponent<engine::Text>();
    text->SetText("LAUNCH");
    text->SetFontSize(54.0f);
    text->SetBold(true);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    // The caption covers the whole button, so it must not catch the pointer in the button's place.
    text->SetRaycastTarget(false);

    auto* launcher = button->GetGameObject().AddComponent<Launcher>(wheel, sparks, *bar, *text);
    // Relies on the Button added above; GetComponent's result is used without a check.
    button->GetGameObject().GetComponent<engine::Button>()->onClick.Subscribe(launcher, &Launcher::Launch);
}

}  // namespace demo
