/*
 * Turns the two purchase outcomes of the button on the same object into motion of its content and
 * a haptic pulse. The button reference has to be taken in Awake before OnEnable can subscribe
 * through it. Both handlers share one tween handle and kill the running tween before starting
 * another, so a pop and a shake do not run together.
 */
#include "game/economy/UpgradeButtonUIPurchaseEffect.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Haptics.h"
#include "engine/tween/TransformTweens.h"

void UpgradeButtonUIPurchaseEffect::Awake() { upgradeButtonUI = GetComponent<UpgradeButtonUI>(); }

void UpgradeButtonUIPurchaseEffect::OnEnable() {
    if (UpgradeButtonUI* source = upgradeButtonUI.Get()) {
        Listen(source->OnPurchaseSuccessful, &UpgradeButtonUIPurchaseEffect::UpgradeButtonUI_OnPurchaseSuccessful);
        Listen(source->OnPurchaseFailed, &UpgradeButtonUIPurchaseEffect::UpgradeButtonUI_OnPurchaseFailed);
    }
}

void UpgradeButtonUIPurchaseEffect::UpgradeButtonUI_OnPurchaseSuccessful(UpgradeType) {
    KillEffectTween();
    if (engine::GameObject* shown = content.Get())
        effectTween = engine::Tween::Scale(shown->GetTransform(), 1.0f, scaleDuration).From(popUpScale).SetEase(scaleEase);
    engine::Haptics::Selection();
}

void UpgradeButtonUIPurchaseEffect::UpgradeButtonUI_OnPurchaseFailed() {
    KillEffectTween();
    if (engine::GameObject* shown = content.Get()) {
        engine::Transform& transform = shown->GetTransform();
        // A shake killed midway leaves the content tilted, so the rotation goes back to identity
        // (w comes first) before the next shake starts.
        transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        effectTween = engine::Tween::ShakeRotation(transform, shakeDuration, {0.0f, 0.0f, shakeStrenght}, shakeVibratio,
                                                   90.0f, true);
    }
    engine::Haptics::Selection();
}

void UpgradeButtonUIPurchaseEffect::KillEffectTween() { effectTween.Kill(); }
