#include "game/ui/tutorial/TutorialFill.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/ui/FinishProgressUI.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"
#include "game/ui/tutorial/TapTapTutorial.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialGroup.h"
#include "game/ui/tutorial/Tutorial_DragToMove.h"
#include "game/ui/tutorial/Tutorial_HoldToMove.h"
#include "game/ui/tutorial/Tutorial_Swipe.h"
#include "game/ui/tutorial/Tutorial_TapToPlay.h"
#include "game/ui/tutorial/Tutorial_TypeText.h"
#include "game/ui/PullPowerProgressUI.h"

using Norvex::UI::GameSprites;
using Norvex::UI::UiBuilder;
namespace Palette = Norvex::UI::Palette;

namespace {

// Where the sprite's fingertip lies, as a pivot (y up), so the hand presses at its position.
constexpr glm::vec2 Fingertip{0.4f, 0.95f};

engine::UiImage* HandImage(engine::RectTransform* rect) {
    engine::UiImage* image = UiBuilder::Image(rect, GameSprites::Hand(), engine::Colors::White);
    image->SetPreserveAspect(true);
    // The hand lies over the input surface: presses must go through it to the game.
    image->SetRaycastTarget(false);
    return image;
}

// Where the finger goes down: over the lower road, between the wheel and the power bar's foot.
constexpr glm::vec2 PressPoint{360.0f, 560.0f};
// Where the captions sit, over the road just above the hand (and below the rating prompt's card).
constexpr glm::vec2 CaptionPoint{330.0f, 690.0f};

// A caption that types itself, outlined so it reads over sky and road alike.
Norvex::UI::Tutorial_TypeText* Caption(engine::RectTransform* parent, const char* name, const char* text) {
    engine::RectTransform* rect = UiBuilder::Element(name, parent, {0.0f, 0.0f}, {0.5f, 0.5f}, CaptionPoint, {560.0f, 90.0f});
    engine::Text* label = UiBuilder::Label(rect, text, 48.0f, Palette::Paper);
    label->SetWrap(false);
    label->SetRaycastTarget(false);
    auto* outline = rect->GetGameObject().AddComponent<engine::Outline>();
    outline->SetWidth(3.0f);
    outline->SetColor(Palette::Ink);
    auto* type = rect->GetGameObject().AddComponent<Norvex::UI::Tutorial_TypeText>();
    type->text = label;
    type->time = 0.045f;
    type->timeType = Norvex::UI::Tutorial_TypeText::TimeType::TimeForEachChar;
    rect->GetGameObject().SetActive(false);
    return type;
}

// A step of the tutorial: an empty full-screen object whose members play together.
Norvex::UI::TutorialGroup* Step(engine::RectTransform* root, const char* name) {
    engine::RectTransform* rect = UiBuilder::Stretched(name, root);
    auto* step = rect->GetGameObject().AddComponent<Norvex::UI::TutorialGroup>();
    rect->GetGameObject().SetActive(false);
    return step;
}

// Before the first touch: a hand presses the road, a circle flashes under its fingertip.
Norvex::UI::TutorialGroup* HoldStep(engine::RectTransform* root) {
    Norvex::UI::TutorialGroup* step = Step(root, "Tutorial_Hold");
    engine::RectTransform* holder = &dynamic_cast<engine::RectTransform&>(step->GetTransform());

    engine::RectTransform* pressRoot = UiBuilder::Stretched("Tutorial_TapToPlay", holder);
    auto* press = pressRoot->GetGameObject().AddComponent<Norvex::UI::Tutorial_TapToPlay>();
    engine::RectTransform* circle = UiBuilder::Element("Circle", pressRoot, {0.0f, 0.0f}, {0.5f, 0.5f}, PressPoint, {110.0f, 110.0f});
    press->circle = UiBuilder::Image(circle, GameSprites::Disc(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    press->circle->SetRaycastTarget(false);
    engine::RectTransform* hand = UiBuilder::Element("Hand", pressRoot, {0.0f, 0.0f}, Fingertip, PressPoint, {200.0f, 200.0f});
    HandImage(hand);
    press->hand = hand;
    press->moveTime = 0.45f;
    press->interval = 0.5f;
    pressRoot->GetGameObject().SetActive(false);

    step->members = {press, Caption(holder, "Tutorial_TypeText", "HOLD TO PULL")};
    return step;
}

// While the finger holds: the hand stays pressed (its slide turned upright and kept short, so
// it never shows a sideways drag) and lifts at the end of each cycle, a ring rises off its
// fingertip and fades, the caption says when, and a marker circles the top of the power bar.
Norvex::UI::TutorialGroup* ReleaseStep(engine::RectTransform* root, PullPowerProgressUI* bar) {
    Norvex::UI::TutorialGroup* step = Step(root, "Tutorial_Release");
    engine::RectTransform* holder = &dynamic_cast<engine::RectTransform&>(step->GetTransform());
    const glm::quat upright = engine::Transform::FromEuler({0.0f, 0.0f, 90.0f});
    const glm::quat back = engine::Transform::FromEuler({0.0f, 0.0f, -90.0f});

    engine::RectTransform* heldRoot = UiBuilder::Stretched("Tutorial_HoldToMove", holder);
    auto* held = heldRoot->GetGameObject().AddComponent<Norvex::UI::Tutorial_HoldToMove>();
    // The pivot slides along the hand's own x, 24 units wide and turned upright: a bob of the held finger.
    engine::RectTransform* slide = UiBuilder::Element("Hand", heldRoot, {0.0f, 0.0f}, {0.5f, 0.5f}, PressPoint, {24.0f, 24.0f});
    slide->SetLocalRotation(upright);
    engine::RectTransform* picture = UiBuilder::Element("Picture", slide, {0.5f, 0.5f}, Fingertip, {}, {200.0f, 200.0f});
    picture->SetLocalRotation(back);
    HandImage(picture);
    held->hand = slide;
    held->pressTime = 0.2f;
    held->moveTime = 0.7f;
    held->interval = 0.4f;
    heldRoot->GetGameObject().SetActive(false);

    engine::RectTransform* liftRoot = UiBuilder::Stretched("Tutorial_Swipe", holder);
    auto* lift = liftRoot->GetGameObject().AddComponent<Norvex::UI::Tutorial_Swipe>();
    // Turned upright, the ring's slide runs up off the fingertip (and back down to it).
    engine::RectTransform* ring = UiBuilder::Element("Ring", liftRoot, {0.0f, 0.0f}, {0.5f, 0.5f},
                                                     PressPoint + glm::vec2(0.0f, 40.0f), {160.0f, 64.0f});
    ring->SetLocalRotation(upright);
    lift->hand = UiBuilder::Image(ring, GameSprites::Disc(), engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
    lift->hand->SetPreserveAspect(true);
    lift->hand->SetRaycastTarget(false);
    lift->moveTime = 1.2f;
    liftRoot->GetGameObject().SetActive(false);

    step->members = {held, lift, Caption(holder, "Tutorial_TypeText", "LET GO AT THE TOP!")};

    engine::RectTransform* tip = bar ? bar->maxPowerTipRectTransfrom.Get() : nullptr;
    if (!tip && bar && bar->maxPowerTipImage)
        tip = dynamic_cast<engine::RectTransform*>(&bar->maxPowerTipImage->GetTransform());
    if (tip) {
        // On the bar's top marker, so it follows the marker as the Power upgrade moves it.
        engine::RectTransform* orbitRoot = UiBuilder::Element("Tutorial_DragToMove", tip, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0.0f, 0.0f});
        auto* orbit = orbitRoot->GetGameObject().AddComponent<Norvex::UI::Tutorial_DragToMove>();
        engine::RectTransform* marker = UiBuilder::Element("Marker", orbitRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {28.0f, 28.0f});
        UiBuilder::Image(marker, GameSprites::Disc(), Palette::Gold)->SetRaycastTarget(false);
        orbit->hand = marker;
        orbit->leftInfinityCenter = UiBuilder::Element("Left", orbitRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {-32.0f, 0.0f}, {0.0f, 0.0f});
        orbit->rightInfinityCenter = UiBuilder::Element("Right", orbitRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {32.0f, 0.0f}, {0.0f, 0.0f});
        orbit->moveTime = 1.1f;
        orbitRoot->GetGameObject().SetActive(false);
        step->members.emplace_back(orbit);
    }
    return step;
}

}  // namespace

Norvex::UI::TutorialController* BuildLevelTutorial(engine::Transform* parent, PullPowerProgressUI* bar) {
    engine::RectTransform* root = UiBuilder::Stretched("Tutorials", parent);
    auto* controller = root->GetGameObject().AddComponent<Norvex::UI::TutorialController>();
    controller->tutorialItems = {HoldStep(root), ReleaseStep(root, bar)};
    return controller;
}

Norvex::UI::TapTapTutorial* BuildTapTapTutorial(FinishProgressUI& panel) {
    engine::GameObject* content = panel.content.Get();
    if (!content) return nullptr;
    engine::RectTransform* root = UiBuilder::Stretched("TapTapTutorial", &content->GetTransform());
    auto* tutorial = root->GetGameObject().AddComponent<Norvex::UI::TapTapTutorial>();

    // The fingertip presses the middle of the bar; the circle flashes where it touches.
    engine::RectTransform* circle = UiBuilder::Element("Circle", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -6.0f}, {96.0f, 96.0f});
    tutorial->circle = UiBuilder::Image(circle, GameSprites::Disc(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    tutorial->circle->SetRaycastTarget(false);
    engine::RectTransform* hand = UiBuilder::Element("Hand", root, {0.5f, 0.5f}, Fingertip, {0.0f, -6.0f}, {150.0f, 150.0f});
    HandImage(hand);
    tutorial->hand = &hand->GetGameObject();
    if (engine::RectTransform* words = panel.tapHint.Get()) tutorial->tapText = words->GetGameObject().GetComponent<engine::Text>();

    root->GetGameObject().SetActive(false);
    panel.tutorial = tutorial;
    return tutorial;
}

void FillTutorials(const MainSceneScreens& screens, const MainSceneSettings&) {
    if (!screens.menu) return;
    if (engine::GameObject* holder = screens.menu->UIHolder())
        BuildLevelTutorial(&holder->GetTransform(), screens.menu->pullPowerProgressUI.Get());
    if (FinishProgressUI* panel = screens.menu->finishProgressUI.Get()) BuildTapTapTutorial(*panel);
}
