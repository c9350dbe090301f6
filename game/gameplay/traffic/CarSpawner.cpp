/*
 * Builds a randomly chosen car at each usable spawn point of the holder and hands the list to
 * listeners. The event is raised even when there is no holder or no car kind, with an empty list.
 */
#include "game/gameplay/traffic/CarSpawner.h"

#include "game/core/Extensions.h"
#include "game/economy/CoinCollect.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarsHolder.h"

void CarSpawner::SpawnCars() {
    CarsHolder* holder = carsHolder.Get();
    std::vector<Car*> spawned;
    // Created once and kept in the options, so later spawns reuse the same meshes.
    if (!carBuildOptions.meshes) carBuildOptions.meshes = std::make_shared<CarMeshes>();
    if (holder && !carAssets.empty()) {
        const auto& points = holder->CarSpawnPoints();
        spawned.resize(points.size(), nullptr);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const engine::Transform* point = points[i].Get();
            // A skipped point leaves nullptr in its slot, keeping indices aligned with the points.
            if (!point) continue;
            const CarAsset asset = Extensions::GetRandom(carAssets);
            spawned[i] = BuildCar(asset, &holder->GetTransform(), point->Position(), point->Rotation(), carBuildOptions);
        }
    }
    OnCarsSpawned.Raise(spawned);
}
