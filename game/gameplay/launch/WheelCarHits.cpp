/*
 * Filters the wheel's collisions down to one report per car: only objects on the car-parts layer
 * with a Car above them count, and a car already in the list is dropped.
 */
#include "game/gameplay/launch/WheelCarHits.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/core/EventTrace.h"
#include "game/gameplay/traffic/TrafficLayers.h"

void WheelCarHits::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& other = collision.GetGameObject();
    if (other.Layer() != TrafficLayers::CarParts) return;
    Car* car = other.GetComponentInParent<Car>();
    if (!car) return;
    const bool known = std::any_of(carsHit.begin(), carsHit.end(), [car](const engine::Ref<Car>& hit) { return hit.Get() == car; });
    if (known) return;
    // Stored before the event is raised, so a listener that causes another contact cannot report
    // this car twice.
    carsHit.emplace_back(car);
    const float speed = glm::length(collision.relativeVelocity);
    const glm::vec3 at = collision.contacts.empty() ? other.GetTransform().Position() : collision.contacts.front().point;
    EventTrace::Record("OnCarHit", static_cast<double>(speed));
    OnAnyCarHit.Raise(car, at, speed);
}
