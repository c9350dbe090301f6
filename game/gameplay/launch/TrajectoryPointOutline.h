#pragma once
// The outline of one trajectory point: a darker ring drawn just under the point, as wide as
// the width says, so the line of points reads against the road.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class TrajectoryPointOutline : public engine::Component {
public:
    /// The ring under the point (a flat disc as large as the point at width 0).
    engine::Ref<engine::GameObject> ring;
    /// How much larger than the point the ring is, per unit of width (0.25: width 2 is 1.5 times).
    float growthPerWidth = 0.25f;

    /// The outline width.
    float Width() const { return width; }
    /// Sets the width; takes effect at the next Refresh.
    void SetWidth(float value) { width = value; }
    /// Sizes the ring for the width (a width of 0 or less hides it).
    void Refresh();

private:
    float width = 0.0f;
};
