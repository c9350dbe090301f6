#include "game/presentation/LevelStage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/RecieveMaterialFromVisualSettings.h"
#include "game/presentation/VisualSettingChanger.h"

namespace {

// The road's slab is cut into tiles this long (m): a cylinder against one box hundreds of
// metres long gets contacts too coarse to roll on, and the wheel loses its speed in jolts.
constexpr float RoadTileLength = 20.0f;

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ShaderKind;

// Asphalt with a dashed centre line and solid edge lines; one tile repeats along the road.
std::shared_ptr<engine::Texture> RoadTexture(const LevelRoad& look) {
    const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    const int asphalt[3] = {byte(look.asphalt.r), byte(look.asphalt.g), byte(look.asphalt.b)};
    const int line[3] = {byte(look.lines.r), byte(look.lines.g), byte(look.lines.b)};
    constexpr int W = 64, H = 128;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(W * H * 4));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool edge = (x >= 3 && x < 6) || (x >= W - 6 && x < W - 3);
            const bool dash = (x == W / 2 - 1 || x == W / 2) && y < H / 2;
            // A little grain, so the asphalt does not read as a flat sheet.
            const int grain = ((x * 53 + y * 97) % 9) * 2;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * W + x) * 4)];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(edge || dash ? line[c] : std::min(255, asphalt[c] + grain));
            p[3] = 255;
        }
    }
    return std::make_shared<engine::Texture>(W, H, std::move(px));
}

GameObject* Solid(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at,
                  glm::vec4 color) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform().SetPosition(at);
    object->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(ShaderKind::Lit, color, name));
    return object;
}

// Trees along both sides, so speed and distance read on the road.
void PlaceTrees(engine::Transform* parent, const LevelRoad& road, float until, std::vector<MeshRenderer*>& scenery) {
    auto trunk = engine::Shapes::Cylinder(0.25f, 2.0f, 10);
    auto crown = engine::Shapes::Sphere(1.4f, 14, 10);
    auto bark = Material::Create(ShaderKind::Lit, {0.45f, 0.30f, 0.18f, 1.0f}, "Bark");
    auto leaves = Material::Create(ShaderKind::Lit, {0.24f, 0.56f, 0.26f, 1.0f}, "Leaves");
    for (float row = road.start + 21.0f; row < until; row += 22.0f) {
        for (float side : {-1.0f, 1.0f}) {
            const float z = row + (side > 0.0f ? 11.0f : 0.0f);
            GameObject* tree = GameObject::Create("Tree", parent);
            tree->GetTransform().SetPosition({side * (road.width * 0.5f + 4.0f), 0.0f, z});
            GameObject* stem = GameObject::Create("Trunk", &tree->GetTransform());
            stem->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            stem->AddComponent<MeshRenderer>(trunk, bark);
            GameObject* top = GameObject::Create("Crown", &tree->GetTransform());
            top->GetTransform().SetLocalPosition({0.0f, 2.9f, 0.0f});
            scenery.push_back(top->AddComponent<MeshRenderer>(crown, leaves));
            top->AddComponent<RecieveMaterialFromVisualSettings>();
        }
    }
}

// Red and white blocks, the paint of a kerb barrier; one pair repeats along it.
std::shared_ptr<engine::Texture> KerbTexture() {
    constexpr int W = 8, H = 32;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(W * H * 4));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool red = y < H / 2;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * W + x) * 4)];
            p[0] = red ? 204 : 240;
            p[1] = red ? 40 : 240;
            p[2] = red ? 36 : 236;
            p[3] = 255;
        }
    return std::make_shared<engine::Texture>(W, H, std::move(px));
}

// Kerb barriers along both edges of the road and the finish: solid, so a wheel rolling or
// drifting into one is turned back onto the road, and low, so a wild shot flies over it
// into the field, out of play.
void PlaceBarriers(engine::Transform* parent, const LevelRoad& road, float until) {
    if (road.barrierHeight <= 0.0f) return;
    constexpr float Thickness = 0.35f;
    const float length = until - road.start;
    auto block = engine::Shapes::Box({Thickness, road.barrierHeight, length});
    auto paint = Material::Create(ShaderKind::Lit, engine::Colors::White, "Kerb");
    paint->SetMainTexture(KerbTexture());
    paint->SetTextureScale({1.0f, length / 4.0f});
    for (float side : {-1.0f, 1.0f}) {
        GameObject* barrier = GameObject::Create("Barrier", parent);
        barrier->GetTransform().SetPosition(
            {side * (road.width * 0.5f + Thickness * 0.5f), road.barrierHeight * 0.5f, road.start + 0.5f * length});
        barrier->AddComponent<MeshRenderer>(block, paint);
        barrier->AddComponent<engine::BoxCollider>()->SetSize({Thickness, road.barrierHeight, length});
    }
}

// Low hedges along both road sides; like the tree crowns they wear the look's scenery material.
void PlaceHedges(engine::Transform* parent, const LevelRoad& road, float until, std::vector<MeshRenderer*>& scenery) {
    const float length = until - road.start;
    auto hedge = engine::Shapes::Box({0.7f, 0.6f, length});
    for (float side : {-1.0f, 1.0f}) {
        GameObject* row = Solid("Hedge", parent, hedge, {side * (road.width * 0.5f + 1.6f), 0.3f, road.start + 0.5f * length},
                                {0.26f, 0.50f, 0.24f, 1.0f});
        row->AddComponent<RecieveMaterialFromVisualSettings>();
        scenery.push_back(row->GetComponent<MeshRenderer>());
    }
}

// Street lamps on both sides, staggered, their heads leaning over the road: at night they are
// what lights the way, their heads glowing in the look's lamp colour.
void PlaceLamps(engine::Transform* parent, const LevelRoad& road, const std::shared_ptr<Material>& glow) {
    constexpr float Spacing = 36.0f, Height = 5.2f, Reach = 1.4f;
    auto post = engine::Shapes::Box({0.16f, Height, 0.16f});
    auto arm = engine::Shapes::Box({Reach, 0.12f, 0.14f});
    auto head = engine::Shapes::Box({0.8f, 0.2f, 0.5f});
    auto steel = Material::Create(ShaderKind::Lit, {0.22f, 0.23f, 0.26f, 1.0f}, "LampPost");
    int index = 0;
    for (float z = road.start + 18.0f; z < road.End(); z += Spacing * 0.5f, ++index) {
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * (road.width * 0.5f + 0.9f);
        GameObject* lamp = GameObject::Create("Lamp", parent);
        lamp->GetTransform().SetPosition({x, 0.0f, z});
        const auto part = [&](const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at,
                              const std::shared_ptr<Material>& material) {
            GameObject* piece = GameObject::Create(name, &lamp->GetTransform());
            piece->GetTransform().SetLocalPosition(at);
            return piece->AddComponent<MeshRenderer>(std::move(mesh), material);
        };
        part("Post", post, {0.0f, Height * 0.5f, 0.0f}, steel);
        part("Arm", arm, {-side * Reach * 0.5f, Height, 0.0f}, steel);
        part("LampHead", head, {-side * Reach, Height - 0.12f, 0.0f}, glow)->SetCastShadows(false);
    }
}

// A strip of water beside the road, past the trees on the right; hidden until a look has water.
MeshRenderer* PlaceWater(engine::Transform* parent, const LevelRoad& road, float from, float to) {
    constexpr float Width = 36.0f;
    GameObject* water = Solid("Water", parent, engine::Shapes::Plane(Width, to - from),
                              {road.width * 0.5f + 8.0f + 0.5f * Width, 0.02f, 0.5f * (from + to)}, {0.2f, 0.4f, 0.6f, 1.0f});
    auto* renderer = water->GetComponent<MeshRenderer>();
    renderer->SetCastShadows(false);
    renderer->SetEnabled(false);
    return renderer;
}

}  // namespace

LevelStage PlaceLevelStage(engine::GameObject& levelRoot, const StageSetup& setup) {
    const LevelRoad& road = setup.road;
    const LevelVisualSettings* look = setup.look;
    LevelStage placed;
    GameObject* stage = GameObject::Create("Stage", &levelRoot.GetTransform());
    engine::Transform* root = &stage->GetTransform();

    GameObject* sun = GameObject::Create("Sun", root);
    auto* light = sun->AddComponent<engine::Light>();
    light->SetShadows(engine::LightShadows::Soft);
    // Where a look without a direction of its own leaves the sun: high, from the front left.
    sun->GetTransform().SetEulerAngles({50.0f, -35.0f, 0.0f});

    // The field reaches well past the finish and to the sides, so the fog meets grass, not
    // the sky's underside; it is solid too, so parts thrown off the road come to rest on it.
    const float end = road.End() + setup.finishLength;
    const float fieldFrom = road.start - 60.0f, fieldTo = end + 80.0f;
    const float fieldWidth = std::max(320.0f, road.width + 200.0f);
    placed.field = Solid("Ground", root, engine::Shapes::Plane(fieldWidth, fieldTo - fieldFrom),
                         {0.0f, -0.02f, 0.5f * (fieldFrom + fieldTo)}, road.grass);
    auto* fieldCollider = placed.field->AddComponent<engine::BoxCollider>();
    fieldCollider->SetCenter({0.0f, -0.5f, 0.0f});
    fieldCollider->SetSize({fieldWidth, 1.0f, fieldTo - fieldFrom});

    placed.road = Solid("Road", root, engine::Shapes::Plane(road.width, road.length),
                        {0.0f, 0.0f, road.start + road.length * 0.5f}, glm::vec4(1.0f));
    auto roadMaterial = placed.road->GetComponent<MeshRenderer>()->Material();
    roadMaterial->SetMainTexture(RoadTexture(road));
    roadMaterial->SetTextureScale({1.0f, road.length / 8.0f});
    // A slab under the painted surface, its top flush with it: what the wheel rolls on.
    const int tiles = std::max(1, static_cast<int>(std::ceil(road.length / RoadTileLength)));
    const float tile = road.length / static_cast<float>(tiles);
    for (int i = 0; i < tiles; ++i) {
        auto* roadCollider = placed.road->AddComponent<engine::BoxCollider>();
        roadCollider->SetCenter({0.0f, -0.5f, -0.5f * road.length + (static_cast<float>(i) + 0.5f) * tile});
        roadCollider->SetSize({road.width, 1.0f, tile});
    }
    PlaceBarriers(root, road, end);
    std::vector<MeshRenderer*> scenery;
    if (road.trees) PlaceTrees(root, road, end, scenery);
    if (road.trees) PlaceHedges(root, road, road.End(), scenery);
    if (look && look->lampMaterial) PlaceLamps(root, road, look->lampMaterial);
    placed.sun = light;
    placed.water = PlaceWater(root, road, fieldFrom, fieldTo);
    // The main scene's changer dresses the level once loaded; a level on its own wears its look now.
    if (!VisualSettingChanger::TakeLevel(placed.sun, placed.water)) {
        ApplyLevelVisualSettings(look ? *look : LevelVisualSettings{}, placed.sun, placed.water);
        if (look && look->objectsMaterial)
            for (MeshRenderer* renderer : scenery) renderer->SetSharedMaterial(look->objectsMaterial);
    }

    // The opening view: behind and above the start of the road, looking down it.
    GameObject* view = GameObject::Create("CameraStartPoint", root);
    const glm::vec3 sling = setup.slingshot;
    view->GetTransform().SetPosition(sling + glm::vec3(0.0f, 6.5f, -10.0f));
    view->GetTransform().LookAt(sling + glm::vec3(0.0f, 0.5f, 14.0f));
    if (CameraController::Instance()) {
        // The camera rig snaps to the wheel's start view on the level's first frame; moving
        // the camera itself would leave it offset inside the rig.
    } else if (engine::Camera* gameCamera = engine::Camera::Main()) {
        gameCamera->GetTransform().SetPositionAndRotation(view->GetTransform().Position(), view->GetTransform().Rotation());
    } else {
        view->SetTag(engine::Camera::MainCameraTag);
        view->AddComponent<engine::Camera>()->SetFieldOfView(60.0f);
    }
    return placed;
}
