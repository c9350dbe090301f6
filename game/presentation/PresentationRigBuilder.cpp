/*
 * Assembles the camera set-up and wires its components together. BuildPresentationRig first
 * reparents the camera without moving it in the world, then adds each controller and fills its
 * fields from the tuning, calling the two helpers for the label camera and the speed lines. The
 * label camera hangs below the game camera and so shares its movement, while the particle effect
 * stays a root object that WarpEffectController positions itself.
 */
#include "game/presentation/PresentationRigBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/presentation/MatchCameraLens.h"
#include "game/presentation/WorldUILayer.h"

engine::ParticleSystem* MakeWarpEffect(const WarpEffectSetup& setup) {
    engine::GameObject* object = engine::GameObject::Create("WarpEffect");
    // Turned to face the camera: the lines are emitted along the effect's +z, toward -z of the world.
    object->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->SetLooping(true);
    effect->SetDuration(5.0f);
    effect->SetRateOverTime(setup.rate);
    effect->SetShape(engine::ParticleShape::Box);
    effect->SetShapeBoxSize(setup.area);
    effect->SetStartSpeed(setup.speed);
    effect->SetStartLifetime(setup.lifetime);
    effect->SetStartSize(setup.width);
    effect->SetStartColor(setup.color);
    effect->SetColorOverLifetime({1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    // Local space makes lines already in flight move with the effect as the wheel carries it
    // along. With the default tuning a line covers 45 x 1.9 = 85.5 units, so one born 70 ahead of
    // the wheel ends about 15 behind it.
    effect->SetSimulationSpace(engine::ParticleSpace::Local);
    // About rate x lifetime lines are alive at once; the default 60 x 1.9 = 114 gives a cap of
    // 130, which leaves some headroom.
    effect->SetMaxParticles(static_cast<int>(setup.rate * setup.lifetime) + 16);
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
    renderer->SetLengthScale(1.0f);
    renderer->SetVelocityScale(0.0f);
    return effect;
}

engine::Camera* PlaceWorldUICamera(engine::Camera& camera) {
    // Takes the label layer out of the game camera, or both cameras would draw the labels.
    camera.SetCullingMask(camera.CullingMask() & ~PresentationLayers::WorldUIMask);
    engine::GameObject* object = engine::GameObject::Create("WorldUICamera", &camera.GetTransform());
    auto* ui = object->AddComponent<engine::Camera>();
    ui->SetCullingMask(PresentationLayers::WorldUIMask);
    // Drawn after the game camera into its picture, keeping its depth: the labels stay behind
    // what stands in front of them.
    ui->SetDepth(camera.Depth() + 1.0f);
    ui->SetClearFlags(engine::CameraClear::Nothing);
    auto* lens = object->AddComponent<MatchCameraLens>();
    lens->source = &camera;
    lens->copy = ui;
    lens->LateUpdate();
    return ui;
}

PresentationRig BuildPresentationRig(engine::Camera& camera, const PresentationTuning& tuning) {
    PresentationRig placed;
    engine::Transform& cameraTransform = camera.GetTransform();
    engine::GameObject* rigObject = engine::GameObject::Create("CameraRig");
    // The pose is read before the camera is reparented and its local pose zeroed, so the rig
    // stands where the camera stood and the view does not jump.
    rigObject->GetTransform().SetPositionAndRotation(cameraTransform.Position(), cameraTransform.Rotation());
    // The rig moves; the camera sits at its origin, where the shaker's offsets stay its own.
    cameraTransform.SetParent(&rigObject->GetTransform(), false);
    cameraTransform.SetLocalPosition(glm::vec3(0.0f));
    cameraTransform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    placed.rig = rigObject->AddComponent<CameraController>();
    placed.rig->m_Points = tuning.camera.points;
    placed.rig->mainCamera = &camera;
    placed.rig->uiCamera = PlaceWorldUICamera(camera);

    placed.fieldOfView = camera.GetGameObject().AddComponent<FieldOfViewController>();
    placed.fieldOfView->cam = &camera;
    placed.fieldOfView->fieldOfViewMinMax = tuning.camera.fieldOfViewMinMax;
    placed.fieldOfView->fieldOfViewChangeSpeed = tuning.camera.fieldOfViewChangeSpeed;

    placed.lens = rigObject->AddComponent<PostProcessingController>();

    placed.warp = rigObject->AddComponent<WarpEffectController>();
    // Set only after AddComponent, so a renderer lookup made at creation finds no effect yet.
    placed.warp->warpEffect = MakeWarpEffect(tuning.warp);
    placed.warp->moveOffset = tuning.warp.moveOffset;
    placed.warp->velocityScale = tuning.warp.velocityScale;
    placed.warp->OnLevelLoaded(0);  // takes the renderer now; the wheel comes with each level
    return placed;
}
