/*
 * Builds a fixed road scene and hands back the few objects that tests change. Sky, light and fog
 * settings come first, then the camera and sun, then the solids, the particles and the label. The
 * solids share one helper that places an object and gives it a lit material, which the builder
 * then fetches again where a surface needs a texture, a glow or blending. Constant positions and
 * colours and a fixed particle seed keep the content the same from one build to the next.
 */
#include "TestScene.h"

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

namespace rendertest {

namespace {
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ShaderKind;

GameObject* Solid(const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at, glm::vec4 color) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetPosition(at);
    go->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(ShaderKind::Lit, color, name));
    return go;
}

// Makes an 8 x 8 RGBA texture of one-texel squares: texel (0,0) has an even sum and gets the dark
// 90, its neighbour (1,0) the light 230.
std::shared_ptr<engine::Texture> Checker() {
    std::vector<std::uint8_t> px(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t v = ((x + y) % 2) ? 230 : 90;
            // Rows follow each other at four bytes a texel: x = 2, y = 1 is texel 10 and starts at
            // byte 40.
            std::uint8_t* p = &px[static_cast<std::size_t>(y * 8 + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    auto t = std::make_shared<engine::Texture>(8, 8, std::move(px));
    // Blending between neighbours would wash one-texel squares out to grey, so the nearest texel
    // is taken.
    t->SetFilter(engine::TextureFilter::Point);
    return t;
}
}  // namespace

TestScene BuildTestScene() {
    TestScene s;
    engine::RenderSettings::SetSkybox(
        Material::SkyGradient({0.25f, 0.45f, 0.85f, 1.0f}, {0.85f, 0.90f, 0.95f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}));
    engine::RenderSettings::SetAmbientLight({0.40f, 0.42f, 0.48f, 1.0f});
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    // The same colour as the second one of the sky gradient, so distant surfaces fade into the sky
    // instead of standing out against it.
    engine::RenderSettings::SetFogColor({0.85f, 0.90f, 0.95f, 1.0f});
    engine::RenderSettings::SetFogStartDistance(20.0f);
    // Between 20 and 90 the fog grows evenly: at 55 it is half. The far tower, about 79 units from
    // the camera along z, is mostly fogged.
    engine::RenderSettings::SetFogEndDistance(90.0f);

    s.camera = GameObject::Create("Camera");
    s.camera->SetTag(engine::Camera::MainCameraTag);
    s.camera->GetTransform().SetPosition({0.0f, 6.0f, -9.0f});
    s.camera->GetTransform().LookAt({0.0f, 0.0f, 10.0f});
    s.camera->AddComponent<engine::Camera>();

    s.sun = GameObject::Create("Sun");
    s.sun->GetTransform().SetEulerAngles({45.0f, -40.0f, 0.0f});
    s.sun->AddComponent<engine::Light>()->SetShadows(engine::LightShadows::Soft);

    GameObject* ground = Solid("Ground", engine::Shapes::Plane(120.0f, 160.0f), {0.0f, 0.0f, 50.0f}, {0.45f, 0.65f, 0.38f, 1.0f});
    (void)ground;
    // Raised by 0.01 because two surfaces at the same height would tie in depth and flicker
    // through each other.
    GameObject* road = Solid("Road", engine::Shapes::Plane(7.0f, 160.0f), {0.0f, 0.01f, 50.0f}, glm::vec4(1.0f));
    auto roadMaterial = road->GetComponent<MeshRenderer>()->Material();
    roadMaterial->SetMainTexture(Checker());
    // With v running along the road, 20 repeats over 160 units are 8 units each, so a texel is 1
    // unit long.
    roadMaterial->SetTextureScale({1.0f, 20.0f});

    // The y of 0.6 is half the height of 1.2, which rests a box centred on its origin on the
    // ground; the other boxes follow the same rule.
    s.redBox = Solid("Red box", engine::Shapes::Box({1.8f, 1.2f, 3.5f}), {-1.6f, 0.6f, 4.0f}, {0.85f, 0.2f, 0.18f, 1.0f});
    GameObject* yellow = Solid("Yellow box", engine::Shapes::Box({1.8f, 1.2f, 3.5f}), {1.8f, 0.6f, 12.0f}, {0.95f, 0.8f, 0.15f, 1.0f});
    yellow->GetTransform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    GameObject* glow = Solid("Glow", engine::Shapes::Sphere(0.7f), {2.2f, 0.7f, 2.0f}, {0.2f, 0.2f, 0.2f, 1.0f});
    glow->GetComponent<MeshRenderer>()->Material()->SetEmissionColor({0.1f, 0.6f, 0.9f, 1.0f});
    GameObject* wheel = Solid("Wheel", engine::Shapes::Cylinder(0.9f, 0.7f, 28), {0.0f, 0.9f, -1.0f}, {0.15f, 0.15f, 0.16f, 1.0f});
    // The cylinder's axis is y, so a quarter turn about z lays it along x. Its radius of 0.9
    // equals the height of its centre, so the rim meets the ground.
    wheel->GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    GameObject* glass = Solid("Glass", engine::Shapes::Box({3.0f, 2.0f, 0.1f}), {0.0f, 1.0f, 20.0f}, {0.6f, 0.85f, 1.0f, 0.45f});
    glass->GetComponent<MeshRenderer>()->Material()->SetBlend(engine::BlendMode::Transparent);
    Solid("Far tower", engine::Shapes::Box({4.0f, 12.0f, 4.0f}), {-8.0f, 6.0f, 70.0f}, {0.9f, 0.9f, 0.9f, 1.0f});

    s.sparks = GameObject::Create("Sparks");
    s.sparks->GetTransform().SetPosition({2.2f, 1.5f, 2.0f});
    s.sparks->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* emitter = s.sparks->AddComponent<engine::ParticleSystem>();
    // With no steady rate, particles come from the burst entry alone: 30 at time 0.
    emitter->SetRateOverTime(0.0f);
    emitter->SetBursts({{0.0f, 30}});
    emitter->SetStartSpeed({3.0f, 5.0f});
    emitter->SetStartLifetime(2.0f);
    emitter->SetStartSize(0.15f);
    emitter->SetStartColor({1.0f, 0.7f, 0.2f, 1.0f});
    emitter->SetShapeAngle(30.0f);
    emitter->SetShapeRadius(0.1f);
    emitter->SetGravityModifier(0.5f);
    emitter->SetSimulationSpace(engine::ParticleSpace::World);
    // Speeds are drawn from the range 3 to 5, so a fixed seed is needed for the sparks to repeat
    // from run to run.
    emitter->SetRandomSeed(7);
    auto* look = s.sparks->AddComponent<engine::ParticleSystemRenderer>();
    look->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
    look->SetVelocityScale(0.08f);

    s.label = GameObject::Create("Label");
    s.label->GetTransform().SetPosition({0.0f, 3.6f, 8.0f});
    s.label->GetTransform().SetEulerAngles({-20.0f, 0.0f, 0.0f});
    auto* text = s.label->AddComponent<engine::TextLabel>("X1.2");
    text->SetFontSize(1.4f);
    text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    return s;
}

}  // namespace rendertest
