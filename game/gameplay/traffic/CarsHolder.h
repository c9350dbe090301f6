#pragma once
// A holder whose direct children mark where a spawner puts cars. The markers are removed on
// the holder's first frame; a spawn that uses them runs before that or in the same frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class CarsHolder : public engine::Component {
public:
    /// The holder's direct children, in child order.
    std::vector<engine::Ref<engine::Transform>> carSpawnPoints;

    /// The spawn points.
    const std::vector<engine::Ref<engine::Transform>>& CarSpawnPoints() const { return carSpawnPoints; }

    /// Authoring step: takes the holder's direct children as the spawn points.
    void FillSpawnPoints();
    /// Removes the markers.
    void Start() override;
};
