/*
 * Starts the pop and the plate's colour fade together, then issues the downward moves one by one
 * without waiting for the pop to finish. The caller awaits this routine and adds the ending.
 */
#include "game/ui/CarBreakableSlide.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "game/ui/CarBreakablePartUI.h"

engine::Routine CarBreakableSlide(engine::Ref<CarBreakablePartUI> shown, engine::Color plateFrom) {
    using T = CarBreakableSlideTiming;
    CarBreakablePartUI* icon = shown.Get();
    if (!icon) co_return;
    engine::Transform& transform = icon->GetTransform();
    engine::Tween::Scale(transform, 1.0f, T::PopTime).From(T::PopFromScale).SetEase(engine::Ease::OutElastic).SetUpdate(true);
    if (engine::UiImage* plate = icon->Background())
        engine::Tween::Color(*plate, engine::Colors::White, T::PopTime)
            .From(plateFrom)
            .SetEase(engine::Ease::OutCubic)
            .SetUpdate(true);
    // Twelve waits of 0.15 s make about 1.8 s. Moves after the first start 0.15 s late, so the
    // last is still to run when the routine ends.
    for (int step = 0; step < T::Steps; ++step) {
        if (!shown.Get()) co_return;  // gone with its scene
        // Each step aims from where the icon is now, even while the previous step still runs.
        engine::Tween::MoveLocalY(transform, transform.LocalPosition().y - T::StepDrop, T::StepTime)
            .SetEase(engine::Ease::Linear)
            .SetDelay(step == 0 ? 0.0f : T::StepTime)
            .SetUpdate(true);
        co_await engine::WaitUnscaled(T::StepTime);
    }
}
