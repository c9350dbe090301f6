#pragma once
// Puts the camera rig and the lens effects around the game camera of the main scene: a rig
// object that carries the camera as its child, the points of view, the speed-driven field of
// view, the chromatic-aberration pulse, the speed lines that run ahead of the wheel and the
// interface camera of the labels that float in the world.

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/FieldOfViewController.h"
#include "game/presentation/PostProcessingController.h"
#include "game/presentation/PresentationTuning.h"
#include "game/presentation/WarpEffectController.h"

/// What BuildPresentationRig placed.
struct PresentationRig {
    /// The rig (on the object that now holds the camera).
    CameraController* rig = nullptr;
    /// The speed-driven field of view (on the camera's object).
    FieldOfViewController* fieldOfView = nullptr;
    /// The lens pulse (on the rig's object).
    PostProcessingController* lens = nullptr;
    /// The speed lines' controller (on the rig's object).
    WarpEffectController* warp = nullptr;
};

/// Makes the speed-line particle effect (a root object of the active scene).
engine::ParticleSystem* MakeWarpEffect(const WarpEffectSetup& setup);
/// Puts the interface camera of the world's labels on `camera`'s place (layer
/// PresentationLayers::WorldUI, which `camera` then leaves out) and returns it.
engine::Camera* PlaceWorldUICamera(engine::Camera& camera);
/// Moves `camera`'s object under a new rig object at its present place and puts the rig, the
/// field of view, the lens pulse and the speed lines in the active scene.
/// Call once while the main scene is built: after GameC exists (the speed lines subscribe to
/// its OnLevelLoaded when enabled, the field of view on its first frame) and after the game
/// camera with its CameraShaker; before any level scene loads (the level controller's first
/// SetTraget needs the rig). The camera keeps its own transform as a child at the rig's
/// origin, so the shaker's offsets stay separate from the rig's follow. Not placed here: the
/// SlowmotionController (its own object in the main scene) and the CameraShaker (on the camera).
PresentationRig BuildPresentationRig(engine::Camera& camera, const PresentationTuning& tuning = {});
