#pragma once
// A turning decoration: on creation its object starts turning by a set number of degrees
// (whole turns and more allowed) over a set time, once or without end.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

class ObjectRotateControl : public engine::Component {
public:
    /// Degrees per axis added to the object's rotation by one turn.
    glm::vec3 _rotateValue{0.0f, 360.0f, 0.0f};
    /// Seconds one turn takes.
    float _rotateSpeed = 1.0f;
    /// Shape of one turn.
    engine::Ease _rotateEaseType = engine::Ease::Linear;
    /// Turn again and again.
    bool _isLoop = true;

    /// Builds the turn.
    void Awake() override;

    /// The running turn (reads inactive once it ended).
    const engine::Tweener& Turn() const { return turn; }

private:
    engine::Tweener turn;
};
