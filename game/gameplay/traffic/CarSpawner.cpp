/*
 * Builds a car at each spawn point that still exists, then raises OnCarsSpawned, with an empty
 * list if there is no holder or no kind of car.
 */
#include "game/gameplay/traffic/CarSpawner.h"

#include "engine/core/Random.h"
#include "game/economy/CoinCollect.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarsHolder.h"

void CarSpawner::SpawnCars() {
    CarsHolder* holder = carsHolder.Get();
    std::vector<Car*> spawned;
    if (holder && !carAssets.empty()) {
        const auto& points = holder->CarSpawnPoints();
        // Sized up front so that index i matches spawn point i. A point that is gone leaves
        // nullptr in its slot.
        spawned.resize(points.size(), nullptr);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const engine::Transform* point = points[i].Get();
            if (!point) continue;
            const CarAsset& asset = carAssets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(carAssets.size())))];
            spawned[i] = BuildCar(asset, &holder->GetTransform(), point->Position(), point->Rotation(), carBuildOptions);
        }
    }
    OnCarsSpawned.Raise(spawned);
}
