/*
 * Builds the two floating texts, praise and pop-up, each as a stretched holder with the controller
 * and a child label with an ink outline. The labels start with empty text, and the controllers get
 * references to them.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "game/ui/GamePalette.h"
#include "game/ui/build/ScreenBuilders.h"
#include "game/ui/build/UiBuilder.h"

namespace Norvex::UI {

PerfectTextController* BuildPraise(engine::Transform* parent) {
    engine::RectTransform* holder = UiBuilder::Stretched("PerfectTextController", parent);
    auto* praise = holder->GetGameObject().AddComponent<PerfectTextController>();
    praise->perfectTextContent = {"PERFECT!", "AWESOME!", "INSANE!"};
    praise->normalTextContent = {"GOOD", "NICE", "COOL"};
    praise->jumpScale = 1.35f;
    praise->leftZRotate = {6.0f, 12.0f};
    // The mirror of the left range, again with the lower bound first: 6 to 12 becomes -12 to -6.
    praise->rightZRotate = {-12.0f, -6.0f};
    engine::RectTransform* label = UiBuilder::Centred("PerfectText", holder, {0.0f, 300.0f}, {680.0f, 150.0f});
    // At its jump (x1.35) and tilt the widest word ("AWESOME!") still fits a 720-wide screen.
    praise->perfectText = UiBuilder::Label(label, "", 80.0f, Palette::Gold);
    auto* outline = label->GetGameObject().AddComponent<engine::Outline>();
    outline->SetWidth(4.0f);
    outline->SetColor(Palette::Ink);
    // Only the label is switched off; the controller sits on the holder and stays active.
    label->GetGameObject().SetActive(false);
    return praise;
}

PopUpTextController* BuildPopUp(engine::Transform* parent) {
    engine::RectTransform* holder = UiBuilder::Stretched("PopUpTextController", parent);
    // Unlike the praise label, this one is left active, with nothing to show while its text is
    // empty.
    engine::RectTransform* label = UiBuilder::Centred("PopUpText", holder, {0.0f, 0.0f}, {640.0f, 80.0f});
    engine::Text* text = UiBuilder::Label(label, "", 44.0f, Palette::Paper);
    auto* outline = label->GetGameObject().AddComponent<engine::Outline>();
    outline->SetWidth(3.0f);
    outline->SetColor(Palette::Ink);
    auto* popUp = holder->GetGameObject().AddComponent<PopUpTextController>();
    popUp->popUpText = text;
    popUp->moveOffset = {0.0f, 120.0f, 0.0f};
    return popUp;
}

}  // namespace Norvex::UI
