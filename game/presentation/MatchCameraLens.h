#pragma once
// Keeps a second camera on the same view as another: the camera rig's interface camera sits
// on the game camera's place (a child at its origin) and takes its field of view, clip planes
// and screen part every frame, after the speed-driven field of view has changed them, so the
// world's interface lines up with the world it floats in.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class MatchCameraLens : public engine::Component {
public:
    /// The camera whose lens is copied.
    engine::Ref<engine::Camera> source;
    /// The camera that copies it.
    engine::Ref<engine::Camera> copy;

    /// After every late update that changes the source's lens.
    int ExecutionOrder() const override { return 1000; }
    /// Copies the lens.
    void LateUpdate() override;
};
