#pragma once
// The game without a mouse. Space or Enter (or the pad's south button) held and let go is a
// finger held and lifted, Left and Right or A and D (the pad's left stick or its d-pad) turn the
// aim while it is held; Enter or the pad's start continues on the win screen, R or the pad's back
// restarts, Escape or the east button opens and closes the settings panel (and closes the QA
// console). Tab, Up
// and Down (the pad's up and down) move a focus ring over the buttons that can be pressed now;
// while one has the focus, Space, Enter or the south button press it instead of the finger.
// While a text field or the log console takes typed keys, the keys stay out of the game.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class GameControls : public engine::Component {
public:
    /// Where a key's finger lands, as a fraction of the screen from the bottom-left: on the road,
    /// clear of every panel of a level.
    glm::vec2 fingerAnchor{0.5f, 0.45f};
    /// Pixels per second the turn keys slide the finger (what a finger dragged sideways does).
    float aimSpeed = 480.0f;
    /// The ring drawn over the focused button (hidden while none has the focus).
    engine::Ref<engine::RectTransform> focusRing;

    /// Runs before the game's own updates, so a shortcut acts in the frame of its key.
    int ExecutionOrder() const override { return -50; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    /// The buttons a player can press now, top to bottom, then left to right.
    static std::vector<engine::Button*> PressableButtons();
    /// The focused button, or nullptr.
    engine::Button* Focused() const { return focused.Get(); }

private:
    // Which keys play the finger: none, the pad only, Space and the pad, or Enter too.
    enum class Finger { None, PadOnly, Space, SpaceAndEnter };
    void ApplyFinger(Finger keys);
    bool Shortcuts();
    static bool CloseQAConsole();
    void MoveFocus(int step);

    engine::Ref<engine::Button> focused;
    Finger applied = Finger::None;
};
