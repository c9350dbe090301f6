#pragma once
// A pressable UI control: raises onClick when pressed and released over it while it is
// interactable (its own flag and every canvas group above it), and tints its target graphic
// while pressed or disabled.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RunEvent.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// How a button shows its state.
enum class ButtonTransition { None, ColorTint };

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) = default;

    /// Raised on a click while the button is interactable.
    Event<> onClick;
    /// Raised on the click of any button, before its own onClick.
    static inline RunEvent<> OnAnyClick;

    /// The button's own switch; off refuses clicks and shows the disabled tint.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Own switch on, and every enabled canvas group above interactable.
    bool IsInteractable() const;
    /// Clicks the button without a pointer (keyboard or pad focus), when it is running and
    /// interactable; true when it clicked.
    bool Activate();
    /// True between a press on the button and its release.
    bool IsPressed() const { return pressed; }

    /// The graphic that shows the tint; the Graphic on the button's object when unset.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic = graphic; }
    /// Tint mode.
    ButtonTransition Transition() const { return transition; }
    void SetTransition(ButtonTransition value) { transition = value; }
    /// Tint while idle.
    engine::Color NormalColor() const { return normalColor; }
    void SetNormalColor(const engine::Color& value) { normalColor = value; }
    /// Tint while pressed.
    engine::Color PressedColor() const { return pressedColor; }
    void SetPressedColor(const engine::Color& value) { pressedColor = value; }
    /// Tint while not interactable.
    engine::Color DisabledColor() const { return disabledColor; }
    void SetDisabledColor(const engine::Color& value) { disabledColor = value; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    void OnEnable() override;
    void OnDisable() override;
    /// Follows changes of the canvas groups above, which do not tell the button.
    void LateUpdate() override;

private:
    void RefreshTint();

    bool interactable = true;
    bool pressed = false;
    Ref<Graphic> targetGraphic;
    ButtonTransition transition = ButtonTransition::ColorTint;
    engine::Color normalColor = Colors::White;
    engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
