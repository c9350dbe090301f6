/*
 * Gates pointer and focus clicks on the button's own switch and the canvas groups above it, and
 * keeps the target graphic's tint in step. Input handlers change the pressed flag, and RefreshTint
 * derives the colour from the current state, so it can be called at any time.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::SetInteractable(bool value) {
    interactable = value;
    // Dropping the press here keeps the pressed tint from returning if the button is switched on
    // again before the release.
    if (!value) pressed = false;
    RefreshTint();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::StateAt(GetTransform()).interactable; }

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    pressed = true;
    RefreshTint();
}

// Has no interactable check, so a press still ends after a canvas group above was switched off.
void Button::OnPointerUp(const PointerEventData&) {
    pressed = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnAnyClick.Raise();
    onClick.Raise();
}

bool Button::Activate() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Raise();
    return true;
}

void Button::OnEnable() { RefreshTint(); }

void Button::OnDisable() {
    pressed = false;
    if (Graphic* g = TargetGraphic()) g->SetTintColor(Colors::White);
}

void Button::LateUpdate() { RefreshTint(); }

void Button::RefreshTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (transition == ButtonTransition::None) {
        g->SetTintColor(Colors::White);
        return;
    }
    if (!IsInteractable()) g->SetTintColor(disabledColor);
    else if (pressed) g->SetTintColor(pressedColor);
    else g->SetTintColor(normalColor);
}

}  // namespace engine
