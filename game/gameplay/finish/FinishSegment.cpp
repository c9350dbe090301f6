/*
 * Turns the wheel's first entry into one event and leaves the response to the listener, which can
 * call back to recolour the platform.
 */
#include "game/gameplay/finish/FinishSegment.h"

#include "engine/core/GameObject.h"
#include "engine/tween/MaterialTweens.h"
#include "game/core/Extensions.h"
#include "game/gameplay/finish/MultiplierFormat.h"

void FinishSegment::Awake() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!multiplierText) multiplierText = GetGameObject().GetComponentInChildren<engine::TextLabel>(true);
}

void FinishSegment::SetMultiplier(float value) {
    multiplier = value;
    // With no label set or found yet, only the number is stored; Awake does not write it out
    // later.
    if (engine::TextLabel* label = multiplierText.Get()) label->SetText(FormatMultiplier(multiplierTextFormat, value));
}

void FinishSegment::SetColor(engine::Color newColor) {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    // Updating on unscaled time keeps slow motion from stretching the change.
    engine::Tween::Color(*renderer, newColor, changeColorTime, engine::Material::ColorProperty, ColorSlot).SetUpdate(true);
}

void FinishSegment::OnTriggerEnter(engine::Collider& other) {
    if (!interactable || !Extensions::Includes(interactableMask, other.GetGameObject().Layer())) return;
    interactable = false;
    OnTriggeredEvent.Raise(this);
}
