/*
 * Pays a coin award when its pooled object is reused and shows the amount as a rising, fading
 * text. Reuse resets what the last showing left behind, then Collect updates the balance and the
 * run's total, notifies listeners and starts the receipt. When the receipt's sequence completes,
 * the object gives itself back to the pool. The payment does not depend on the animation. A
 * factory function at the end builds the template and its pool.
 */
#include "game/economy/CoinCollect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/PlayerStats.h"
#include "game/core/SaturatedSum.h"
#include "game/core/PoolManager.h"
#include "game/presentation/WorldUILayer.h"
#include "game/core/SLS.h"
#include "game/ui/LookAtCamera.h"
#include "game/ui/TextFormat.h"

namespace {

std::string AwardText(int coins) { return Norvex::UI::FormatText("+{0}", {std::to_string(coins)}); }

}  // namespace

void CoinCollect::Awake() {
    PoolObject::Awake();
    TakeReferences();
    ShowAmount();
}

void CoinCollect::ShowAmount() {
    const std::string caption = AwardText(coinToAdd);
    // Labels that already show the caption are left alone, so reusing an award of the same amount
    // sets no text.
    for (auto& entry : labels)
        if (engine::TextLabel* label = entry.first.Get(); label && label->Text() != caption) label->SetText(caption);
}

void CoinCollect::TakeReferences() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!text) text = GetGameObject().GetComponentInChildren<engine::TextLabel>(true);
    // The label list is filled once, because it records each label's original alpha: reading the
    // colours again after a fade would record the faded values as the base.
    if (!labels.empty()) return;
    for (engine::TextLabel* label : GetGameObject().GetComponentsInChildren<engine::TextLabel>(true))
        labels.emplace_back(label, label->Color().a);
}

void CoinCollect::OnObjectReuse() {
    PoolObject::OnObjectReuse();
    TakeReferences();
    // The old sequence must stop before the opacity is restored, or its fade could still write to
    // the labels, and its completion could send back an award that is in use again.
    sequence.Kill();
    SetOpacity(1.0f);
    Collect();
}

void CoinCollect::Collect() {
    // Without save data the balance is left alone, but the run's total, the event and the receipt
    // still go ahead. The saturated sum is there so that a large balance does not overflow.
    if (SaveLoadData* data = SLS::Data()) data->Game.Coins.SetValue(SaturatedSum(data->Game.Coins.Value(), coinToAdd));
    PlayerStats::CollectedCoins = SaturatedSum(PlayerStats::CollectedCoins, coinToAdd);
    // Written again at payment, since coinToAdd is a public field and may have changed since
    // Awake.
    ShowAmount();
    OnCoinsPaid.Raise(coinToAdd);
    SpawnCollectText(GetTransform().Position());
}

void CoinCollect::SpawnCollectText(const glm::vec3& spawnPosition) {
    sequence.Kill();
    sequence = engine::Tween::NewSequence();
    // Insert places the fade at an absolute time, overlapping or following the rise. With the
    // default look the rise runs from 0 to 0.45 seconds and the fade from 0.55 to 1.0, after which
    // the object is released.
    sequence
        .Append(engine::Tween::Move(GetTransform(), spawnPosition + moveOffset, moveDuration)
                    .SetEase(engine::Ease::OutCubic))
        .Insert(fadeDelay, engine::Tween::To([this] { return Opacity(); }, [this](float alpha) { SetOpacity(alpha); },
                                             0.0f, fadeDuration)
                               .SetEase(engine::Ease::OutCubic)
                               .SetTarget(*this))
        .SetUpdate(true)
        .SetTarget(*this)
        .OnComplete([this] { Destroy(); });
}

float CoinCollect::Opacity() const {
    // The group is preferred because its alpha is the plain 0..1 opacity; a label's alpha is
    // already multiplied by its base.
    if (const engine::CanvasGroup* group = canvasGroup.Get()) return group->Alpha();
    if (const engine::TextLabel* label = text.Get()) return label->Color().a;
    return 1.0f;
}

void CoinCollect::SetOpacity(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
    // World labels draw with their own colour: the group's alpha is carried over to them.
    for (auto& [label, baseAlpha] : labels)
        if (engine::TextLabel* shown = label.Get()) shown->SetColor(engine::WithAlpha(shown->Color(), baseAlpha * alpha));
}

CoinCollect* MakeCoinCollectAsset(const CoinCollectLook& look, int poolSize) {
    engine::GameObject* root = engine::GameObject::CreatePrefab("CoinCollect");
    root->SetLayer(PresentationLayers::WorldUI);
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<LookAtCamera>();
    const std::string caption = AwardText(look.coins);
    if (look.shadowColor.a > 0.0f) {
        // Drawn first and a little behind, so the gold reads on bright sky and dark asphalt.
        engine::GameObject* shadow = engine::GameObject::Create("Shadow", &root->GetTransform());
        shadow->SetLayer(PresentationLayers::WorldUI);
        // With the default look this is 0.06 x 0.7 = 0.042 units to the right and down.
        shadow->GetTransform().SetLocalPosition(
            {look.shadowOffset * look.fontSize, -look.shadowOffset * look.fontSize, 0.02f});
        auto* shadowLabel = shadow->AddComponent<engine::TextLabel>(caption);
        shadowLabel->SetFontSize(look.fontSize);
        shadowLabel->SetColor(look.shadowColor);
    }
    auto* label = root->AddComponent<engine::TextLabel>(caption);
    label->SetFontSize(look.fontSize);
    label->SetColor(look.color);
    auto* award = root->AddComponent<CoinCollect>();
    award->coinToAdd = look.coins;
    award->moveOffset = look.moveOffset;
    award->moveDuration = look.moveDuration;
    award->fadeDelay = look.fadeDelay;
    award->fadeDuration = look.fadeDuration;
    award->text = label;
    // The pool comes last, so its copies are made from a template whose labels and timings are
    // already set.
    if (PoolManager* pools = PoolManager::Instance()) pools->CreatePool(*root, poolSize);
    return award;
}
