#include "game/ui/tutorial/TutorialFill.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/FinishProgressUI.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"
#include "game/ui/tutorial/FirstLevelHints.h"
#include "game/ui/tutorial/TapTapTutorial.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/Tutorial_HoldToMove.h"

using Norvex::UI::GameSprites;
using Norvex::UI::UiBuilder;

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

}  // namespace

Norvex::UI::TutorialController* BuildFirstLevelTutorial(engine::Transform* parent) {
    engine::RectTransform* root = UiBuilder::Stretched("Tutorials", parent);
    auto* controller = root->GetGameObject().AddComponent<Norvex::UI::TutorialController>();

    engine::RectTransform* holdRoot = UiBuilder::Stretched("Tutorial_HoldToMove", root);
    auto* hold = holdRoot->GetGameObject().AddComponent<Norvex::UI::Tutorial_HoldToMove>();
    // Over the lower road, between the wheel and the power bar, where the finger goes down.
    engine::RectTransform* hand = UiBuilder::Element("Hand", holdRoot, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 560.0f}, {200.0f, 200.0f});
    HandImage(hand);
    hold->hand = hand;
    hold->moveTime = 1.2f;
    hold->pressTime = 0.25f;
    hold->interval = 0.35f;
    holdRoot->GetGameObject().SetActive(false);

    auto* gate = root->GetGameObject().AddComponent<Norvex::UI::FirstLevelHints>();
    gate->controller = controller;
    gate->hints = {hold};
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
    if (engine::GameObject* holder = screens.menu->UIHolder()) BuildFirstLevelTutorial(&holder->GetTransform());
    if (FinishProgressUI* panel = screens.menu->finishProgressUI.Get()) BuildTapTapTutorial(*panel);
}
