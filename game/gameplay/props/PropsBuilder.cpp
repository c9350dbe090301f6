/*
 * Builds roadside props from child objects, simple meshes, colliders and behaviour components.
 * BuildProps makes one holder and passes each setup to BuildProp, which picks a builder by kind;
 * the builders share the sizes at the top, a few small helpers and one set of materials. Breakable
 * props carry an intact and a broken version for DestructibleObject to swap, while barrels, cones
 * and tyres are loose bodies that start asleep. Coin pay is added either by the builder or by
 * BuildProp, so a prop gets it once at most.
 */
#include "game/gameplay/props/PropsBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/trigonometric.hpp>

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
// Counts along each of the three axes, so 2 gives 2 x 2 x 2 = 8 pieces, and 3 would already give
// 27 rigid bodies per crate.
constexpr int CratePiecesPerEdge = 2;
constexpr float CratePieceMass = 0.35f;
// Hanging block: size, height of its centre, mass (light enough for the wheel to shove).
constexpr glm::vec3 BlockSize{1.6f, 1.1f, 1.6f};
// Measured from the road's top to the block's centre, so the underside hangs at 4.6 - 0.55 = 4.05.
constexpr float BlockHeight = 4.6f;
constexpr float BlockMass = 3.0f;
// Must stay above the block's top (4.6 + 0.55 = 5.15): the rope fills what is left, and a lower
// gantry would give it a negative length.
constexpr float GantryHeight = 6.0f;
// Barrels: radius, height, mass.
constexpr float BarrelRadius = 0.42f;
constexpr float BarrelHeight = 1.0f;
constexpr float BarrelMass = 0.8f;
// Cones: how many across, their spacing, height and mass.
constexpr int ConeCount = 4;
constexpr float ConeSpacing = 0.9f;
constexpr float ConeHeight = 0.75f;
constexpr float ConeMass = 0.15f;
// Barrier: the plank's size, the trestle height and the pieces the plank splinters into.
constexpr glm::vec3 PlankSize{3.2f, 0.34f, 0.12f};
// Also the height of the plank's top edge, which puts the plank's centre at 1.0 - 0.17 = 0.83.
constexpr float TrestleHeight = 1.0f;
constexpr int PlankPieces = 4;
constexpr float PlankPieceMass = 0.3f;
// Tyres: radius, thickness, how many in a stack, mass of one.
constexpr float TyreRadius = 0.45f;
constexpr float TyreThickness = 0.3f;
// Four tyres of 0.3 make a stack 1.2 high; the coin volume is sized from the same product.
constexpr int TyresPerStack = 4;
constexpr float TyreMass = 0.5f;
// Ramp: width, length along the road and the height of its lip (a gentle leap, not a wall).
constexpr float RampWidth = 3.0f;
constexpr float RampLength = 5.0f;
// Over 5 units of length this makes a climb of about 10 degrees; BuildRamp works out the deck's
// tilt and length from these two values.
constexpr float RampHeight = 0.9f;

// PropLooks fills this by position, so the order of the fields must match the order of its list.
// They all have the same type, so a mix-up would compile and show only as wrong colours.
struct Looks {
    std::shared_ptr<Material> wood, woodDark, woodLight, band;
    std::shared_ptr<Material> stripeYellow, stripeBlack;
    std::shared_ptr<Material> concrete, steel, rope;
    std::shared_ptr<Material> barrelRed, barrelBlue;
    std::shared_ptr<Material> coneOrange, white, rubber;
};

std::shared_ptr<Material> Lit(engine::Color color, const std::string& name) {
    return Material::Create(engine::ShaderKind::Lit, color, name);
}

// Made once per run: every prop of every level shares them.
const Looks& PropLooks() {
    // A local static is made on the first call and kept until the program ends, so changing one of
    // these materials at run time would change every prop that uses it.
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
        Lit(engine::ColorFromBytes(250, 110, 20), "ConeOrange"),
        Lit(engine::ColorFromBytes(240, 240, 236), "StripeWhite"),
        Lit(engine::ColorFromBytes(28, 28, 30), "Rubber"),
    };
    return looks;
}

// The position is relative to the parent. The layer is given for each node by itself, so a trigger
// root can hold solid bodies on another layer.
GameObject* Child(const std::string& name, engine::Transform& parent, const glm::vec3& localPosition, int layer) {
    GameObject* object = GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(localPosition);
    object->SetLayer(layer);
    return object;
}

void Render(GameObject& object, const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<Material>& material) {
    object.AddComponent<engine::MeshRenderer>(mesh, material);
}

// The centre is in the object's own space: for a root standing on the road, a centre at half the
// height puts the bottom of the box on the road.
void TriggerBox(GameObject& object, const glm::vec3& size, const glm::vec3& center) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetIsTrigger(true);
}

// Does nothing without a coin asset, so a setup may ask for coins and still build without them. It
// adds no volume of its own: the object needs a trigger on itself or, as with the hanging block,
// on a child.
void PayCoins(GameObject& trigger, const PropBuildOptions& options) {
    if (!options.coinCollect) return;
    auto* reward = trigger.AddComponent<ObstacleReward>();
    reward->coinCollectAsset = options.coinCollect;
    reward->interactableMask = PropLayers::WheelMask;
}

// Both versions are laid out in the same space, so the crate does not jump as it breaks. Only the
// pieces have solid colliders and rigid bodies, and they stay out of play until DestructibleObject
// shows them.
GameObject* BuildCrate(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Crate", parent, prop.position, PropLayers::Triggers);
    // The volume reaches a little past the crate, so it gives way as the wheel touches it.
    TriggerBox(*root, glm::vec3(CrateSize + 0.3f), {0.0f, CrateSize * 0.5f, 0.0f});

    // The intact crate has no solid collider: the wheel goes through it, not over it.
    GameObject* simple = Child("Simple", root->GetTransform(), {0.0f, CrateSize * 0.5f, 0.0f}, PropLayers::Bodies);
    Render(*simple, engine::Shapes::Box(glm::vec3(CrateSize)), looks.wood);
    // The offsets are shares of the crate's edge: 0.36 x 1.4 puts the bands about 0.5 above and
    // below the middle. Being 0.04 wider than the crate, they stand out by 0.02 on each side
    // instead of sharing a face with the wood.
    for (float y : {-0.36f, 0.36f}) {
        GameObject* band = Child("Band", simple->GetTransform(), {0.0f, y * CrateSize, 0.0f}, PropLayers::Bodies);
        Render(*band, engine::Shapes::Box({CrateSize + 0.04f, 0.16f, CrateSize + 0.04f}), looks.band);
    }

    GameObject* fractured = Child("Fractured", root->GetTransform(), glm::vec3(0.0f), PropLayers::Bodies);
    const float piece = CrateSize / static_cast<float>(CratePiecesPerEdge);
    // The 0.04 taken off leaves a gap between neighbours, so the colliders, cut to the same size,
    // do not touch when the pieces are first shown.
    const auto pieceMesh = engine::Shapes::Box(glm::vec3(piece - 0.04f));
    const std::shared_ptr<Material> shades[] = {looks.wood, looks.woodDark, looks.woodLight};
    int index = 0;
    for (int ix = 0; ix < CratePiecesPerEdge; ++ix)
        for (int iy = 0; iy < CratePiecesPerEdge; ++iy)
            for (int iz = 0; iz < CratePiecesPerEdge; ++iz, ++index) {
                // Centres of a grid's cells: with pieces of 0.7, x and z come to -0.35 and 0.35
                // around the crate's middle, while y comes to 0.35 and 1.05, counted up from the
                // road.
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
    // DestructibleObject's Awake reads both references, so they must be set before the component
    // wakes.
    destructible->simple = simple;
    destructible->fractured = fractured;
    // Cars and their flying parts break crates too, rather than driving through them; only the
    // wheel is paid for one.
    destructible->interactableMask = PropLayers::WheelMask | engine::LayerMask::Of(TrafficLayers::CarParts);
    destructible->cameraShakePreset = options.shatterShake;
    destructible->chromaticAberrationPreset = options.shatterAberration;
    return root;
}

// The stripes have no collider, so they do not change the wheel's path; the trigger, 1.2 high from
// the road up, is all it meets. No options are needed because BuildProp adds the coins.
GameObject* BuildBump(const PropSetup& prop, engine::Transform& parent) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Bump", parent, prop.position, PropLayers::Triggers);
    constexpr float width = 3.2f, depth = 1.2f;
    TriggerBox(*root, {width, 1.2f, depth}, {0.0f, 0.6f, 0.0f});
    constexpr int stripes = 8;
    const float stripe = width / stripes;
    const auto mesh = engine::Shapes::Box({stripe, 0.05f, depth});
    for (int i = 0; i < stripes; ++i) {
        // Steps of 3.2 / 8 = 0.4 from one edge: the first stripe is centred at 0.2 - 1.6 = -1.4
        // and the last at 1.4. The y of 0.025 is half the thickness, which rests them on the road.
        GameObject* part = Child("Stripe", root->GetTransform(), {(static_cast<float>(i) + 0.5f) * stripe - width * 0.5f, 0.025f, 0.0f},
                                 PropLayers::Triggers);
        Render(*part, mesh, i % 2 == 0 ? looks.stripeYellow : looks.stripeBlack);
    }
    root->AddComponent<ObstacleHaptic>()->interactableMask = PropLayers::WheelMask;
    return root;
}

// Only the block gets a solid collider and a rigid body; posts, beam and rope are just drawn. The
// setup's x moves the block and its rope, not the gantry.
GameObject* BuildHanging(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    // The root stands on the road's centre line level with the block; the gantry spans the road.
    GameObject* root = Child("Hanging", parent, {0.0f, prop.position.y, prop.position.z}, PropLayers::Bodies);
    // Puts the posts half a unit beyond the road's edges: a road 10 wide has them at -5.5 and 5.5.
    const float span = options.roadWidth + 1.0f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* post = Child("Post", root->GetTransform(), {side * span * 0.5f, GantryHeight * 0.5f, 0.0f}, PropLayers::Bodies);
        Render(*post, engine::Shapes::Box({0.3f, GantryHeight, 0.3f}), looks.steel);
    }
    GameObject* beam = Child("Beam", root->GetTransform(), {0.0f, GantryHeight, 0.0f}, PropLayers::Bodies);
    Render(*beam, engine::Shapes::Box({span + 0.3f, 0.3f, 0.3f}), looks.steel);
    // What is left between the beam and the block's top: 6.0 - 4.6 - 0.55 = 0.85. Centred at 6.0 -
    // 0.425 = 5.575, the rope ends at 5.15, just where the block begins.
    const float ropeLength = GantryHeight - BlockHeight - BlockSize.y * 0.5f;
    GameObject* rope = Child("Rope", root->GetTransform(), {prop.position.x, GantryHeight - ropeLength * 0.5f, 0.0f}, PropLayers::Bodies);
    Render(*rope, engine::Shapes::Cylinder(0.04f, ropeLength, 8), looks.rope);

    GameObject* block = Child("Block", root->GetTransform(), {prop.position.x, BlockHeight, 0.0f}, PropLayers::Bodies);
    Render(*block, engine::Shapes::Box(BlockSize), looks.concrete);
    block->AddComponent<engine::BoxCollider>()->SetSize(BlockSize);
    block->AddComponent<engine::Rigidbody>()->SetMass(BlockMass);
    // The release volume covers the whole road for `reach` before the block, from the road up.
    GameObject* reach = Child("Reach", block->GetTransform(), glm::vec3(0.0f), PropLayers::Triggers);
    // The centre is relative to the block, so the negated x brings the volume back to the road's
    // middle. It is 5.6 high with its centre 1.8 below the block's, so it runs from 4.6 - 1.8 -
    // 2.8 = 0, the road, up to 5.6. Along z it stretches from the block back towards the oncoming
    // wheel by the whole reach.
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
    // Two barrels side by side and a third standing on both. The 0.02 in each offset leaves 0.04
    // between the lower two and the 0.01 lifts the top one clear, so no colliders overlap at the
    // start; overlapping bodies would be pushed apart once awake.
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
        // Made only for coins, as the barrels meet the wheel with their own colliders. It is 4 x
        // 0.42 + 0.4 = 2.08 wide and 1.24 deep, a little more than the stack, so a near miss can
        // count as well.
        TriggerBox(*root, {BarrelRadius * 4.0f + 0.4f, BarrelHeight * 2.0f, BarrelRadius * 2.0f + 0.4f}, {0.0f, BarrelHeight, 0.0f});
        PayCoins(*root, options);
    }
    return root;
}

// A body that rests asleep until something knocks it: a cone, a tyre.
void RestingBody(GameObject& body, float mass) {
    body.AddComponent<engine::Rigidbody>()->SetMass(mass);
    body.AddComponent<RigidbodySleep>();
}

// Pays the wheel's first pass through a volume over a whole group of resting bodies.
void PayOverGroup(GameObject& root, const PropSetup& prop, const PropBuildOptions& options, const glm::vec3& size,
                  const glm::vec3& center) {
    // Without coins no volume is made, and the group consists of its solid bodies alone.
    if (!prop.coins) return;
    TriggerBox(root, size, center);
    PayCoins(root, options);
}

GameObject* BuildCones(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Cones", parent, prop.position, PropLayers::Triggers);
    // A cone of three stacked rings on a square foot, one white band: it reads as a cone from afar.
    const auto foot = engine::Shapes::Box({0.5f, 0.05f, 0.5f});
    const float rings[] = {0.22f, 0.15f, 0.08f};
    for (int i = 0; i < ConeCount; ++i) {
        // Centres the row on the prop whatever the count: four cones 0.9 apart stand at -1.35,
        // -0.45, 0.45 and 1.35.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(ConeCount - 1)) * ConeSpacing;
        GameObject* cone = Child("Cone", root->GetTransform(), {x, ConeHeight * 0.5f, 0.0f}, PropLayers::Bodies);
        GameObject* base = Child("Foot", cone->GetTransform(), {0.0f, -ConeHeight * 0.5f + 0.025f, 0.0f}, PropLayers::Bodies);
        Render(*base, foot, looks.coneOrange);
        // The rings share the height left above the 0.05 foot, 0.7 / 3 or about 0.233 each, so the
        // top one ends exactly at ConeHeight.
        const float ring = (ConeHeight - 0.05f) / 3.0f;
        for (int r = 0; r < 3; ++r) {
            GameObject* part = Child("Ring", cone->GetTransform(),
                                     {0.0f, -ConeHeight * 0.5f + 0.05f + ring * (static_cast<float>(r) + 0.5f), 0.0f}, PropLayers::Bodies);
            Render(*part, engine::Shapes::Cylinder(rings[r], ring, 12), r == 1 ? looks.white : looks.coneOrange);
        }
        // One box serves for the foot and the rings, which have no colliders of their own, so the
        // cone tumbles as a single body. The cone's origin is at half its height, which lets the
        // box go without an offset.
        auto* shape = cone->AddComponent<engine::BoxCollider>();
        shape->SetSize({0.42f, ConeHeight, 0.42f});
        RestingBody(*cone, ConeMass);
    }
    // The width is 0.9 x 4 + 0.4 = 4.0, so the volume ends at 2.0 on either side, past the outer
    // feet at 1.6.
    PayOverGroup(*root, prop, options, {ConeSpacing * ConeCount + 0.4f, 1.6f, 1.2f}, {0.0f, 0.8f, 0.0f});
    return root;
}

// Follows the crate's pattern: a trigger root, an intact version without colliders and a broken
// one with loose bodies. The plank sits at plankY in both, so a change of its height has to reach
// both versions.
GameObject* BuildBarrier(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Barrier", parent, prop.position, PropLayers::Triggers);
    const float plankY = TrestleHeight - PlankSize.y * 0.5f;
    TriggerBox(*root, {PlankSize.x + 0.3f, TrestleHeight + 0.4f, 0.9f}, {0.0f, (TrestleHeight + 0.4f) * 0.5f, 0.0f});

    // The intact barrier: a red and white plank on two trestles; nothing solid, the wheel goes through.
    GameObject* simple = Child("Simple", root->GetTransform(), glm::vec3(0.0f), PropLayers::Bodies);
    const float stripe = PlankSize.x / 8.0f;
    const auto stripeMesh = engine::Shapes::Box({stripe, PlankSize.y, PlankSize.z});
    // The count repeats the divisor used for stripe; the two must change together, or the stripes
    // no longer fill the plank. Eight of 0.4 cover 3.2, centred from -1.4 to 1.4.
    for (int i = 0; i < 8; ++i) {
        GameObject* part = Child("Stripe", simple->GetTransform(),
                                 {(static_cast<float>(i) + 0.5f) * stripe - PlankSize.x * 0.5f, plankY, 0.0f}, PropLayers::Bodies);
        Render(*part, stripeMesh, i % 2 == 0 ? looks.barrelRed : looks.white);
    }
    for (float side : {-1.0f, 1.0f}) {
        GameObject* leg = Child("Trestle", simple->GetTransform(), {side * (PlankSize.x * 0.5f - 0.3f), TrestleHeight * 0.5f, 0.0f},
                                PropLayers::Bodies);
        Render(*leg, engine::Shapes::Box({0.08f, TrestleHeight, 0.6f}), looks.stripeBlack);
    }
    GameObject* lamp = Child("Lamp", simple->GetTransform(), {PlankSize.x * 0.5f - 0.3f, TrestleHeight + 0.12f, 0.0f}, PropLayers::Bodies);
    Render(*lamp, engine::Shapes::Box(glm::vec3(0.18f)), looks.stripeYellow);

    // Broken: the plank in pieces of alternating colour and the two trestles, each loose.
    GameObject* fractured = Child("Fractured", root->GetTransform(), glm::vec3(0.0f), PropLayers::Bodies);
    // Each piece has 3.2 / 4 = 0.8 of the plank and is built 0.76 long, which leaves 0.04 between
    // neighbours.
    const float piece = PlankSize.x / static_cast<float>(PlankPieces);
    const glm::vec3 pieceSize{piece - 0.04f, PlankSize.y, PlankSize.z};
    for (int i = 0; i < PlankPieces; ++i) {
        GameObject* part = Child("Piece" + std::to_string(i + 1), fractured->GetTransform(),
                                 {(static_cast<float>(i) + 0.5f) * piece - PlankSize.x * 0.5f, plankY, 0.0f}, PropLayers::Bodies);
        Render(*part, engine::Shapes::Box(pieceSize), i % 2 == 0 ? looks.barrelRed : looks.white);
        part->AddComponent<engine::BoxCollider>()->SetSize(pieceSize);
        part->AddComponent<engine::Rigidbody>()->SetMass(PlankPieceMass);
    }
    for (float side : {-1.0f, 1.0f}) {
        GameObject* leg = Child("Trestle", fractured->GetTransform(), {side * (PlankSize.x * 0.5f - 0.3f), TrestleHeight * 0.5f, 0.0f},
                                PropLayers::Bodies);
        Render(*leg, engine::Shapes::Box({0.08f, TrestleHeight - 0.36f, 0.6f}), looks.stripeBlack);
        leg->AddComponent<engine::BoxCollider>()->SetSize({0.08f, TrestleHeight - 0.36f, 0.6f});
        leg->AddComponent<engine::Rigidbody>()->SetMass(PlankPieceMass);
    }
    // Placed on the broken version and not on the root, so that the scatter waits until the pieces
    // are shown.
    fractured->AddComponent<PieceScatter>();

    auto* destructible = root->AddComponent<DestructibleObject>();
    destructible->simple = simple;
    destructible->fractured = fractured;
    destructible->interactableMask = PropLayers::WheelMask | engine::LayerMask::Of(TrafficLayers::CarParts);
    destructible->cameraShakePreset = options.shatterShake;
    destructible->chromaticAberrationPreset = options.shatterAberration;
    return root;
}

GameObject* BuildTyres(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Tyres", parent, prop.position, PropLayers::Triggers);
    // The tyre is 0.02 thinner than its step in the stack, so the colliders start with a gap
    // between them. The hub keeps the full 0.3 and so shows by 0.01 on both faces; it is only
    // drawn.
    const auto tyre = engine::Shapes::Cylinder(TyreRadius, TyreThickness - 0.02f, 16);
    const auto hub = engine::Shapes::Cylinder(TyreRadius * 0.45f, TyreThickness, 10);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < TyresPerStack; ++i) {
            // The stacks stand at x -0.5 and 0.5, with 0.1 between them, and the tyres' centres
            // rise through 0.15, 0.45, 0.75 and 1.05.
            const glm::vec3 at{side * (TyreRadius + 0.05f), TyreThickness * (static_cast<float>(i) + 0.5f), 0.0f};
            GameObject* body = Child("Tyre", root->GetTransform(), at, PropLayers::Bodies);
            Render(*body, tyre, looks.rubber);
            GameObject* centre = Child("Hub", body->GetTransform(), glm::vec3(0.0f), PropLayers::Bodies);
            Render(*centre, hub, looks.concrete);
            auto* shape = body->AddComponent<engine::CylinderCollider>();
            shape->SetRadius(TyreRadius);
            shape->SetHeight(TyreThickness - 0.02f);
            RestingBody(*body, TyreMass);
        }
    }
    // Comes to 2.3 across, 1.6 high and 1.3 along the road; the centre at half the height, 0.8,
    // starts it at the road and leaves 0.4 above the stacks.
    PayOverGroup(*root, prop, options, {TyreRadius * 4.0f + 0.5f, TyreThickness * TyresPerStack + 0.4f, TyreRadius * 2.0f + 0.4f},
                 {0.0f, (TyreThickness * TyresPerStack + 0.4f) * 0.5f, 0.0f});
    return root;
}

GameObject* BuildRamp(const PropSetup& prop, engine::Transform& parent, const PropBuildOptions& options) {
    const Looks& looks = PropLooks();
    GameObject* root = Child("Ramp", parent, prop.position, PropLayers::Bodies);
    // One tilted slab whose top edge runs from the road up to the lip; solid, so the wheel climbs it.
    const float slope = std::sqrt(RampLength * RampLength + RampHeight * RampHeight);
    const float pitch = glm::degrees(std::atan2(RampHeight, RampLength));
    constexpr float Thickness = 0.2f;
    // The slab turns about its centre, which therefore lies half a thickness under the middle of
    // the climb, at 0.45 - 0.1 = 0.35. That brings its top face, not its middle, onto the line
    // from the road to the lip.
    GameObject* deck = Child("Deck", root->GetTransform(), {0.0f, RampHeight * 0.5f - Thickness * 0.5f, 0.0f}, PropLayers::Bodies);
    // A negative turn about x raises the +z end, the far one for a wheel driving along the road.
    deck->GetTransform().SetLocalEulerAngles({-pitch, 0.0f, 0.0f});
    const glm::vec3 deckSize{RampWidth, Thickness, slope};
    Render(*deck, engine::Shapes::Box(deckSize), looks.wood);
    deck->AddComponent<engine::BoxCollider>()->SetSize(deckSize);
    for (int i = 0; i < 2; ++i) {
        // Children of the deck, so they take its tilt: the local y lays them on its top face, and
        // z sets them 0.3 of its length before and after the middle.
        GameObject* stripe = Child("Chevron", deck->GetTransform(), {0.0f, Thickness * 0.5f + 0.01f, (i == 0 ? -0.3f : 0.3f) * slope},
                                   PropLayers::Bodies);
        Render(*stripe, engine::Shapes::Box({RampWidth, 0.02f, 0.4f}), looks.stripeYellow);
    }
    // Closes the gap under the raised end with a box from the road up to 0.9, its far face at z
    // 2.5. It has no collider; the deck alone is solid.
    GameObject* lip = Child("Lip", root->GetTransform(), {0.0f, RampHeight * 0.5f, RampLength * 0.5f - 0.1f}, PropLayers::Bodies);
    Render(*lip, engine::Shapes::Box({RampWidth, RampHeight, 0.2f}), looks.woodDark);
    if (prop.coins) {
        TriggerBox(*root, {RampWidth, RampHeight + 2.0f, RampLength}, {0.0f, (RampHeight + 2.0f) * 0.5f, 0.0f});
        PayCoins(*root, options);
    }
    return root;
}

}  // namespace

// Compared with the wheel's take-off shake it is a little shorter (0.3 against 0.35) at the same
// speed of 18, with a smaller third amount (1.0 against 2.0).
CameraShakePreset PropBuildOptions::DefaultPropShatterShake() {
    CameraShakePreset preset;
    preset.Amount = {0.2f, 0.2f, 1.0f};
    preset.Duration = 0.3f;
    preset.Speed = 18.0f;
    return preset;
}

// As strong as the take-off pulse but shorter, 0.08 against 0.12, which suits props that may break
// in quick succession.
ChromaticAberrationPreset PropBuildOptions::DefaultPropShatterAberration() {
    ChromaticAberrationPreset preset;
    preset.duration = 0.08f;
    preset.strenght = 0.35f;
    return preset;
}

// Returns the prop's root, or null if the kind matches no case. Without a parent, each call makes
// a holder of its own, which the caller can reach only through the prop; BuildProps is the way to
// gather several under one.
GameObject* BuildProp(const PropSetup& prop, engine::Transform* parent, const PropBuildOptions& options) {
    engine::Transform* holder = parent;
    GameObject* fallback = nullptr;
    if (!holder) {
        fallback = GameObject::Create("Props");
        holder = &fallback->GetTransform();
    }
    GameObject* built = nullptr;
    // There is no default case, so a compiler that checks enum switches can point out a new kind
    // that has no builder yet.
    switch (prop.kind) {
        case PropKind::Crate: built = BuildCrate(prop, *holder, options); break;
        case PropKind::Bump: built = BuildBump(prop, *holder); break;
        case PropKind::Hanging: built = BuildHanging(prop, *holder, options); break;
        case PropKind::Barrels: built = BuildBarrels(prop, *holder, options); break;
        case PropKind::Cones: built = BuildCones(prop, *holder, options); break;
        case PropKind::Barrier: built = BuildBarrier(prop, *holder, options); break;
        case PropKind::Tyres: built = BuildTyres(prop, *holder, options); break;
        case PropKind::Ramp: built = BuildRamp(prop, *holder, options); break;
    }
    // The props whose root is already their trigger volume pay through it.
    const bool paysAtRoot = prop.kind == PropKind::Crate || prop.kind == PropKind::Bump || prop.kind == PropKind::Barrier;
    // The other builders call PayCoins themselves, on a volume made for it or on the hanging
    // block; adding their kinds to the test above would give those props a second reward.
    if (built && prop.coins && paysAtRoot) PayCoins(*built, options);
    return built;
}

// The holder is made and returned even for an empty list. Props are placed by local position under
// it, so the setups' world positions hold only while the parent is unmoved, unturned and unscaled.
GameObject* BuildProps(const std::vector<PropSetup>& props, engine::Transform* parent, const PropBuildOptions& options) {
    GameObject* holder = GameObject::Create("Props", parent);
    for (const PropSetup& prop : props) BuildProp(prop, &holder->GetTransform(), options);
    return holder;
}
