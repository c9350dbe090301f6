#pragma once
// Populates a holder's spawn points: a car of a randomly picked kind on each point.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/gameplay/traffic/CarAsset.h"
#include "game/gameplay/traffic/CarBuilder.h"

class Car;
class CarsHolder;

class CarSpawner : public engine::Component {
public:
    /// The kinds of car to pick from.
    std::vector<CarAsset> carAssets;
    /// The holder whose spawn points are filled.
    engine::Ref<CarsHolder> carsHolder;
    /// What the spawned cars share (effects, coin award, shakes, slow motion).
    CarBuildOptions carBuildOptions;

    /// Raised after a spawn with the cars made, one per spawn point in order.
    engine::Event<const std::vector<Car*>&> OnCarsSpawned;

    /// Puts a car of a random kind at each spawn point, as a child of the holder.
    void SpawnCars();
};
