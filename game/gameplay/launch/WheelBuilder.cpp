/*
 * Assembles the wheel from a setup. BuildWheel creates a root that carries the body, the collider
 * and the gameplay components, then hangs the drawn parts, the dust emitter, the speed text and
 * the smoke pool under it and returns pointers to what it made. Smoke templates live in run-local
 * state and are looked up by the settings they were made from, so they outlast a single BuildWheel
 * call. MakeGround is called separately, with the template that BuildWheel returned, for each
 * surface that should puff.
 */
#include "game/gameplay/launch/WheelBuilder.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextLabel.h"
#include "game/presentation/WorldUILayer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PoolGenerator.h"
#include "game/gameplay/launch/LaunchLayers.h"
#include "game/gameplay/launch/WheelCarHits.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ShaderKind;

// Mesh and material are shared pointers taken by value, so a caller can pass the same block or
// rubber to many parts and they share one copy. The position and angles are local to the parent.
GameObject* Part(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<Material> material, glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(at);
    object->GetTransform().SetLocalEulerAngles(euler);
    object->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// The tyre, its tread, the rim and a hub with three spokes, so the roll reads on screen.
GameObject* BuildVisualBody(const WheelSetup& setup, engine::Transform* root) {
    GameObject* holder = GameObject::Create("WheelHolder", root);
    engine::Transform* body = &holder->GetTransform();
    const float r = setup.radius;
    const float w = setup.width;
    // Cylinders run along y; turned 90 degrees about z they run along the axle (x).
    const glm::vec3 sideways{0.0f, 0.0f, 90.0f};

    auto rubber = Material::Create(ShaderKind::Lit, setup.tyreColor, "Tyre");
    Part("Tyre", body, engine::Shapes::Cylinder(r - 0.06f, w, 40), rubber, glm::vec3(0.0f), sideways);

    auto tread = Material::Create(ShaderKind::Lit, setup.treadColor, "Tread");
    // Each block fills 55% of its share of the circumference and leaves the rest as a gap: with r
    // = 1 and 20 blocks the share is 0.314 and the block 0.173 long. The max keeps a setup with no
    // blocks from dividing by zero; the loop below then adds none.
    auto block = engine::Shapes::Box({w * 0.92f, 0.14f, 2.0f * 3.14159265f * r / static_cast<float>(std::max(1, setup.treadBlocks)) * 0.55f});
    for (int i = 0; i < setup.treadBlocks; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(setup.treadBlocks);
        const float a = glm::radians(angle);
        // Block centres sit 0.07 inside the radius and blocks are 0.14 thick, so their outer faces
        // reach r, 0.06 proud of the tyre. Turning each block about x by its own angle keeps its
        // thin side pointing outward: at 90 degrees the block sits on +z and its y axis points
        // along z.
        const glm::vec3 at{0.0f, std::cos(a) * (r - 0.07f), std::sin(a) * (r - 0.07f)};
        Part("Tread", body, block, tread, at, {angle, 0.0f, 0.0f});
    }

    auto rim = Material::Create(ShaderKind::Lit, setup.rimColor, "Rim");
    Part("Rim", body, engine::Shapes::Cylinder(r * 0.62f, w + 0.04f, 32), rim, glm::vec3(0.0f), sideways);
    auto hub = Material::Create(ShaderKind::Lit, setup.hubColor, "Hub");
    Part("Hub", body, engine::Shapes::Cylinder(r * 0.2f, w + 0.12f, 20), hub, glm::vec3(0.0f), sideways);
    auto spoke = engine::Shapes::Box({w + 0.08f, r * 0.12f, r * 1.16f});
    // Each spoke is a bar through the centre, so three bars 60 degrees apart show six arms. They
    // end at 0.58 r, inside the rim's 0.62 r, and the widths step up from rim to spoke to hub so
    // that no side faces coincide and flicker.
    for (int i = 0; i < 3; ++i) Part("Spoke", body, spoke, hub, glm::vec3(0.0f), {60.0f * static_cast<float>(i), 0.0f, 0.0f});
    return holder;
}

// Dust left on the road behind the wheel; plays from the launch on.
engine::ParticleSystem* BuildTrail(const WheelSetup& setup, engine::Transform* root) {
    GameObject* object = GameObject::Create("WheelTrail", root);
    auto* dust = object->AddComponent<engine::ParticleSystem>();
    dust->SetPlayOnAwake(false);
    dust->SetLooping(true);
    dust->SetDuration(1.0f);
    dust->SetRateOverTime(setup.trailRate);
    dust->SetShape(engine::ParticleShape::Sphere);
    dust->SetShapeRadius(setup.width * 0.4f);
    dust->SetStartLifetime({0.45f, 0.8f});
    dust->SetStartSpeed({0.2f, 0.9f});
    dust->SetStartSize({0.35f, 0.65f});
    dust->SetStartColor(setup.trailColor);
    dust->SetColorOverLifetime({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    dust->SetSizeOverLifetime(1.0f, 2.4f);
    dust->SetGravityModifier(-0.05f);
    // In world space the dust stays where it was emitted; in local space it would travel and turn
    // with the wheel.
    dust->SetSimulationSpace(engine::ParticleSpace::World);
    // With lives of at most 0.8 s, a trailRate up to 200 per second stays within this cap (200 x
    // 0.8 = 160).
    dust->SetMaxParticles(160);
    object->AddComponent<engine::ParticleSystemRenderer>();
    auto* trail = object->AddComponent<WheelTrail>();
    trail->trail = dust;
    return dust;
}

WheelUI* BuildSpeedReadout(const WheelSetup& setup, engine::Transform* root) {
    GameObject* display = GameObject::Create("WheelUI", root);
    // Measured from the wheel's centre, so the radius is added to clear the tyre: radius 1.5 and
    // height 0.8 put the text 2.3 up.
    display->GetTransform().SetLocalPosition({0.0f, setup.radius + setup.speedTextHeight, 0.0f});
    auto* group = display->AddComponent<engine::CanvasGroup>();
    GameObject* text = GameObject::Create("SpeedText", &display->GetTransform());
    text->SetLayer(PresentationLayers::WorldUI);
    auto* label = text->AddComponent<engine::TextLabel>();
    label->SetFontSize(setup.speedTextSize);
    label->SetColor(setup.speedTextColor);
    label->SetFacing(engine::LabelFacing::Camera);
    label->SetAlignment(engine::Alignment::MiddleCenter);
    auto* ui = display->AddComponent<WheelUI>();
    ui->speedText = label;
    ui->canvasGroup = group;
    ui->heightAboveWheel = setup.speedTextHeight;
    ui->fullSizeDistance = setup.speedTextFullSizeDistance;
    return ui;
}

ParticlePoolObject* BuildSmokeAsset(const WheelSetup& setup) {
    GameObject* object = GameObject::CreatePrefab("WheelSmoke");
    // Puffs leave the cone sideways and upward, away from the road.
    object->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* smoke = object->AddComponent<engine::ParticleSystem>();
    smoke->SetPlayOnAwake(true);
    smoke->SetLooping(false);
    smoke->SetDuration(1.1f);
    // No steady emission: the whole puff comes from the single burst at time 0. The 1.1 s duration
    // outlasts the longest particle life of 1 s.
    smoke->SetRateOverTime(0.0f);
    smoke->SetBursts({{0.0f, setup.smokeBurst}});
    smoke->SetShapeAngle(70.0f);
    smoke->SetShapeRadius(setup.width * 0.6f);
    smoke->SetStartLifetime({0.5f, 1.0f});
    smoke->SetStartSpeed({1.5f, 3.5f});
    smoke->SetStartSize({0.7f, 1.3f});
    smoke->SetStartColor(setup.smokeColor);
    smoke->SetColorOverLifetime({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    smoke->SetSizeOverLifetime(1.0f, 2.6f);
    smoke->SetGravityModifier(-0.08f);
    smoke->SetSimulationSpace(engine::ParticleSpace::World);
    object->AddComponent<engine::ParticleSystemRenderer>();
    auto* pooled = object->AddComponent<ParticlePoolObject>();
    // A template never wakes, so its handle is set here rather than found on creation.
    pooled->particle = smoke;
    return pooled;
}

// What the smoke template is made from.
struct SmokeKey {
    // These must cover every setup value BuildSmokeAsset reads. One left out would let two wheels
    // with different smoke share the template of whichever was built first.
    float width;
    int burst;
    engine::Color color;
    // Compares all fields exactly, so even a tiny difference in width gives a separate template.
    bool operator==(const SmokeKey&) const = default;
};

// The smoke templates of the run, one per setup.
struct SmokeTemplates {
    std::vector<std::pair<SmokeKey, engine::Ref<ParticlePoolObject>>> made;
};

}  // namespace

ParticlePoolObject* WheelSmokeAsset(const WheelSetup& setup) {
    // Pools are keyed by their template: levels whose wheels puff alike share one template
    // (and one pool) instead of growing a pool each level, and a wheel that puffs otherwise
    // gets a template of its own.
    const SmokeKey key{setup.width, setup.smokeBurst, setup.smokeColor};
    auto& made = engine::RunLocal<SmokeTemplates>().made;
    // An entry whose template no longer exists is passed over, and a new one is then built and
    // appended.
    for (const auto& [madeFrom, asset] : made)
        if (madeFrom == key && asset) return asset.Get();
    ParticlePoolObject* asset = BuildSmokeAsset(setup);
    made.emplace_back(key, asset);
    return asset;
}

WheelBuild BuildWheel(const WheelSetup& setup, engine::Transform* parent, const glm::vec3& position) {
    WheelBuild built;
    built.radius = setup.radius;
    GameObject* root = GameObject::Create("Wheel", parent);
    root->SetLayer(LaunchLayers::Wheel);
    root->GetTransform().SetPosition(position);
    // Sets the world rotation to identity (glm takes w first), so a turned parent does not tilt
    // the axle.
    root->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(setup.mass);
    body->SetDrag(setup.drag);
    body->SetAngularDrag(setup.angularDrag);
    // Physics does not move the wheel until this is cleared. WheelPlayArea also reads it as "not
    // launched yet" and starts no timers meanwhile.
    body->SetIsKinematic(true);
    // Launched at up to 300 units a second, it must not pass through a car between two steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* collider = root->AddComponent<engine::CylinderCollider>();
    // The axis matches the drawn cylinders, which are turned onto x, and the full radius matches
    // the outer faces of the tread.
    collider->SetDirection(engine::ShapeAxis::X);
    collider->SetRadius(setup.radius);
    collider->SetHeight(setup.width);

    // Wheel::Awake takes the body, the collider and the lane limits, so the root's position, both
    // components and the boundary set below must be in place before the wheel wakes.
    Wheel* wheel = root->AddComponent<Wheel>();
    root->AddComponent<WheelCarHits>();
    wheel->maxMoveSpeed = setup.maxMoveSpeed;
    wheel->boundary = setup.boundary;
    wheel->forceDirection = setup.forceDirection;
    wheel->groundMask = LaunchLayers::GroundMask;
    wheel->accelerationOnGround = setup.accelerationOnGround;
    wheel->accelerationInAir = setup.accelerationInAir;
    wheel->minDriveSpeed = setup.minDriveSpeed;
    wheel->velocityXMinMax = setup.velocityXMinMax;
    wheel->maxRiseSpeed = setup.maxRiseSpeed;
    built.wheel = wheel;

    built.wheelHolder = BuildVisualBody(setup, &root->GetTransform());
    auto* shake = root->AddComponent<WheelShake>();
    // Only the holder is handed over for shaking; the collider and body stay on the root, outside
    // it.
    shake->wheelHolder = built.wheelHolder;
    shake->groundMask = LaunchLayers::GroundMask;
    shake->shakeStrength = setup.shakeStrength;
    shake->shakeDuration = setup.shakeDuration;
    shake->shakeVibratio = setup.shakeVibratio;
    shake->cameraShakePreset = setup.takeOffShake;
    shake->chromaticAberrationPreset = setup.takeOffAberration;
    built.shake = shake;

    built.trail = BuildTrail(setup, &root->GetTransform())->GetComponent<WheelTrail>();
    built.ui = BuildSpeedReadout(setup, &root->GetTransform());

    built.smokeEffectAsset = WheelSmokeAsset(setup);
    GameObject* pools = GameObject::Create("WheelSmokePool", &root->GetTransform());
    auto* generator = pools->AddComponent<PoolGenerator>();
    // The pool is registered under the template's own object name, with the template itself as its
    // source.
    generator->pools.push_back({built.smokeEffectAsset->GetGameObject().Name(), built.smokeEffectAsset, setup.smokePoolSize});
    return built;
}

Ground* MakeGround(engine::GameObject& surface, ParticlePoolObject* smoke) {
    surface.SetLayer(LaunchLayers::Ground);
    auto* ground = surface.GetComponent<Ground>();
    // A surface that already has a Ground keeps it, so a repeated call only replaces its smoke.
    if (!ground) ground = surface.AddComponent<Ground>();
    ground->smokeEffectAsset = smoke;
    return ground;
}
