#include "game/gameplay/props/PropsBuilder.h"

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/tween/AnimationCurve.h"
#include "game/audio/ImpactSound.h"
#include "game/economy/ObstacleReward.h"
#include "game/gameplay/props/DestructibleObject.h"
#include "game/gameplay/props/ObstacleHaptic.h"
#include "game/gameplay/props/PieceScatter.h"
#include "game/gameplay/props/PropLayers.h"
#include "game/gameplay/props/RigidbodyActivator.h"
#include "game/gameplay/props/RigidbodySleep.h"
#include "game/gameplay/traffic/TrafficLayers.h"

namespace {

using engine::GameObject;
using engine::Material;

// Crate: edge of the intact crate, and its pieces per edge.
constexpr float CrateSize = 1.4f;
constexpr int CratePiecesPerEdge = 2;
constexpr float CratePieceMass = 0.35f;
// Hanging block: size, height of its centre, mass (light enough for the wheel to shove).
constexpr glm::vec3 BlockSize{1.6f, 1.1f, 1.6f};
constexpr float BlockHeight = 4.6f;
constexpr float BlockMass = 3.0f;
constexpr float GantryHeight = 6.0f;
// Barrels: radius, height, mass.
constexpr float BarrelRadius = 0.42f;
constexpr float BarrelHeight = 1.0f;
constexpr float BarrelMass = 0.8f;

struct Looks {
    std::shared_ptr<Material> wood, woodDark, woodLight, band;
    std::shared_ptr<Material> stripeYellow, stripeBlack;
    std::shared_ptr<Material> concrete, steel, rope;
    std::shared_ptr<Material> barrelRed, barrelBlue;
};

std::shared_ptr<Material> Lit(engine::Color color, const std::string& name) {
    return Material::Create(engine::ShaderKind::Lit, color, name);
}

// Made once per run: every prop of every level shares them.
const Looks& PropLooks() {
    static const Looks looks{
        Lit(engine::ColorFromBytes(176, 122, 66), "CrateWood"),
        Lit(engine::ColorFromBytes(120, 78, 40), "CrateWoodDark"),
        Lit(engine::ColorFromBytes(204, 152, 92), "CrateWoodLight"),
        Lit(engine::ColorFromBytes(92, 60, 32), "CrateBand"),
        Lit(engine::ColorFromBytes(250, 200, 40), "StripYellow"),
        Lit(engine::ColorFromBytes(34, 34, 38), "StripBlack"),
        Lit(engine::ColorFromBytes(150, 150, 146), "Concrete"),
        Lit(engine::ColorFromBytes(200, 70, 40), "GantrySteel"),
        Lit(engine::ColorFromBytes(60, 60, 64), "Rope"),
        Lit(engine::ColorFromBytes(200, 46, 40), "BarrelRed"),
        Lit(engine::ColorFromBytes(40, 96, 190), "BarrelBlue"),
    };
    return looks;
}

GameObject* Child(const std::string& name, engine::Transform& parent, const glm::vec3& localPosition, int layer) {
    GameObject* object = GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(localPosition);
    object->SetLayer(layer);
    return object;
}

void Render(GameObject& object, const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<Material>& material) {
    object.AddComponent<engine::MeshRenderer>(mesh, material);
}

void TriggerBox(GameObject& object, const glm::vec3& size, const glm::vec3& center) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetIsTrigger(true);
}

void PayCoins(GameObject& trigger, const PropBuildOptions& options) {
    if (!options.coinCollect) return;
    auto* reward = trigger.AddComponent<ObstacleReward>();
    reward->coinCollectAsset = options.coinCollect;
    reward->interactableMask = PropLayers::WheelMask;
}

GameObject* BuildCrate(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Crate", parent, prop.position, PropLayers::Triggers);
    // The volume reaches a little past the crate, so it gives way as the wheel touches it.
    TriggerBox(*root, glm::vec3(CrateSize + 0.3f), {0.0f, CrateSize * 0.5f, 0.0f});

    // The intact crate has no solid collider: the wheel goes through it, not over it.
    GameObject* simple = Child("Simple", root->GetTransform(), {0.0f, CrateSize * 0.5f, 0.0f}, PropLayers::Bodies);
    Render(*simple, engine::Shapes::Box(glm::vec3(CrateSize)), looks.wood);
    for (float y : {-0.36f, 0.36f}) {
        GameObject* band = Child("Band", simple->GetTransform(), {0.0f, y * CrateSize, 0.0f}, PropLayers::Bodies);
        Render(*band, engine::Shapes::Box({CrateSize + 0.04f, 0.16f, CrateSize + 0.04f}), looks.band);
    }

    GameObject* fractured = Child("Fractured", root->GetTransform(), glm::vec3(0.0f), PropLayers::Bodies);
    const float piece = CrateSize / static_cast<float>(CratePiecesPerEdge);
    const auto pieceMesh = engine::Shapes::Box(glm::vec3(piece - 0.04f));
    const std::shared_ptr<Material> shades[] = {looks.wood, looks.woodDark, looks.woodLight};
    int index = 0;
    for (int ix = 0; ix < CratePiecesPerEdge; ++ix)
        for (int iy = 0; iy < CratePiecesPerEdge; ++iy)
            for (int iz = 0; iz < CratePiecesPerEdge; ++iz, ++index) {
                const glm::vec3 at{(static_cast<float>(ix) + 0.5f) * piece - CrateSize * 0.5f,
                                   (static_cast<float>(iy) + 0.5f) * piece,
                                   (static_cast<float>(iz) + 0.5f) * piece - CrateSize * 0.5f};
                GameObject* part = Child("Piece" + std::to_string(index + 1), fractured->GetTransform(), at, PropLayers::Bodies);
                Render(*part, pieceMesh, shades[index % 3]);
                part->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(piece - 0.04f));
                part->AddComponent<engine::Rigidbody>()->SetMass(CratePieceMass);
            }
    fractured->AddComponent<PieceScatter>();
    // The pieces stay shown here: the crate collects them when it wakes, then hides them.

    auto* destructible = root->AddComponent<DestructibleObject>();
    destructible->simple = simple;
    destructible->fractured = fractured;
    // Cars and their flying parts break crates too, rather than driving through them; only the
    // wheel is paid for one.
    destructible->interactableMask = PropLayers::WheelMask | engine::LayerMask::Of(TrafficLayers::CarParts);
    destructible->cameraShakePreset = options.shatterShake;
    destructible->chromaticAberrationPreset = options.shatterAberration;
    return root;
}

GameObject* BuildBump(const PropSetup& prop, engine::Transform& parent) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Bump", parent, prop.position, PropLayers::Triggers);
    constexpr float width = 3.2f, depth = 1.2f;
    TriggerBox(*root, {width, 1.2f, depth}, {0.0f, 0.6f, 0.0f});
    constexpr int stripes = 8;
    const float stripe = width / stripes;
    const auto mesh = engine::Shapes::Box({stripe, 0.05f, depth});
    for (int i = 0; i < stripes; ++i) {
        GameObject* part = Child("Stripe", root->GetTransform(), {(static_cast<float>(i) + 0.5f) * stripe - width * 0.5f, 0.025f, 0.0f},
                                 PropLayers::Triggers);
        Render(*part, mesh, i % 2 == 0 ? looks.stripeYellow : looks.stripeBlack);
    }
    root->AddComponent<ObstacleHaptic>()->interactableMask = PropLayers::WheelMask;
    return root;
}

GameObject* BuildHanging(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    // The root stands on the road's centre line level with the block; the gantry spans the road.
    GameObject* root = Child("Hanging", parent, {0.0f, prop.position.y, prop.position.z}, PropLayers::Bodies);
    const float span = options.roadWidth + 1.0f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* post = Child("Post", root->GetTransform(), {side * span * 0.5f, GantryHeight * 0.5f, 0.0f}, PropLayers::Bodies);
        Render(*post, engine::Shapes::Box({0.3f, GantryHeight, 0.3f}), looks.steel);
    }
    GameObject* beam = Child("Beam", root->GetTransform(), {0.0f, GantryHeight, 0.0f}, PropLayers::Bodies);
    Render(*beam, engine::Shapes::Box({span + 0.3f, 0.3f, 0.3f}), looks.steel);
    const float ropeLength = GantryHeight - BlockHeight - BlockSize.y * 0.5f;
    GameObject* rope = Child("Rope", root->GetTransform(), {prop.position.x, GantryHeight - ropeLength * 0.5f, 0.0f}, PropLayers::Bodies);
    Render(*rope, engine::Shapes::Cylinder(0.04f, ropeLength, 8), looks.rope);

    GameObject* block = Child("Block", root->GetTransform(), {prop.position.x, BlockHeight, 0.0f}, PropLayers::Bodies);
    Render(*block, engine::Shapes::Box(BlockSize), looks.concrete);
    block->AddComponent<engine::BoxCollider>()->SetSize(BlockSize);
    block->AddComponent<engine::Rigidbody>()->SetMass(BlockMass);
    // The release volume covers the whole road for `reach` before the block, from the road up.
    GameObject* reach = Child("Reach", block->GetTransform(), glm::vec3(0.0f), PropLayers::Triggers);
    TriggerBox(*reach, {options.roadWidth, BlockHeight + 1.0f, prop.reach},
               {-prop.position.x, -(BlockHeight + 1.0f) * 0.5f + 1.0f, -prop.reach * 0.5f});
    block->AddComponent<RigidbodyActivator>()->interactibleMask = PropLayers::WheelMask;
    block->AddComponent<ImpactSound>()->sound = "concrete";
    if (prop.coins) PayCoins(*block, options);
    return root;
}

GameObject* BuildBarrels(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Barrels", parent, prop.position, PropLayers::Triggers);
    const auto mesh = engine::Shapes::Cylinder(BarrelRadius, BarrelHeight, 16);
    const glm::vec3 places[] = {{-BarrelRadius - 0.02f, BarrelHeight * 0.5f, 0.0f},
                                {BarrelRadius + 0.02f, BarrelHeight * 0.5f, 0.0f},
                                {0.0f, BarrelHeight * 1.5f + 0.01f, 0.0f}};
    int index = 0;
    for (const glm::vec3& at : places) {
        GameObject* barrel = Child("Barrel", root->GetTransform(), at, PropLayers::Bodies);
        Render(*barrel, mesh, index++ % 2 == 0 ? looks.barrelRed : looks.barrelBlue);
        auto* shape = barrel->AddComponent<engine::CylinderCollider>();
        shape->SetRadius(BarrelRadius);
        shape->SetHeight(BarrelHeight);
        barrel->AddComponent<engine::Rigidbody>()->SetMass(BarrelMass);
        barrel->AddComponent<RigidbodySleep>();
        barrel->AddComponent<ImpactSound>()->sound = "barrel";
    }
    if (prop.coins) {
        TriggerBox(*root, {BarrelRadius * 4.0f + 0.4f, BarrelHeight * 2.0f, BarrelRadius * 2.0f + 0.4f}, {0.0f, BarrelHeight, 0.0f});
        PayCoins(*root, options);
    }
    return root;
}

}  // namespace

CameraShakePreset PropBuildOptions::DefaultPropShatterShake() {
    CameraShakePreset preset;
    preset.Amount = {0.2f, 0.2f, 1.0f};
    preset.Duration = 0.3f;
    preset.Speed = 18.0f;
    return preset;
}

ChromaticAberrationPreset PropBuildOptions::DefaultPropShatterAberration() {
    ChromaticAberrationPreset preset;
    preset.duration = 0.08f;
    preset.strenght = 0.35f;
    return preset;
}

GameObject* BuildProp(const PropSetup& prop, engine::Transform* parent, const PropBuildOptions& options) {
    engine::Transform* holder = parent;
    GameObject* fallback = nullptr;
    if (!holder) {
        fallback = GameObject::Create("Props");
        holder = &fallback->GetTransform();
    }
    GameObject* built = nullptr;
    switch (prop.kind) {
        case PropKind::Crate: built = BuildCrate(prop, *holder, options); break;
        case PropKind::Bump: built = BuildBump(prop, *holder); break;
        case PropKind::Hanging: built = BuildHanging(prop, *holder, options); break;
        case PropKind::Barrels: built = BuildBarrels(prop, *holder, options); break;
    }
    if (built && prop.coins && (prop.kind == PropKind::Crate || prop.kind == PropKind::Bump)) PayCoins(*built, options);
    return built;
}

GameObject* BuildProps(const std::vector<PropSetup>& props, engine::Transform* parent, const PropBuildOptions& options) {
    GameObject* holder = GameObject::Create("Props", parent);
    for (const PropSetup& prop : props) BuildProp(prop, &holder->GetTransform(), options);
    return holder;
}
