#pragma once
// The UI half of the demo: a power bar that fills and a button that starts the launch tweens.

namespace engine {
class Transform;
class ParticleSystem;
}  // namespace engine

namespace demo {

/// Builds the UI in the scene being loaded; the button drives `wheel` and `sparks`.
void BuildHud(engine::Transform& wheel, engine::ParticleSystem& sparks);

}  // namespace demo
