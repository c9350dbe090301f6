#pragma once
// A small scene built in code that shows what the engine draws: a lit road with boxes,
// shadows, fog and sky, particles, a world-space label, and a UI with a button that starts a
// tween and a bar that fills. `roadwreck --demo` runs it, windowed or headless.

#include "engine/core/Scene.h"

/// The demo as a build-list entry.
engine::SceneEntry DemoScene();
