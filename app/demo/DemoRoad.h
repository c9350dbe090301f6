#pragma once
// The 3D half of the demo: camera, sun, sky and fog, the road, boxes, a wheel, sparks and a label.

namespace engine {
class Transform;
class ParticleSystem;
}  // namespace engine

namespace demo {

/// What the UI half drives.
struct RoadParts {
    engine::Transform* wheel = nullptr;
    engine::ParticleSystem* sparks = nullptr;
};

/// Builds the 3D part in the scene being loaded.
RoadParts BuildRoad();

}  // namespace demo
