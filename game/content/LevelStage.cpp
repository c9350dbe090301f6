/*
 * Places the scenery of a level under one "Stage" object: the sun, the ground, a textured road,
 * rows of trees and the opening view. PlaceLevelStage runs the steps in turn and the helpers above
 * it make the parts. The sun is created first because ApplyLevelLook sets its light along with the
 * sky and fog. The view ends up either on the main camera or as a camera itself.
 */
#include "game/content/LevelStage.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "game/content/LevelLook.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ShaderKind;

constexpr float RoadWidth = 8.0f;
constexpr float RoadLength = 220.0f;
// With a length of 220 the road runs from z = -15 to z = 205.
constexpr float RoadStartZ = -15.0f;

// Asphalt with a dashed centre line and solid edge lines; one tile repeats along the road.
std::shared_ptr<engine::Texture> RoadTexture() {
    constexpr int W = 64, H = 128;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(W * H * 4));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Texels 3 to 5 and 58 to 60, a mirrored pair. On a road 8 wide a texel is 0.125, so
            // each line is 0.375 wide and as far from the edge.
            const bool edge = (x >= 3 && x < 6) || (x >= W - 6 && x < W - 3);
            // Two texels about the middle, painted over half the tile; the bare other half makes
            // the gap between dashes.
            const bool dash = (x == W / 2 - 1 || x == W / 2) && y < H / 2;
            // A fixed pattern of even steps from 0 to 16, the same on each run. At x = 1, y = 0 it
            // is 16, so the asphalt there is 82 with a blue of 90.
            const int grain = ((x * 53 + y * 97) % 9) * 2;
            const int v = edge || dash ? 236 : 66 + grain;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * W + x) * 4)];
            p[0] = p[1] = static_cast<std::uint8_t>(v);
            p[2] = static_cast<std::uint8_t>(edge || dash ? 220 : v + 8);
            p[3] = 255;
        }
    }
    return std::make_shared<engine::Texture>(W, H, std::move(px));
}

// Each call makes its own material, so the road's can be changed later without touching the
// ground's.
GameObject* Solid(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at,
                  glm::vec4 color) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform().SetPosition(at);
    object->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(ShaderKind::Lit, color, name));
    return object;
}

// Trees along both sides, so speed and distance read on the road.
void PlaceTrees(engine::Transform* parent) {
    // The meshes and materials are made once and shared by all 16 trees, so a change to one of
    // them shows on every tree.
    auto trunk = engine::Shapes::Cylinder(0.25f, 2.0f, 10);
    auto crown = engine::Shapes::Sphere(1.4f, 14, 10);
    auto bark = Material::Create(ShaderKind::Lit, {0.45f, 0.30f, 0.18f, 1.0f}, "Bark");
    auto leaves = Material::Create(ShaderKind::Lit, {0.24f, 0.56f, 0.26f, 1.0f}, "Leaves");
    for (int i = 0; i < 8; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            // The right row is shifted by half a gap, so the sides alternate: the left has trees
            // at 6, 28 and on to 160, the right at 17, 39 and on to 171.
            const float z = 6.0f + 22.0f * static_cast<float>(i) + (side > 0.0f ? 11.0f : 0.0f);
            GameObject* tree = GameObject::Create("Tree", parent);
            tree->GetTransform().SetPosition({side * (RoadWidth * 0.5f + 4.0f), 0.0f, z});
            GameObject* stem = GameObject::Create("Trunk", &tree->GetTransform());
            stem->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            stem->AddComponent<MeshRenderer>(trunk, bark);
            GameObject* top = GameObject::Create("Crown", &tree->GetTransform());
            // The crown reaches from 1.5 to 4.3, so it hides the top of the trunk, which ends at
            // 2.
            top->GetTransform().SetLocalPosition({0.0f, 2.9f, 0.0f});
            top->AddComponent<MeshRenderer>(crown, leaves);
        }
    }
}

}  // namespace

void PlaceLevelStage(engine::GameObject& levelRoot, const LevelDescription& level) {
    GameObject* stage = GameObject::Create("Stage", &levelRoot.GetTransform());
    engine::Transform* root = &stage->GetTransform();

    GameObject* sun = GameObject::Create("Sun", root);
    auto* light = sun->AddComponent<engine::Light>();
    light->SetShadows(engine::LightShadows::Soft);
    ApplyLevelLook(level.look, light);

    // Lies 0.02 below the road so the two surfaces do not flicker through each other. It spans z
    // from -70 to 250, past both ends of the road.
    Solid("Ground", root, engine::Shapes::Plane(320.0f, 320.0f), {0.0f, -0.02f, 90.0f}, {0.44f, 0.68f, 0.36f, 1.0f});
    GameObject* road = Solid("Road", root, engine::Shapes::Plane(RoadWidth, RoadLength), {0.0f, 0.0f, RoadStartZ + RoadLength * 0.5f},
                             glm::vec4(1.0f));
    auto roadMaterial = road->GetComponent<MeshRenderer>()->Material();
    roadMaterial->SetMainTexture(RoadTexture());
    // One tile for every 8 units of road, 27.5 in all. Tied to the length, so a longer road gets
    // more dashes and not stretched ones.
    roadMaterial->SetTextureScale({1.0f, RoadLength / 8.0f});
    PlaceTrees(root);

    // The opening view: behind and above the start of the road, looking down it.
    GameObject* view = GameObject::Create("CameraStartPoint", root);
    view->GetTransform().SetPosition({0.0f, 6.5f, -10.0f});
    // Needs the position set above, since the direction is taken from there: 6 down over 24 ahead,
    // a tilt of about 14 degrees.
    view->GetTransform().LookAt({0.0f, 0.5f, 14.0f});
    // A main camera that already exists is moved to the view; otherwise the view point itself
    // becomes the main camera.
    if (engine::Camera* gameCamera = engine::Camera::Main()) {
        gameCamera->GetTransform().SetPositionAndRotation(view->GetTransform().Position(), view->GetTransform().Rotation());
    } else {
        view->SetTag(engine::Camera::MainCameraTag);
        view->AddComponent<engine::Camera>()->SetFieldOfView(60.0f);
    }
}
