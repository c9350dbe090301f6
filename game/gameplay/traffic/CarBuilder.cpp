#include "game/gameplay/traffic/CarBuilder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "game/economy/CoinCollect.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarBreakWindshield.h"
#include "game/gameplay/traffic/CarBreakable.h"
#include "game/gameplay/traffic/CarBreakablePart.h"
#include "game/gameplay/traffic/CarCollisionParticles.h"
#include "game/gameplay/traffic/CarCollisionTrigger.h"
#include "game/gameplay/traffic/CarDemolitionFee.h"
#include "game/gameplay/traffic/CarHideUnvisibleParts.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/gameplay/traffic/CarMovememt.h"
#include "game/gameplay/traffic/CarPartIcons.h"
#include "game/gameplay/traffic/CarShowPerfect.h"
#include "game/presentation/SlowmotionTrigger.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::Transform;

constexpr float PieceGap = 0.03f;  // air between the windshield's pieces

// A mesh of several placed meshes, each its own sub-mesh (material slot).
std::shared_ptr<engine::Mesh> Merge(const std::vector<std::pair<std::shared_ptr<engine::Mesh>, glm::mat4>>& pieces,
                                    std::string name) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<engine::SubMesh> subMeshes;
    for (const auto& [mesh, place] : pieces) {
        const auto base = static_cast<std::uint32_t>(positions.size());
        // Normals take only the upper 3x3 of the placement, so they turn without being shifted.
        // This is right for the pure rotations passed here; a placement with uneven scale would
        // need the inverse transpose.
        const glm::mat3 turn(place);
        for (const glm::vec3& p : mesh->Positions()) positions.push_back(glm::vec3(place * glm::vec4(p, 1.0f)));
        for (const glm::vec3& n : mesh->Normals()) normals.push_back(glm::normalize(turn * n));
        uvs.insert(uvs.end(), mesh->Uvs().begin(), mesh->Uvs().end());
        engine::SubMesh sub;
        sub.indexStart = static_cast<std::uint32_t>(indices.size());
        // Each mesh counts its vertices from zero, so its indices are moved past those already
        // merged. If the first mesh has 24 vertices, index 0 of the second becomes 24.
        for (std::uint32_t i : mesh->Indices()) indices.push_back(base + i);
        sub.indexCount = static_cast<std::uint32_t>(indices.size()) - sub.indexStart;
        subMeshes.push_back(sub);
    }
    auto merged = std::make_shared<engine::Mesh>(std::move(name));
    merged->SetVertices(std::move(positions), std::move(normals), std::move(uvs));
    merged->SetTriangles(std::move(indices), std::move(subMeshes));
    return merged;
}

// A wheel lying along x: the tyre (slot 0), then the hub and two crossed spokes (slot 1),
// so its spin shows.
std::shared_ptr<engine::Mesh> WheelMesh(const CarWheel& wheel) {
    // The cylinder stands along y; a quarter turn about z lays it along x, the wheel's axle.
    const glm::mat4 alongX = glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    const float r = wheel.radius, w = wheel.width;
    // The hub and spokes are slightly wider than the tyre so they show on both faces: the hub
    // stands out 0.01 per side and the spokes 0.02. With a radius of 0.3 the hub's radius is 0.165
    // and a spoke is 0.45 long, inside the 0.6 diameter.
    auto hub = engine::Shapes::Cylinder(0.55f * r, w + 0.02f, 16);
    auto spoke = engine::Shapes::Box({w + 0.04f, 0.16f * r, 1.5f * r});
    const glm::mat4 crossed = glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto hubs = Merge({{hub, alongX}, {spoke, glm::mat4(1.0f)}, {spoke, crossed}}, "Hub");
    // The hub pieces share slot 1: fold their sub-meshes into one range.
    std::vector<engine::SubMesh> one{{0, static_cast<std::uint32_t>(hubs->Indices().size())}};
    std::vector<std::uint32_t> hubIndices = hubs->Indices();
    hubs->SetTriangles(std::move(hubIndices), std::move(one));
    // The order fixes the material slots: BuildCar creates the renderer with the tyre material and
    // puts the hub material in slot 1.
    return Merge({{engine::Shapes::Cylinder(r, w, 24), alongX}, {hubs, glm::mat4(1.0f)}}, "Wheel");
}

// The car's materials, one per palette colour, shared by its renderers (each renderer makes
// its own copy when it is tweened), and its box and wheel meshes from the store of shapes.
class Paints {
public:
    Paints(const CarPalette& palette, CarMeshes& meshes) : palette(palette), meshes(meshes) {
        for (CarPaint paint : {CarPaint::Body, CarPaint::Accent, CarPaint::Trim, CarPaint::Glass, CarPaint::Headlight,
                               CarPaint::Taillight})
            materials[paint] = Make(paint);
        tire = Material::Create(engine::ShaderKind::Lit, palette.tire, "Tire");
        hub = Material::Create(engine::ShaderKind::Lit, palette.hub, "Hub");
    }

    engine::Color ColorOf(CarPaint paint) const {
        switch (paint) {
            case CarPaint::Body: return palette.body;
            case CarPaint::Accent: return palette.accent;
            case CarPaint::Trim: return palette.trim;
            case CarPaint::Glass: return palette.glass;
            case CarPaint::Headlight: return palette.headlight;
            case CarPaint::Taillight: return palette.taillight;
        }
        return palette.body;
    }
    const std::shared_ptr<Material>& Of(CarPaint paint) { return materials[paint]; }
    std::shared_ptr<engine::Mesh> BoxMesh(const glm::vec3& size) {
        return meshes.Of(CarMeshes::Shape::Box, size.x, size.y, size.z, [&] { return engine::Shapes::Box(size); });
    }
    std::shared_ptr<engine::Mesh> WheelOf(const CarWheel& wheel) {
        return meshes.Of(CarMeshes::Shape::Wheel, wheel.radius, wheel.width, 0.0f, [&] { return WheelMesh(wheel); });
    }

    std::shared_ptr<Material> tire, hub;

private:
    std::shared_ptr<Material> Make(CarPaint paint) const {
        const engine::Color color = ColorOf(paint);
        auto material = Material::Create(engine::ShaderKind::Lit, color, "Car Paint");
        if (paint == CarPaint::Glass) material->SetBlend(engine::BlendMode::Transparent);
        // Lamps glow in a dimmed version of their own colour. A lamp of (1.0, 0.2, 0.1) emits
        // (0.55, 0.11, 0.055).
        if (paint == CarPaint::Headlight || paint == CarPaint::Taillight)
            material->SetEmissionColor({0.55f * color.r, 0.55f * color.g, 0.55f * color.b, 1.0f});
        return material;
    }

    const CarPalette& palette;
    std::map<CarPaint, std::shared_ptr<Material>> materials;
    CarMeshes& meshes;
};

GameObject* PlaceBox(const CarBox& box, Transform& parent, const glm::vec3& parentOffset, Paints& paints) {
    GameObject* object = GameObject::Create(box.name, &parent);
    object->GetTransform().SetLocalPosition(box.position - parentOffset);
    object->GetTransform().SetLocalEulerAngles(box.rotation);
    object->SetLayer(TrafficLayers::CarParts);
    object->AddComponent<engine::MeshRenderer>(paints.BoxMesh(box.size), paints.Of(box.paint));
    // The collider has the size of the visible box and sits on the same object, so it follows the
    // box's rotation.
    object->AddComponent<engine::BoxCollider>()->SetSize(box.size);
    return object;
}

// What a loose part throws up when it hits something.
enum class PartHits {
    None,    // the windshield: it shatters through its own pieces
    Sparks,  // body parts: sparks and dust, now and then
    Shards,  // glass panes: a burst of shards the first time they land
};

// A breakable part: its own body, a joint to the main body (set up afterwards with the
// car's break forces) and its hit effect.
CarBreakablePart* PlacePart(const CarBox& box, Transform& parent, Paints& paints, const CarAsset& asset,
                            const CarBuildOptions& options, PartHits hits) {
    GameObject* object = PlaceBox(box, parent, glm::vec3(0.0f), paints);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(box.mass);
    // Light parts leave at several times the wheel's speed: sweep them so they do not
    // pass through the road.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    object->AddComponent<engine::FixedJoint>();
    auto* part = object->AddComponent<CarBreakablePart>();
    part->icon = CarPartIcons::Get(box.icon, paints.ColorOf(box.paint));
    part->TakeOwnComponents();
    if (hits == PartHits::Sparks) {
        auto* sparks = object->AddComponent<CarCollisionParticles>();
        sparks->hitEffectAsset = options.hitEffect;
        sparks->spawnChance = asset.hitEffectChance;
        sparks->hitCount = asset.hitEffectCount;
    } else if (hits == PartHits::Shards) {
        // A pane that comes off whole would look like a plank of ice; it bursts where it lands.
        auto* shards = object->AddComponent<CarCollisionParticles>();
        shards->hitEffectAsset = options.glassBreakEffect;
        shards->spawnChance = 1.0f;
        shards->hitCount = 1;
    }
    return part;
}

// The windshield: the intact pane with its joint, and beside it, hidden, a grid of loose
// pieces laid out where the pane is.
void PlaceWindshield(const CarAsset& asset, Transform& glasses, Paints& paints, const CarBuildOptions& options) {
    const CarWindshield& spec = asset.windshield;
    GameObject* windshield = GameObject::Create("Windshield", &glasses);
    windshield->SetLayer(TrafficLayers::CarParts);
    CarBreakablePart* pane = PlacePart(spec.glass, windshield->GetTransform(), paints, asset, options, PartHits::None);

    GameObject* pieces = GameObject::Create("Windshield Pieces", &windshield->GetTransform());
    pieces->GetTransform().SetLocalPosition(spec.glass.position);
    pieces->GetTransform().SetLocalEulerAngles(spec.glass.rotation);
    const int columns = std::max(spec.columns, 1), rows = std::max(spec.rows, 1);
    const glm::vec3 size = spec.glass.size;
    const glm::vec3 pieceSize{(size.x - PieceGap * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                              size.y, (size.z - PieceGap * static_cast<float>(rows - 1)) / static_cast<float>(rows)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            CarBox piece = spec.glass;
            piece.name = "Windshield Piece " + std::to_string(row * columns + column + 1);
            piece.size = pieceSize;
            piece.position = {-0.5f * size.x + (pieceSize.x + PieceGap) * static_cast<float>(column) + 0.5f * pieceSize.x,
                              0.0f,
                              -0.5f * size.z + (pieceSize.z + PieceGap) * static_cast<float>(row) + 0.5f * pieceSize.z};
            piece.rotation = glm::vec3(0.0f);
            GameObject* object = PlaceBox(piece, pieces->GetTransform(), glm::vec3(0.0f), paints);
            object->AddComponent<engine::Rigidbody>()->SetMass(spec.pieceMass);
        }
    }
    pieces->SetActive(false);

    auto* breaker = windshield->AddComponent<CarBreakWindshield>();
    breaker->simpleObject = &pane->GetGameObject();
    breaker->fracturedObjectsHolder = pieces;
    breaker->glassBreakEffectAsset = options.glassBreakEffect;
}

// Car-space box around every box of the car (rotations ignored: the panes stay inside).
engine::Aabb Extent(const CarAsset& asset) {
    engine::Aabb extent;
    auto add = [&](const CarBox& box) {
        extent.Encapsulate(box.position - 0.5f * box.size);
        extent.Encapsulate(box.position + 0.5f * box.size);
    };
    add(asset.mainBody);
    for (const CarBox& box : asset.bodyParts) add(box);
    for (const CarBox& box : asset.glassPanes) add(box);
    add(asset.windshield.glass);
    // The car's origin is included too. If the lowest box starts at y = 0.3, the extent still
    // reaches down to 0.
    extent.Encapsulate(glm::vec3(0.0f));
    return extent;
}

// The object stays at the root's own pose and the box is moved through its centre, so centre and
// size are given in car space.
GameObject* TriggerBox(const char* name, Transform& root, const glm::vec3& center, const glm::vec3& size) {
    GameObject* object = GameObject::Create(name, &root);
    object->SetLayer(TrafficLayers::CarTriggers);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(center);
    box->SetSize(size);
    return object;
}

}  // namespace

Car* BuildCar(const CarAsset& asset, Transform* parent, const glm::vec3& position, const glm::quat& rotation,
              const CarBuildOptions& options) {
    // Built inactive and switched on at the end, as a loaded scene comes to life: every
    // component wakes with its references and the unarmed state already in place.
    GameObject* root = GameObject::Create(asset.name, parent);
    root->SetActive(false);
    root->GetTransform().SetPositionAndRotation(position, rotation);
    // Without a level's shared meshes, the car's parts still share theirs.
    std::shared_ptr<CarMeshes> ownMeshes = options.meshes ? nullptr : std::make_shared<CarMeshes>();
    Paints paints(asset.palette, options.meshes ? *options.meshes : *ownMeshes);

    GameObject* modelObject = GameObject::Create("Model", &root->GetTransform());
    auto* model = modelObject->AddComponent<CarModel>();

    GameObject* main = PlaceBox(asset.mainBody, modelObject->GetTransform(), glm::vec3(0.0f), paints);
    auto* mainBody = main->AddComponent<engine::Rigidbody>();
    mainBody->SetMass(asset.mainBody.mass);
    mainBody->SetIsKinematic(true);
    model->mainBody = mainBody;
    model->mainCollider = main->GetComponent<engine::BoxCollider>();
    model->mainCollider->SetEnabled(false);
    const glm::vec3 mainAt = asset.mainBody.position;

    GameObject* wheels = GameObject::Create("Wheels", &main->GetTransform());
    model->wheelsHolder = &wheels->GetTransform();
    for (std::size_t i = 0; i < asset.wheels.size(); ++i) {
        const CarWheel& spec = asset.wheels[i];
        GameObject* wheel = GameObject::Create("Wheel " + std::to_string(i + 1), &wheels->GetTransform());
        wheel->GetTransform().SetLocalPosition(spec.position - mainAt);
        auto* look = wheel->AddComponent<engine::MeshRenderer>(paints.WheelOf(spec), paints.tire);
        look->SetSharedMaterial(paints.hub, 1);
    }

    GameObject* bodies = GameObject::Create("Bodies", &modelObject->GetTransform());
    model->bodiesHolder = &bodies->GetTransform();
    for (const CarBox& box : asset.bodyParts) PlacePart(box, bodies->GetTransform(), paints, asset, options, PartHits::Sparks);

    GameObject* glasses = GameObject::Create("Glasses", &modelObject->GetTransform());
    model->glassesHolder = &glasses->GetTransform();
    for (const CarBox& box : asset.glassPanes) PlacePart(box, glasses->GetTransform(), paints, asset, options, PartHits::Shards);
    PlaceWindshield(asset, glasses->GetTransform(), paints, options);

    auto* car = root->AddComponent<Car>();
    car->jumpHeight = asset.jumpHeight;
    car->carModel = model;
    if (const engine::ParticleSystem* smoke = options.smoke.Get()) {
        GameObject* copy = engine::Instantiate(smoke->GetGameObject(), &main->GetTransform());
        copy->GetTransform().SetLocalPosition(asset.smokePosition - mainAt);
        car->smoke = copy->GetComponent<engine::ParticleSystem>();
    }
    auto* movement = root->AddComponent<CarMovememt>();
    movement->startMoveSpeed = asset.startMoveSpeed;
    movement->wheelRotateSpeed = asset.wheelRotateSpeed;
    auto* breakable = root->AddComponent<CarBreakable>();
    breakable->bodyBreakForce = asset.bodyBreakForce;
    breakable->glassBreakForce = asset.glassBreakForce;
    breakable->hitBrace = options.hitBrace;
    root->AddComponent<CarDemolitionFee>()->coinCollectAsset = options.coinCollect;
    root->AddComponent<CarShowPerfect>();
    root->AddComponent<CarHideUnvisibleParts>();

    // The wheel comes from behind (-z): the arming box reaches armReach back from the car,
    // the slow-motion box sits just behind it.
    const engine::Aabb extent = Extent(asset);
    const glm::vec3 size = extent.Size();
    const float armFrom = extent.min.z - asset.armReach, armTo = extent.max.z + 0.5f;
    GameObject* arm = TriggerBox("ArmTrigger", root->GetTransform(),
                                 {extent.Center().x, 0.5f * (extent.max.y + 0.5f), 0.5f * (armFrom + armTo)},
                                 {size.x + 1.2f, extent.max.y + 0.5f, armTo - armFrom});
    auto* armTrigger = arm->AddComponent<CarCollisionTrigger>();
    armTrigger->interactableMask = options.armMask;
    armTrigger->cameraShakePreset = options.armShake;

    // Its centre is given mirrored (+z): the trigger flips it behind the car on its first frame.
    GameObject* slow = TriggerBox("SlowmotionTrigger", root->GetTransform(),
                                  {extent.Center().x, 0.5f * (extent.max.y + 1.0f), -(extent.min.z - asset.slowmotionReach)},
                                  {size.x + 1.0f, extent.max.y + 1.0f, 2.0f});
    auto* slowmotion = slow->AddComponent<SlowmotionTrigger>();
    slowmotion->slowmotionPreset = options.slowmotionPreset;
    slowmotion->carCrashToShowUniqueCam = options.carCrashToShowUniqueCam;

    // The steps a level editor would take when the car's settings are edited.
    model->FillArrays();
    breakable->ApplyJointSettings();
    armTrigger->DisablePartColliders();

    root->SetActive(true);
    return car;
}
