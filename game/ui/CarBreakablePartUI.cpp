/*
 * Runs one icon's animation from pop-in to removal. Activate starts Move, which awaits the shared
 * slide and then shrinks the icon, and Deactivate cuts this short at any point.
 */
#include "game/ui/CarBreakablePartUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "game/ui/CarBreakableSlide.h"

void CarBreakablePartUI::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::UiImage* image = icon.Get()) image->SetSprite(sprite);
}

void CarBreakablePartUI::Activate() { StartRoutine(Move()); }

void CarBreakablePartUI::Deactivate() {
    // The routine stops before the tweens are killed, so it cannot add new ones afterwards.
    StopAllRoutines();
    engine::Tween::KillTweensOf(GetGameObject());
    if (engine::UiImage* plate = background.Get()) engine::Tween::KillTweensOf(*plate);
    engine::Destroy(&GetGameObject());
}

engine::Routine CarBreakablePartUI::Move() {
    engine::Ref<CarBreakablePartUI> self(this);
    co_await CarBreakableSlide(self, startColor);
    // The slide also returns early when the icon is gone, so the reference is checked again before
    // its transform is used.
    if (!self.Get()) co_return;
    engine::Tween::Scale(GetTransform(), 0.0f, CarBreakableSlideTiming::ShrinkTime)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true)
        .OnComplete([self] {
            if (CarBreakablePartUI* shown = self.Get()) engine::Destroy(&shown->GetGameObject());
        });
}
