#include "game/ui/GameControls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputPump.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/LevelUI.h"
#include "game/ui/LoseUI.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/WinUI.h"
#include "game/ui/qa/QAConsole.h"

using engine::Input;
using engine::Key;
using engine::PadButton;

namespace {

// Corners 0 and 2 are opposite, so their average is the middle wherever the pivot sits.
glm::vec2 Centre(const engine::Button& button) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&button.GetTransform());
    if (!rect) return glm::vec2(button.GetTransform().Position());
    const auto corners = rect->WorldCorners();
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

// A button the player can see and reach: running, interactable, not faded out, and the first
// thing a press on its centre finds (nothing drawn over it).
bool Pressable(engine::Button& button) {
    if (!button.IsActiveAndEnabled() || !button.IsInteractable()) return false;
    if (engine::CanvasGroup::StateAt(button.GetTransform()).alpha <= 0.05f) return false;
    const auto& hits = engine::EventSystem::Current().RaycastAllKept(Centre(button));
    if (hits.empty()) return false;
    // The top hit may be a child such as a label, so the walk climbs its parents; an unrelated
    // cover never leads to the button.
    for (engine::Transform* t = &hits.front().gameObject->GetTransform(); t; t = t->Parent())
        if (&t->GetGameObject() == &button.GetGameObject()) return true;
    return false;
}

// Looser than Pressable: it accepts an empty reference and skips the raycast, so a button with
// something drawn over it still counts.
bool Shown(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b && b->IsActiveAndEnabled() && b->IsInteractable() &&
           engine::CanvasGroup::StateAt(b->GetTransform()).alpha > 0.05f;
}

}  // namespace

std::vector<engine::Button*> GameControls::PressableButtons() {
    std::vector<engine::Button*> out;
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
        if (Pressable(*b)) out.push_back(b);
    std::sort(out.begin(), out.end(), [](engine::Button* a, engine::Button* b) {
        const glm::vec2 pa = Centre(*a), pb = Centre(*b);
        if (std::abs(pa.y - pb.y) > 8.0f) return pa.y > pb.y;  // screen y counts up: higher first
        return pa.x < pb.x;
    });
    return out;
}

void GameControls::OnEnable() {
    // Resetting this makes the next call see a change, so the finger is sent whatever was recorded
    // before.
    applied = Finger::None;
    ApplyFinger(Finger::SpaceAndEnter);
}

void GameControls::OnDisable() { ApplyFinger(Finger::None); }

// PadOnly gives the pad, Space adds the Space bar and the turn keys, SpaceAndEnter adds Enter.
// None sends a finger with no inputs filled in.
void GameControls::ApplyFinger(Finger keys) {
    // Set again only when it changes: a frame of play allocates nothing here.
    if (keys == applied) return;
    applied = keys;
    engine::StandInFinger finger;
    if (keys != Finger::None) {
        finger.pressButtons = {PadButton::South};
        finger.leftButtons = {PadButton::DPadLeft};
        finger.rightButtons = {PadButton::DPadRight};
        finger.turnAxis = engine::PadAxis::LeftX;
        finger.anchor = fingerAnchor;
        finger.speed = aimSpeed;
    }
    if (keys == Finger::Space || keys == Finger::SpaceAndEnter) {
        finger.pressKeys = {Key::Space};
        if (keys == Finger::SpaceAndEnter) finger.pressKeys.push_back(Key::Enter);
        finger.leftKeys = {Key::Left, Key::A};
        finger.rightKeys = {Key::Right, Key::D};
    }
    engine::InputPump::Current().SetStandInFinger(std::move(finger));
}

bool GameControls::Shortcuts() {
    MenuUI* menu = MenuUI::Instance();
    if (!menu) return false;
    const bool alt = Input::KeyHeld(Key::LeftAlt) || Input::KeyHeld(Key::RightAlt);
    if ((Input::KeyDown(Key::Enter) && !alt) || Input::PadDown(PadButton::Start)) {
        Norvex::UI::WinUI* win = menu->winUI.Get();
        if (win && Shown(win->continueButton)) return win->continueButton->Activate();
    }
    if (Input::KeyDown(Key::R) || Input::PadDown(PadButton::Back)) {
        // The lose screen comes first, so when both restart buttons are shown one press activates
        // one of them.
        Norvex::UI::LoseUI* lose = menu->loseUI.Get();
        if (lose && Shown(lose->restartButton)) return lose->restartButton->Activate();
        Norvex::UI::LevelUI* level = menu->levelUI.Get();
        if (level && Shown(level->restartButton)) return level->restartButton->Activate();
    }
    if (Input::KeyDown(Key::Escape) || Input::PadDown(PadButton::East)) {
        // An open console takes the key first, so that press leaves the settings panel as it was.
        if (CloseQAConsole()) return true;
        if (Norvex::UI::SettingsUI* settings = menu->settingsUI.Get()) {
            settings->OnClickOnSettings();
            return true;
        }
    }
    return false;
}

bool GameControls::CloseQAConsole() {
    for (QAConsole* console : engine::FindObjectsOfType<QAConsole>()) {
        if (console->isOpen) {
            console->OpenCloseConsole();
            return true;
        }
    }
    return false;
}

void GameControls::MoveFocus(int step) {
    const std::vector<engine::Button*> buttons = PressableButtons();
    if (buttons.empty()) {
        focused = nullptr;
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), focused.Get());
    // A focus missing from the list starts just outside it: -1 stepping forward lands on the first
    // button, 0 stepping back on the last.
    std::ptrdiff_t index = at == buttons.end() ? (step > 0 ? -1 : 0) : at - buttons.begin();
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    // C++ % keeps the sign, so count is added back: with 5 buttons, index 0 and step -1 give -1,
    // then 4.
    index = ((index + step) % count + count) % count;
    focused = buttons[static_cast<std::size_t>(index)];
}

void GameControls::Update() {
    // A focus on a button that went away, or a pointer used again, ends the keyboard's focus.
    if (focused && (!Pressable(*focused.Get()) || (Input::PointerDown() && !Input::PointerFromKeys()))) focused = nullptr;
    if (Input::Typing()) {
        // Escape still closes the QA console, whose level field takes the keys while it is open.
        if (Input::KeyDown(Key::Escape)) CloseQAConsole();
        focused = nullptr;
        // Returning after this keeps a typed R or Tab from acting as a shortcut, while the pad can
        // still play the finger.
        ApplyFinger(Finger::PadOnly);
        return;
    }

    const bool shift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
    if (Input::KeyDown(Key::Tab)) MoveFocus(shift ? -1 : 1);
    if (Input::KeyDown(Key::Down) || Input::PadDown(PadButton::DPadDown)) MoveFocus(1);
    if (Input::KeyDown(Key::Up) || Input::PadDown(PadButton::DPadUp)) MoveFocus(-1);

    // Without dropping the focus, the Enter that continues from the win screen would also press
    // the focused button just below.
    if (Shortcuts()) focused = nullptr;

    if (engine::Button* b = focused.Get()) {
        if (Input::KeyDown(Key::Space) || Input::KeyDown(Key::Enter) || Input::PadDown(PadButton::South)) b->Activate();
    }
    // The finger stands aside while a button has the focus, and Enter is the win screen's.
    MenuUI* menu = MenuUI::Instance();
    const bool winShown = menu && menu->winUI && Shown(menu->winUI->continueButton);
    // None silences the turn keys and the pad too, so a focused button does not share its press
    // with the finger.
    ApplyFinger(focused ? Finger::None : winShown ? Finger::Space : Finger::SpaceAndEnter);
}

void GameControls::LateUpdate() {
    engine::RectTransform* ring = focusRing.Get();
    if (!ring) return;
    engine::Button* b = focused.Get();
    ring->GetGameObject().SetActive(b != nullptr);
    if (!b) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&b->GetTransform());
    if (!rect) return;
    const auto corners = rect->WorldCorners();
    // The ring's canvas counts in its own units; the corners are screen pixels.
    const engine::Canvas* canvas = ring->GetGameObject().GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // A 300 x 120 pixel button at canvas scale 1.5 is 200 x 80 units, giving the ring a size delta
    // of 220 x 100. A scale of zero or less counts as 1, which avoids dividing by zero.
    const glm::vec2 size = glm::vec2(corners[2] - corners[0]) / (scale > 0.0f ? scale : 1.0f);
    ring->SetPosition(glm::vec3(Centre(*b), 0.0f));
    ring->SetSizeDelta(size + glm::vec2(20.0f));
}
