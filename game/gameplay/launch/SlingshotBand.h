#pragma once
// One rubber band of the slingshot: a stretched box from a fork tip to the pouch, laid out
// again every frame so it follows the pull and the snap of the release.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class SlingshotBand : public engine::Component {
public:
    /// The fork tip the band is tied to.
    engine::Ref<engine::Transform> from;
    /// The pouch corner the band pulls.
    engine::Ref<engine::Transform> to;
    /// Thickness of the band.
    float thickness = 0.12f;

    /// Spans the band between its two ends, after every per-frame update (tweens included).
    void LateUpdate() override;
};
