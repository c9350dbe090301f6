/*
 * Builds the demo's 3D scene in code: sky, fog, camera, light, a textured road with obstacles, the
 * wheel and a spark emitter. Objects stand on the road surface at y 0, and their heights are
 * chosen to match their sizes. The wheel's transform and the emitter are handed back so that the
 * caller can animate them; the rest needs no further calls.
 */
#include "DemoRoad.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"

namespace demo {

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ShaderKind;

// Turns its object about y at a steady rate.
class Spinner : public engine::Component {
public:
    explicit Spinner(float degreesPerSecond) : rate(degreesPerSecond) {}
    // Scaling by the frame time keeps the speed independent of the frame rate: 45 degrees per
    // second is 0.75 degrees in a frame of 1/60 s.
    void Update() override { GetTransform().Rotate({0.0f, rate * engine::Time::DeltaTime(), 0.0f}); }

private:
    float rate;
};

// Asphalt with a dashed centre line and solid edge lines; tiles along the road.
std::shared_ptr<engine::Texture> RoadTexture() {
    constexpr int W = 64, H = 128;
    std::vector<std::uint8_t> px(W * H * 4);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool edge = x < 3 || x >= W - 3;
            // The line is painted in the first half of the rows only; repeated along the road,
            // that gives dashes and gaps of equal length.
            const bool centre = std::abs(x - W / 2) < 1 + (x >= W / 2 ? 1 : 0) && y < H / 2;
            // A fixed pattern of even values from 0 to 12. At x 10, y 0 it is 370 % 7 * 2 = 12, so
            // the asphalt there is 82, with blue at 88.
            const int grain = ((x * 37 + y * 91) % 7) * 2;
            const int v = edge || centre ? 235 : 70 + grain;
            // Rows follow each other with four bytes per pixel, so x 10, y 1 starts at byte (64 +
            // 10) * 4 = 296.
            std::uint8_t* p = &px[static_cast<std::size_t>(y * W + x) * 4];
            p[0] = p[1] = static_cast<std::uint8_t>(v);
            p[2] = static_cast<std::uint8_t>(edge || centre ? 215 : v + 6);
            p[3] = 255;
        }
    }
    return std::make_shared<engine::Texture>(W, H, std::move(px));
}

// The position is the centre of the box, so callers pass half the height as y to stand it on the
// road: a car 1.2 high sits at 0.6. Yaw is in degrees.
GameObject* Box(const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 color, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetPosition(at);
    go->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    go->AddComponent<MeshRenderer>(engine::Shapes::Box(size), Material::Create(ShaderKind::Lit, color));
    return go;
}

}  // namespace

RoadParts BuildRoad() {
    engine::RenderSettings::SetSkybox(
        Material::SkyGradient({0.26f, 0.50f, 0.88f, 1.0f}, {0.80f, 0.88f, 0.97f, 1.0f}, {0.55f, 0.58f, 0.60f, 1.0f}));
    engine::RenderSettings::SetAmbientLight({0.40f, 0.43f, 0.50f, 1.0f});
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    // The same colour as the middle one of the sky gradient, so that distant ground fades into the
    // sky. Change the two together.
    engine::RenderSettings::SetFogColor({0.80f, 0.88f, 0.97f, 1.0f});
    engine::RenderSettings::SetFogStartDistance(30.0f);
    // The far end of the road is at z 180, about 191 units from the camera, so it is fully fogged
    // and its edge does not show.
    engine::RenderSettings::SetFogEndDistance(160.0f);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::MainCameraTag);
    cameraObject->GetTransform().SetPosition({0.0f, 7.0f, -11.0f});
    // Has to follow SetPosition, because the direction is worked out from where the camera stands.
    cameraObject->GetTransform().LookAt({0.0f, 0.5f, 12.0f});
    cameraObject->AddComponent<engine::Camera>()->SetFieldOfView(60.0f);

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -35.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetShadows(engine::LightShadows::Soft);
    light->SetIntensity(0.95f);

    GameObject* ground = GameObject::Create("Ground");
    // Slightly below the road, which lies at y 0; two surfaces at the same height would flicker
    // where they overlap.
    ground->GetTransform().SetPosition({0.0f, -0.02f, 80.0f});
    ground->AddComponent<MeshRenderer>(engine::Shapes::Plane(300.0f, 300.0f),
                                       Material::Create(ShaderKind::Lit, {0.42f, 0.66f, 0.36f, 1.0f}, "Grass"))
        ->SetCastShadows(false);  // flat ground shades nothing; leaving it out keeps the shadow map cheap

    GameObject* road = GameObject::Create("Road");
    road->GetTransform().SetPosition({0.0f, 0.0f, 80.0f});
    auto roadMaterial = Material::Create(ShaderKind::Lit, glm::vec4(1.0f), "Road");
    roadMaterial->SetMainTexture(RoadTexture());
    // 25 repeats over 200 units make each tile 8 units long, as long as the road is wide, with a
    // dash of 4 units and a gap of 4.
    roadMaterial->SetTextureScale({1.0f, 25.0f});
    road->AddComponent<MeshRenderer>(engine::Shapes::Plane(8.0f, 200.0f), roadMaterial)->SetCastShadows(false);

    Box("Red car", {-1.8f, 0.6f, 6.0f}, {1.8f, 1.2f, 3.6f}, {0.86f, 0.20f, 0.18f, 1.0f});
    Box("Yellow car", {1.9f, 0.6f, 14.0f}, {1.8f, 1.2f, 3.6f}, {0.97f, 0.78f, 0.16f, 1.0f}, 8.0f);
    Box("Blue van", {-1.7f, 0.9f, 24.0f}, {2.0f, 1.8f, 4.4f}, {0.20f, 0.42f, 0.86f, 1.0f});
    GameObject* glowing = Box("Glowing crate", {3.0f, 0.5f, 3.0f}, {1.0f, 1.0f, 1.0f}, {0.30f, 0.30f, 0.32f, 1.0f}, 30.0f);
    // Box takes no emission colour, so the glow is set on the finished object's material.
    glowing->GetComponent<MeshRenderer>()->Material()->SetEmissionColor({0.9f, 0.35f, 0.05f, 1.0f});
    glowing->AddComponent<Spinner>(45.0f);
    for (int i = 0; i < 6; ++i) {
        // Bricks are 1.0 deep and 1.1 apart, which leaves gaps of 0.1. Odd ones are raised by one
        // brick height, so the centres alternate between y 0.35 and 1.05.
        const float z = 36.0f + static_cast<float>(i) * 1.1f;
        Box("Brick", {0.0f, 0.35f + static_cast<float>(i % 2) * 0.7f, z}, {2.4f, 0.7f, 1.0f}, {0.72f, 0.32f, 0.22f, 1.0f});
    }

    GameObject* wheel = GameObject::Create("Wheel");
    // The height equals the wheel's radius of 1, so it touches the road. BuildHud takes this z of
    // -2 as the rest position if the wheel has not moved before the call.
    wheel->GetTransform().SetPosition({0.0f, 1.0f, -2.0f});
    // The 90 degrees about z tip the upright cylinder over so that it stands on its rim.
    wheel->GetTransform().SetEulerAngles({0.0f, 35.0f, 90.0f});
    wheel->AddComponent<MeshRenderer>(engine::Shapes::Cylinder(1.0f, 0.8f, 32),
                                      Material::Create(ShaderKind::Lit, {0.12f, 0.12f, 0.13f, 1.0f}, "Tyre"));
    // As a child of the wheel, the hub follows its position and rotation during a launch.
    GameObject* hub = GameObject::Create("Hub", &wheel->GetTransform());
    // Scales a unit cylinder to a radius of 0.55 and a width of 0.84. The tyre is 0.8 wide, so the
    // hub stands out by 0.02 on each side and is not hidden inside it.
    hub->GetTransform().SetLocalScale({0.55f, 0.84f, 0.55f});
    hub->AddComponent<MeshRenderer>(engine::Shapes::Cylinder(1.0f, 1.0f, 24),
                                    Material::Create(ShaderKind::Lit, {0.75f, 0.75f, 0.78f, 1.0f}, "Rim"));

    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform().SetPosition({-3.2f, 0.6f, 1.0f});
    ball->AddComponent<MeshRenderer>(engine::Shapes::Sphere(0.6f), Material::Create(ShaderKind::Lit, {0.95f, 0.95f, 0.95f, 1.0f}));

    GameObject* sparks = GameObject::Create("Sparks");
    // Just above the glowing crate, whose top is at y 1.0.
    sparks->GetTransform().SetPosition({3.0f, 1.1f, 3.0f});
    // Tips the emitter so that its forward direction points up.
    sparks->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* emitter = sparks->AddComponent<engine::ParticleSystem>();
    // This steady stream is separate from the burst of 40 that a launch adds.
    emitter->SetRateOverTime(40.0f);
    emitter->SetStartLifetime({0.6f, 1.1f});
    emitter->SetStartSpeed({3.0f, 5.0f});
    emitter->SetStartSize({0.10f, 0.18f});
    emitter->SetStartColorRange({1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.45f, 0.1f, 1.0f});
    // White leaves the start colours as they are; only alpha falls to 0, so sparks fade out before
    // they disappear.
    emitter->SetColorOverLifetime(glm::vec4(1.0f), {1.0f, 1.0f, 1.0f, 0.0f});
    emitter->SetGravityModifier(0.8f);
    emitter->SetShapeAngle(20.0f);
    emitter->SetShapeRadius(0.2f);
    emitter->SetSimulationSpace(engine::ParticleSpace::World);
    auto* look = sparks->AddComponent<engine::ParticleSystemRenderer>();
    look->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
    look->SetVelocityScale(0.06f);
    look->SetLengthScale(1.0f);

    GameObject* sign = GameObject::Create("Sign");
    sign->GetTransform().SetPosition({0.0f, 5.6f, 14.0f});
    sign->GetTransform().SetEulerAngles({-15.0f, 0.0f, 0.0f});
    auto* label = sign->AddComponent<engine::TextLabel>("ROAD WRECK");
    label->SetFontSize(1.6f);
    label->SetColor({1.0f, 0.84f, 0.25f, 1.0f});
    // Both pointers refer to parts of scene objects, so they are for use while those objects
    // exist.
    return {&wheel->GetTransform(), emitter};
}

}  // namespace demo
