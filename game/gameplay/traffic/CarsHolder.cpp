/*
 * Copies the holder's children into a list of references and, on Start, destroys the object of
 * each one that still exists.
 */
#include "game/gameplay/traffic/CarsHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void CarsHolder::FillSpawnPoints() {
    carSpawnPoints.assign(GetTransform().Children().begin(), GetTransform().Children().end());
}

void CarsHolder::Start() {
    for (const engine::Ref<engine::Transform>& point : carSpawnPoints)
        if (engine::Transform* marker = point.Get()) engine::Destroy(&marker->GetGameObject());
}
