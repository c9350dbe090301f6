#pragma once
// The feel of an upgrade button: a pop from small to full size when a purchase goes through,
// a shake about the view axis when it is refused, each with a selection pulse.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/UpgradeType.h"
#include "game/economy/UpgradeButtonUI.h"

class UpgradeButtonUIPurchaseEffect : public engine::Component {
public:
    /// The visual part of the button that pops and shakes.
    engine::Ref<engine::GameObject> content;
    /// Seconds of the purchase pop.
    float scaleDuration = 0.25f;
    /// Easing of the pop.
    engine::Ease scaleEase = engine::Ease::OutCubic;
    /// Uniform scale the pop starts from.
    float popUpScale = 0.1f;
    /// Seconds of the refusal shake.
    float shakeDuration = 0.3f;
    /// Degrees of the shake about the view axis.
    float shakeStrenght = 10.0f;
    /// Shake swings per second.
    int shakeVibratio = 0;
    /// The running pop or shake.
    engine::Tweener effectTween;
    /// The button on the same object, taken on creation.
    engine::Ref<UpgradeButtonUI> upgradeButtonUI;

    /// Takes the button on its own object.
    void Awake() override;
    /// Listens to the button's purchases.
    void OnEnable() override;

    /// Pops the content from popUpScale to full size.
    void UpgradeButtonUI_OnPurchaseSuccessful(UpgradeType upgradeType);
    /// Shakes the content about the view axis.
    void UpgradeButtonUI_OnPurchaseFailed();
    /// Kills the running pop or shake where it stands.
    void KillEffectTween();
};
