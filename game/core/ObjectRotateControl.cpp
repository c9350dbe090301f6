#include "game/core/ObjectRotateControl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void ObjectRotateControl::Awake() {
    engine::Transform& transform = GetTransform();
    // Relative and beyond 360 degrees: a value of 720 is two whole turns, not none.
    turn = engine::Tween::Rotate(transform, _rotateValue, _rotateSpeed, engine::RotateMode::FastBeyond360);
    turn.SetRelative(true).SetEase(_rotateEaseType).SetTarget(GetGameObject());
    if (_isLoop) turn.SetLoops(-1, engine::LoopType::Restart);
}
