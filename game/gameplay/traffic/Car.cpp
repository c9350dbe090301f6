#include "game/gameplay/traffic/Car.h"

#include "game/core/PlayerStats.h"
#include "game/gameplay/traffic/CarModel.h"

void Car::Start() { OnCarModelInitialized.Raise(carModel.Get()); }

void Car::SetBroken() {
    // No guard of its own: its one caller fires once per car, and every call counts.
    PlayerStats::CrashedCars += 1;
    isBroken = true;
    if (engine::ParticleSystem* effect = smoke.Get()) effect->Play();
    OnDestroy.Raise();
}
