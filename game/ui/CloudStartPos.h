#pragma once
// Where a cloud of the cloud cover stands when the screen is covered.

#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"

struct CloudStartPos {
    /// The cloud.
    engine::Ref<engine::UiImage> cloud;
    /// Its anchored x when it was recorded (the covering place).
    float startPosX = 0.0f;
};
