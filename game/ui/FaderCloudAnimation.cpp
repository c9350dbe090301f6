/*
 * Slides clouds between x 0 and their recorded covering places while the background and caption
 * fade. Awake records the places, MoveRoutine animates both directions, and PlaceAll sets the same
 * end states at once. Every request stops the running one first, so only one set of tweens moves
 * the clouds.
 */
#include "game/ui/FaderCloudAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::RectTransform* RectOf(const engine::Ref<engine::UiImage>& image) {
    return image ? image->GetRectTransform() : nullptr;
}

void SetAnchoredX(engine::RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

}  // namespace

// Has to run while the clouds still stand in their covering places, because the x read here is the
// target of every later Show. Empty references are left out of the lists.
void FaderCloudAnimation::Awake() {
    auto record = [](const std::vector<engine::Ref<engine::UiImage>>& parts, std::vector<CloudStartPos>& out) {
        out.clear();
        for (const engine::Ref<engine::UiImage>& part : parts)
            if (engine::RectTransform* rect = RectOf(part)) out.push_back({part, rect->AnchoredPosition().x});
    };
    record(leftParts, startLeftPartPos);
    record(rightParts, startRightPartPos);
}

void FaderCloudAnimation::Show(Callback callback) {
    StopAnimation();
    StartRoutine(MoveRoutine(false, std::move(callback)));
}

void FaderCloudAnimation::Hide(Callback callback) {
    StopAnimation();
    StartRoutine(MoveRoutine(true, std::move(callback)));
}

engine::Routine FaderCloudAnimation::MoveRoutine(bool hide, Callback callback) {
    const float alpha = hide ? 0.0f : 1.0f;
    // Background and caption take the longest time, so with x no greater than y no cloud is still
    // moving when they finish.
    const float longest = minMaxMoveTime.y;
    if (engine::UiImage* background = bgImage.Get()) Track(engine::Tween::Fade(*background, alpha, longest));
    if (engine::CanvasGroup* caption = loadingText.Get()) Track(engine::Tween::Fade(*caption, alpha, longest));
    for (const std::vector<CloudStartPos>* side : {&startLeftPartPos, &startRightPartPos}) {
        for (const CloudStartPos& place : *side) {
            engine::RectTransform* rect = RectOf(place.cloud);
            if (!rect) continue;
            // Drawn anew for each cloud and request, so the clouds don't move as one block. With
            // 0.5 to 1.0, a cloud that draws 0.6 rests for 0.4 s before the callback.
            const float duration = engine::Random::Range(minMaxMoveTime.x, minMaxMoveTime.y);
            Track(engine::Tween::AnchorPosX(*rect, hide ? 0.0f : place.startPosX, duration));
        }
    }
    // The end is timed rather than tied to a tween, so the callback also comes when there are no
    // clouds or no background.
    co_await engine::WaitSeconds(longest);
    if (callback) callback();
}

// Must set the same values MoveRoutine ends on, or an immediate change and an animated one would
// leave different screens.
void FaderCloudAnimation::PlaceAll(bool hide) {
    const float alpha = hide ? 0.0f : 1.0f;
    if (engine::UiImage* background = bgImage.Get()) background->SetAlpha(alpha);
    if (engine::CanvasGroup* caption = loadingText.Get()) caption->SetAlpha(alpha);
    for (const std::vector<CloudStartPos>* side : {&startLeftPartPos, &startRightPartPos})
        for (const CloudStartPos& place : *side)
            if (engine::RectTransform* rect = RectOf(place.cloud)) SetAnchoredX(*rect, hide ? 0.0f : place.startPosX);
}

void FaderCloudAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    StopAnimation();
    PlaceAll(false);
}

void FaderCloudAnimation::HideImmediately() {
    // Tweens are stopped before placing; one still running would overwrite the new positions on
    // its next step.
    StopAnimation();
    PlaceAll(true);
}
