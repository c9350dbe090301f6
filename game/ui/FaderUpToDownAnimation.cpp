/*
 * Wipes the screen with two panels that take turns. Show brings the upper panel down and swaps the
 * lower one in behind it; Hide slides the lower one away and puts the upper one back for the next
 * Show. Each routine thus leaves the panels where the other expects them.
 */
#include "game/ui/FaderUpToDownAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace {

void SetAnchoredY(engine::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void SetActive(engine::RectTransform* rect, bool active) {
    if (rect) rect->GetGameObject().SetActive(active);
}

}  // namespace

// Has to run before either panel is moved, since these heights are where both Show variants put
// the panels.
void FaderUpToDownAnimation::Awake() {
    if (engine::RectTransform* up = upImage.Get()) upImageStartY = up->AnchoredPosition().y;
    if (engine::RectTransform* down = downImage.Get()) downImageStartY = down->AnchoredPosition().y;
}

void FaderUpToDownAnimation::Show(Callback callback) {
    StopAnimation();
    StartRoutine(ShowRoutine(std::move(callback)));
}

void FaderUpToDownAnimation::Hide(Callback callback) {
    StopAnimation();
    StartRoutine(HideRoutine(std::move(callback)));
}

engine::Routine FaderUpToDownAnimation::ShowRoutine(Callback callback) {
    if (engine::RectTransform* up = upImage.Get()) Track(engine::Tween::AnchorPosY(*up, upImageStartY, animationTime / 2.0f));
    // Waits exactly as long as the slide: with animationTime 1 the swap comes after 0.5 s and the
    // callback a frame later.
    co_await engine::WaitSeconds(animationTime / 2.0f);
    // The lower panel is in place before the upper one is switched off, so the screen stays
    // covered through the swap.
    SetAnchoredY(downImage.Get(), downImageStartY);
    SetActive(upImage.Get(), false);
    co_await engine::NextFrame();
    if (callback) callback();
}

engine::Routine FaderUpToDownAnimation::HideRoutine(Callback callback) {
    if (engine::RectTransform* down = downImage.Get())
        Track(engine::Tween::AnchorPosY(*down, downImageTargetY, animationTime / 2.0f));
    co_await engine::WaitSeconds(animationTime / 2.0f);
    // The upper panel is moved to its off-screen height before it is switched on, so it doesn't
    // reappear over the screen just uncovered.
    SetAnchoredY(upImage.Get(), upImageTargetY);
    SetActive(upImage.Get(), true);
    co_await engine::NextFrame();
    if (callback) callback();
}

void FaderUpToDownAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    StopAnimation();
    SetAnchoredY(upImage.Get(), upImageStartY);
    SetAnchoredY(downImage.Get(), downImageStartY);
    SetActive(upImage.Get(), false);
}

void FaderUpToDownAnimation::HideImmediately() {
    StopAnimation();
    // Sets both heights and the active state, so the result is the same wherever an interrupted
    // wipe left the panels.
    SetAnchoredY(downImage.Get(), downImageTargetY);
    SetAnchoredY(upImage.Get(), upImageTargetY);
    SetActive(upImage.Get(), true);
}
