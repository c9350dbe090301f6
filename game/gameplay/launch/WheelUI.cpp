/*
 * Drives a floating speed label from the wheel on its object or above. Awake keeps the authored
 * scale and makes the canvas group transparent, the launch event starts the fade-in, and
 * LateUpdate copies the group's alpha to the label, so that one alpha decides what is seen. The
 * level's end hides the read-out through the same alpha.
 */
#include "game/gameplay/launch/WheelUI.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameC.h"
#include "engine/tween/UiTweens.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/ui/TextFormat.h"

namespace {

// Whole units, halves away from zero, the way the read-out's format rounds.
long RoundedSpeed(float speed) { return std::lround(speed); }

}  // namespace

std::string WheelUI::SpeedText(float speed) {
    const std::string number = std::to_string(RoundedSpeed(speed));
    return Norvex::UI::FormatText("{0} KM\\H", {number});
}

void WheelUI::Awake() {
    wheel = GetGameObject().GetComponentInParent<Wheel>();
    fullScale = GetTransform().LocalScale();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
}

void WheelUI::OnEnable() {
    if (GameC* game = GameC::Instance()) Listen(game->OnLevelEnd, &WheelUI::GameC_OnLevelEnd);
}

void WheelUI::GameC_OnLevelEnd(bool) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // A fade still running would raise the alpha again after it is set to zero, so it is stopped
    // first.
    engine::Tween::KillTweensOf(*group);
    group->SetAlpha(0.0f);
}

void WheelUI::Start() {
    if (Wheel* w = wheel.Get()) untilDestroyed.Connect(w->OnPushed, this, &WheelUI::Wheel_OnPushed);
}

void WheelUI::LateUpdate() {
    const Wheel* w = wheel.Get();
    engine::TextLabel* label = speedText.Get();
    if (!w || !label) return;
    const long speed = RoundedSpeed(w->CurrentSpeed());
    // shownSpeed starts at -1, so a wheel at rest (0) still gets its first text; 41.6 and 42.4
    // both round to 42 and leave the label alone.
    if (speed != shownSpeed) {
        shownSpeed = speed;
        label->SetText(SpeedText(static_cast<float>(speed)));
    }
    const float alpha = canvasGroup ? canvasGroup->Alpha() : 1.0f;
    glm::vec4 color = label->Color();
    color.a = alpha;
    label->SetColor(color);
    label->SetEnabled(alpha > 0.0f);
    // Upright over the top of the wheel, whichever way the wheel has rolled.
    const glm::vec3 place = w->GetTransform().Position() + glm::vec3(0.0f, w->GetSize() + heightAboveWheel, 0.0f);
    GetTransform().SetPositionAndRotation(place, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The stored scale is multiplied afresh each frame, so the shrink never builds up: with a
    // full-size distance of 10, a camera 4 units away gives 0.4 and one 25 away is held at 1.
    float shrink = 1.0f;
    if (const engine::Camera* camera = engine::Camera::Main(); camera && fullSizeDistance > 0.0f)
        shrink = std::min(1.0f, glm::length(place - camera->GetTransform().Position()) / fullSizeDistance);
    GetTransform().SetLocalScale(fullScale * shrink);
}

void WheelUI::Wheel_OnPushed() {
    if (const Wheel* w = wheel.Get()) fullScale.x *= w->GetTransform().LocalScale().y;
    if (engine::CanvasGroup* group = canvasGroup.Get()) engine::Tween::Fade(*group, 1.0f, 1.0f);
}
