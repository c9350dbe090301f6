/*
 * Lays out a complete finish as game objects under one root and hands its parts to a Finish
 * component. BuildFinish makes the shared meshes and materials first, then the run-up, the entry
 * trigger, the segments, the walls and the end block, and stores references to what Finish later
 * listens to or reads. Positions along the track are local to the root and come from SegmentStart,
 * so platforms, walls, end block and the length reported by FinishLength agree. Segments and walls
 * are appended in track order, which Finish relies on when it measures the finish and looses the
 * walls one after another.
 */
#include "game/gameplay/finish/FinishBuilder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "game/gameplay/finish/FinishAreaTrigger.h"
#include "game/gameplay/finish/FinishLimitWall.h"
#include "game/gameplay/finish/FinishSegment.h"
#include "game/gameplay/finish/FinishSegmentWall.h"
#include "game/gameplay/finish/MultiplierFormat.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::ShaderKind;

// Gap left between bricks, so the mortar lines show once the wall is loose.
constexpr float BrickGap = 0.03f;
// Pixels of one brick of the intact wall's picture, and of its mortar.
constexpr int BrickPixelsX = 64;
constexpr int BrickPixelsY = 32;
constexpr int MortarPixels = 3;

GameObject* Child(const std::string& name, engine::Transform& parent, const glm::vec3& localPosition) {
    GameObject* object = GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(localPosition);
    return object;
}

std::shared_ptr<Material> Lit(const engine::Color& color, const std::string& name) {
    return Material::Create(ShaderKind::Lit, color, name);
}

// Scales each channel of a colour, keeping it opaque.
engine::Color Shade(const engine::Color& color, float factor) {
    // The cap is needed for factors above 1: a channel of 0.95 shaded by 1.1 would come to 1.045.
    return {std::min(color.r * factor, 1.0f), std::min(color.g * factor, 1.0f), std::min(color.b * factor, 1.0f), 1.0f};
}

// Four bytes per pixel, all zero at first. The product is worked out in int before the cast, so it
// has to fit one.
std::vector<std::uint8_t> Pixels(int width, int height) { return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4)); }

// Writes one pixel at its row-by-row place; x and y must lie inside the picture, since nothing
// here checks them. Adding 0.5 before the cast rounds to the nearest byte: a channel of 0.5 gives
// 127.5 + 0.5 = 128.
void Put(std::vector<std::uint8_t>& pixels, int width, int x, int y, const engine::Color& color) {
    const std::size_t at = static_cast<std::size_t>((y * width + x) * 4);
    for (int c = 0; c < 4; ++c) pixels[at + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::clamp(color[c], 0.0f, 1.0f) * 255.0f + 0.5f);
}

// One brick wide and two rows high, the lower row offset by half a brick: tiled over the
// intact wall it reads as the same bond the loose bricks are laid in.
std::shared_ptr<engine::Texture> BrickTexture(const engine::Color& brick, const engine::Color& mortar) {
    const int width = BrickPixelsX, height = BrickPixelsY * 2;
    std::vector<std::uint8_t> pixels = Pixels(width, height);
    for (int y = 0; y < height; ++y) {
        const bool upperRow = y < BrickPixelsY;
        const int rowY = y % BrickPixelsY;
        for (int x = 0; x < width; ++x) {
            // The modulo wraps the shifted row around the tile's edge, so the picture repeats
            // sideways without a seam. At x = 32 the shifted brickX is 0, which puts that row's
            // upright joint in the middle of the tile.
            const int brickX = upperRow ? x : (x + BrickPixelsX / 2) % BrickPixelsX;
            // Mortar is drawn on one edge only in each direction. The opposite edge borders the
            // mortar of the next brick or the next tile, so each joint is 3 pixels wide and not 6.
            const bool isMortar = rowY < MortarPixels || brickX < MortarPixels;
            Put(pixels, width, x, y, isMortar ? mortar : Shade(brick, upperRow ? 1.0f : 0.93f));
        }
    }
    return std::make_shared<engine::Texture>(width, height, std::move(pixels));
}

// Black and white squares, two rows of them.
std::shared_ptr<engine::Texture> ChequerTexture() {
    constexpr int Square = 16;
    const int width = Square * 2, height = Square * 2;
    std::vector<std::uint8_t> pixels = Pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Put(pixels, width, x, y, ((x / Square) + (y / Square)) % 2 == 0 ? engine::Colors::White : engine::Color(0.1f, 0.1f, 0.12f, 1.0f));
    auto texture = std::make_shared<engine::Texture>(width, height, std::move(pixels));
    // Point filtering keeps the edges of the squares hard when this 32-pixel picture is stretched
    // over the line.
    texture->SetFilter(engine::TextureFilter::Point);
    return texture;
}

// A box of `size` whose top face is its second sub-mesh (the face a reached segment colours),
// with the top at the origin.
std::shared_ptr<engine::Mesh> PlatformMesh(const glm::vec3& size) {
    const std::shared_ptr<engine::Mesh> box = engine::Shapes::Box(size);
    std::vector<glm::vec3> positions = box->Positions();
    // Lowers the box by half its height. With the top at y = 0 a segment's own origin lies on the
    // surface the wheel rolls on.
    for (glm::vec3& p : positions) p.y -= size.y * 0.5f;
    const std::vector<glm::vec3>& normals = box->Normals();
    std::vector<std::uint32_t> sides, top;
    const std::vector<std::uint32_t>& indices = box->Indices();
    // Sorts whole triangles by the normal of their first corner. This needs a box whose faces have
    // their own corners with flat normals; corners shared between top and sides could land a
    // triangle in the wrong group.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<std::uint32_t>& into = normals[indices[i]].y > 0.5f ? top : sides;
        into.insert(into.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    auto mesh = std::make_shared<engine::Mesh>("FinishPlatform");
    mesh->SetVertices(std::move(positions), normals, box->Uvs());
    // Sides first, top second: the order fixes the material slots, and the top's slot has to match
    // FinishSegment::ColorSlot. Each range is a start and a count, so a box of twelve triangles
    // gives {0, 30} for the sides and {30, 6} for the top.
    std::vector<std::uint32_t> all = sides;
    all.insert(all.end(), top.begin(), top.end());
    mesh->SetTriangles(std::move(all), {{0, static_cast<std::uint32_t>(sides.size())},
                                        {static_cast<std::uint32_t>(sides.size()), static_cast<std::uint32_t>(top.size())}});
    return mesh;
}

// The layer is set on the whole object and not on the collider alone, so shapes that need
// different layers have to go on different objects.
void SolidBox(GameObject& object, const glm::vec3& size, const glm::vec3& center, int layer) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    object.SetLayer(layer);
}

// Looks up the collider SolidBox has just added, so it expects an object that had no box collider
// before.
void TriggerBox(GameObject& object, const glm::vec3& size, const glm::vec3& center, int layer) {
    SolidBox(object, size, center, layer);
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
}

engine::TextLabel* Label(GameObject& object, const std::string& text, float size, const engine::Color& color) {
    auto* label = object.AddComponent<engine::TextLabel>(text);
    label->SetFont(engine::Font::DefaultBold());
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::Alignment::MiddleCenter);
    return label;
}

// Shared looks of one finish.
struct Looks {
    std::shared_ptr<engine::Mesh> platform;
    std::shared_ptr<Material> side;
    std::shared_ptr<Material> top;
    std::shared_ptr<Material> topAlt;
    std::shared_ptr<engine::Mesh> brick;
    std::vector<std::shared_ptr<Material>> bricks;
    // Closes the ends of the offset rows.
    std::shared_ptr<engine::Mesh> halfBrick;
    std::shared_ptr<Material> intactWall;
    std::shared_ptr<Material> chips;
};

// Makes one set per finish, so the segments and bricks share meshes and materials and don't each
// build their own.
Looks MakeLooks(const FinishSetup& setup) {
    Looks looks;
    looks.platform = PlatformMesh({setup.segmentWidth, setup.segmentThickness, setup.segmentLength});
    looks.side = Lit(setup.segmentSideColor, "FinishSide");
    looks.top = Lit(setup.segmentColor, "FinishSegment");
    looks.topAlt = Lit(setup.segmentColorAlt, "FinishSegmentAlt");
    // Only the drawn brick shrinks by the gap. AddBrick gives the collider the full brickSize, so
    // neighbours touch in the physics while a gap shows between them. Each side of a brick must
    // therefore be larger than BrickGap.
    const glm::vec3 visible = setup.brickSize - glm::vec3(BrickGap);
    looks.brick = engine::Shapes::Box(visible);
    // The whole gap comes off the half brick too, to keep its joints as wide as the others. A
    // brick 1.0 long is drawn 0.97 long and its half 0.47, not 0.485.
    looks.halfBrick = engine::Shapes::Box({setup.brickSize.x * 0.5f - BrickGap, visible.y, visible.z});
    for (float shade : {0.9f, 1.0f, 1.1f}) looks.bricks.push_back(Lit(Shade(setup.brickColor, shade), "Brick"));
    looks.intactWall = Lit(engine::Colors::White, "BrickWall");
    looks.intactWall->SetMainTexture(BrickTexture(setup.brickColor, setup.mortarColor));
    // One tile covers one brick across and two rows up, hence the half. A wall of 10 bricks by 8
    // rows repeats the picture 10 by 4 times; an odd number of rows ends on half a tile.
    looks.intactWall->SetTextureScale({static_cast<float>(setup.bricksPerRow), static_cast<float>(setup.bricksPerColumn) * 0.5f});
    looks.chips = Material::Create(ShaderKind::Particle, engine::Colors::White, "BrickChips");
    looks.chips->SetBlend(engine::BlendMode::Transparent);
    return looks;
}

void BuildRunUp(const FinishSetup& setup, const Looks& looks, engine::Transform& root) {
    const float length = setup.runUpLength;
    // Without a run-up the first segment begins at the root, and only the finish line below is
    // built.
    if (length > 0.0f) {
        GameObject* runUp = Child("RunUp", root, {0.0f, 0.0f, length * 0.5f});
        runUp->AddComponent<engine::MeshRenderer>(engine::Shapes::Box({setup.segmentWidth, setup.segmentThickness, length}), looks.side);
        // Replaces the position given to Child. The box is centred on its object, so it sinks by
        // half its thickness to bring its top to y = 0, level with the segments.
        runUp->GetTransform().SetLocalPosition({0.0f, -setup.segmentThickness * 0.5f, length * 0.5f});
        SolidBox(*runUp, {setup.segmentWidth, setup.segmentThickness, length}, glm::vec3(0.0f), setup.trackLayer);
    }
    // The chequered line where the finish begins, a hair above the track.
    GameObject* line = Child("FinishLine", root, {0.0f, 0.005f, setup.entryTriggerZ + setup.entryTriggerDepth * 0.5f});
    auto chequer = Material::Create(ShaderKind::Lit, engine::Colors::White, "FinishLine");
    chequer->SetMainTexture(ChequerTexture());
    // A tile holds two squares each way. Half the width in tiles makes the squares one unit wide,
    // and the single tile over a depth of 1 makes them half a unit deep: a track 8 wide shows 8
    // squares across in two rows.
    chequer->SetTextureScale({setup.segmentWidth * 0.5f, 1.0f});
    line->AddComponent<engine::MeshRenderer>(engine::Shapes::Box({setup.segmentWidth, 0.01f, 1.0f}), chequer);
}

// Near edge of a segment in the root's local z. With a run-up of 20 and segments 4 long, index 3
// starts at 32. An index equal to the segment count gives the end of the last platform, which the
// end block and FinishLength build on.
float SegmentStart(const FinishSetup& setup, int index) {
    return setup.runUpLength + setup.segmentLength * static_cast<float>(index);
}

FinishAreaTrigger* BuildEntry(const FinishSetup& setup, engine::Transform& root) {
    // entryTriggerZ is the volume's near face; the object sits at its middle.
    const float entryZ = setup.entryTriggerZ + setup.entryTriggerDepth * 0.5f;
    GameObject* entry = Child("FinishAreaTrigger", root, {0.0f, 0.0f, entryZ});
    TriggerBox(*entry, {setup.entryTriggerWidth, setup.triggerHeight, setup.entryTriggerDepth},
               {0.0f, setup.triggerHeight * 0.5f, 0.0f}, setup.triggerLayer);
    auto* trigger = entry->AddComponent<FinishAreaTrigger>();
    trigger->slowmotionPreset = setup.slowmotion;
    trigger->interactableMask = setup.wheelMask;
    trigger->pushForceMinMax = setup.pushForceMinMax;
    trigger->entrySpeed = setup.entrySpeed;
    trigger->tapStep = setup.tapStep;
    trigger->idleStep = setup.idleStep;
    trigger->fullPushReach = setup.fullPushReach;
    trigger->pushReachPower = setup.pushReachPower;
    // FinishAreaTrigger adds this to its own z to find how far even an empty bar must carry the
    // wheel. With a run-up of 20, segments 4 long and the trigger's middle at 3, it is 20 + 2 - 3
    // = 19. It has to be worked out again if the trigger or the first segment moves.
    trigger->firstSegmentOffset = SegmentStart(setup, 0) + setup.segmentLength * 0.5f - entryZ;
    return trigger;
}

FinishSegment* BuildSegment(const FinishSetup& setup, const Looks& looks, engine::Transform& holder, int index) {
    const float length = setup.segmentLength;
    // Names count from 1 while the index counts from 0. The object sits at the middle of its
    // platform, so the z Finish reads from a segment is its middle and not its edge.
    GameObject* object = Child("Segment" + std::to_string(index + 1), holder, {0.0f, 0.0f, SegmentStart(setup, index) + length * 0.5f});
    auto* renderer = object->AddComponent<engine::MeshRenderer>(looks.platform, looks.side);
    // Replaces the side material in the top's slot. Even and odd indices get different tones, so
    // neighbouring segments can be told apart before they are coloured.
    renderer->SetSharedMaterial(index % 2 == 0 ? looks.top : looks.topAlt, FinishSegment::ColorSlot);
    TriggerBox(*object, {setup.segmentWidth, setup.triggerHeight, length}, {0.0f, setup.triggerHeight * 0.5f, 0.0f},
               setup.triggerLayer);
    // The solid floor needs its own object because it belongs to the track layer, while the
    // segment object carries the trigger layer.
    GameObject* ground = Child("Ground", object->GetTransform(), glm::vec3(0.0f));
    SolidBox(*ground, {setup.segmentWidth, setup.segmentThickness, length}, {0.0f, -setup.segmentThickness * 0.5f, 0.0f},
             setup.trackLayer);
    // Lying on the platform, face up, reading forward from a camera behind the wheel.
    GameObject* text = Child("Multiplier", object->GetTransform(), {0.0f, 0.01f, 0.0f});
    text->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    engine::TextLabel* label = Label(*text, "", setup.labelSize, setup.labelColor);

    auto* segment = object->AddComponent<FinishSegment>();
    segment->meshRenderer = renderer;
    segment->multiplierText = label;
    segment->changeColorTime = setup.changeColorTime;
    segment->interactableMask = setup.wheelMask;
    return segment;
}

engine::ParticleSystem* BuildWallDust(const FinishSetup& setup, const Looks& looks, engine::Transform& wall, float height) {
    GameObject* object = Child("Dust", wall, {0.0f, height * 0.5f, 0.0f});
    auto* dust = object->AddComponent<engine::ParticleSystem>();
    // The dust must wait for the wall to break and not burst when the finish is activated.
    dust->SetPlayOnAwake(false);
    dust->SetLooping(false);
    dust->SetDuration(0.5f);
    // No steady stream: the chips come from the single burst of 48 at time 0.
    dust->SetRateOverTime(0.0f);
    dust->SetBursts({{0.0f, 48}});
    dust->SetStartLifetime({0.6f, 1.3f});
    dust->SetStartSpeed({3.0f, 8.0f});
    dust->SetStartSize({0.08f, 0.22f});
    dust->SetStartColorRange(setup.brickColor, setup.mortarColor);
    dust->SetGravityModifier(1.2f);
    dust->SetShape(engine::ParticleShape::Sphere);
    // Grows with the wall but never falls below 0.5: a wall 3 high gives 1.2, while one 1 high
    // would give 0.4 and gets 0.5.
    dust->SetShapeRadius(std::max(0.5f, height * 0.4f));
    dust->SetSimulationSpace(engine::ParticleSpace::World);
    dust->SetSizeOverLifetime(1.0f, 0.4f);
    // The chips fade out through their alpha, which shows only because MakeLooks sets their
    // material to transparent blending.
    dust->SetColorOverLifetime(engine::Colors::White, engine::WithAlpha(engine::Colors::White, 0.0f));
    object->AddComponent<engine::ParticleSystemRenderer>()->SetMaterial(looks.chips);
    return dust;
}

// `at` is the brick's centre. `shade` may be any non-negative number, as it is wrapped over the
// available materials: with three of them, 7 picks index 1.
void AddBrick(const FinishSetup& setup, const Looks& looks, engine::Transform& parent, const glm::vec3& at, bool half,
              int shade) {
    GameObject* brick = Child("Brick", parent, at);
    brick->SetLayer(setup.brickLayer);
    const glm::vec3 size = half ? glm::vec3(setup.brickSize.x * 0.5f, setup.brickSize.y, setup.brickSize.z) : setup.brickSize;
    brick->AddComponent<engine::MeshRenderer>(half ? looks.halfBrick : looks.brick,
                                              looks.bricks[static_cast<std::size_t>(shade) % looks.bricks.size()]);
    brick->AddComponent<engine::BoxCollider>()->SetSize(size);
    // A starting weight only; Finish weighs the bricks anew from brickMassMinMax when the wheel
    // enters.
    brick->AddComponent<engine::Rigidbody>()->SetMass(setup.brickMass);
}

// `z` is the middle of the wall's thickness in the holder's space, and `index` serves only for the
// name. The wall holds two forms of itself, one box with a brick picture and the separate bricks,
// both filling the same width and height.
FinishSegmentWall* BuildWall(const FinishSetup& setup, const Looks& looks, engine::Transform& holder, int index, float z) {
    const glm::vec3 brick = setup.brickSize;
    const float width = brick.x * static_cast<float>(setup.bricksPerRow);
    const float height = brick.y * static_cast<float>(setup.bricksPerColumn);
    GameObject* object = Child("Wall" + std::to_string(index + 1), holder, {0.0f, 0.0f, z});
    // The trigger reaches a little in front of the bricks, so they go light as the wheel arrives.
    const float lead = 0.5f;
    // Depth grows by the lead and the centre moves back by half of it, so only the near side
    // reaches out. With bricks 0.5 deep the volume runs from -0.75 to 0.25, while the bricks fill
    // -0.25 to 0.25.
    TriggerBox(*object, {width, setup.triggerHeight, brick.z + lead}, {0.0f, setup.triggerHeight * 0.5f, -lead * 0.5f},
               setup.triggerLayer);

    GameObject* simple = Child("Simple", object->GetTransform(), {0.0f, height * 0.5f, 0.0f});
    // The picture has no collider of its own, so an intact wall is noticed by its trigger but
    // doesn't block the wheel.
    simple->AddComponent<engine::MeshRenderer>(engine::Shapes::Box({width, height, brick.z}), looks.intactWall);

    GameObject* fractured = Child("Fractured", object->GetTransform(), glm::vec3(0.0f));
    for (int row = 0; row < setup.bricksPerColumn; ++row) {
        const float y = brick.y * (static_cast<float>(row) + 0.5f);
        // Odd rows swap one whole brick for two halves, one at each end. The width stays the same
        // but there is one more body: with 6 bricks per row, 4 rows make 6 + 7 + 6 + 7 = 26.
        const bool offset = row % 2 == 1;
        const float left = -width * 0.5f;
        if (!offset) {
            for (int column = 0; column < setup.bricksPerRow; ++column)
                AddBrick(setup, looks, fractured->GetTransform(), {left + brick.x * (static_cast<float>(column) + 0.5f), y, 0.0f},
                         false, row * 7 + column * 3);
        } else {
            // A half brick's centre lies a quarter brick inside the edge. In a wall of 6 bricks 1
            // long the left edge is -3, so this one sits at -2.75 and ends at -2.5, where the
            // first whole brick, centred at -2, begins.
            AddBrick(setup, looks, fractured->GetTransform(), {left + brick.x * 0.25f, y, 0.0f}, true, row);
            // One whole brick fewer than in an even row. In the same wall the last one is centred
            // at 2 and ends at 2.5, leaving half a brick for the right end.
            for (int column = 0; column + 1 < setup.bricksPerRow; ++column)
                AddBrick(setup, looks, fractured->GetTransform(), {left + brick.x * (static_cast<float>(column) + 1.0f), y, 0.0f},
                         false, row * 7 + column * 3 + 1);
            AddBrick(setup, looks, fractured->GetTransform(), {-left - brick.x * 0.25f, y, 0.0f}, true, row + 2);
        }
    }
    // Until the finish looses it the wall is one picture: its bricks are not in the physics at all.
    fractured->SetActive(false);

    auto* wall = object->AddComponent<FinishSegmentWall>();
    wall->brickMass = setup.brickMass;
    wall->destroyEffect = BuildWallDust(setup, looks, object->GetTransform(), height);
    wall->interactableMask = setup.wheelMask;
    wall->simple = simple;
    wall->fractured = fractured;
    wall->cameraShakePreset = setup.wallShake;
    wall->chromaticAberrationPreset = setup.wallAberration;
    // Called last, when the bricks exist and the wall already refers to their parent.
    wall->CollectBricks();
    return wall;
}

// The multiplier of the last segment, reached by one addition for each segment after the first:
// from 1.0 in steps of 0.2, 25 segments make 24 additions and end at 5.8. With one segment or none
// it stays at the start value.
float TopMultiplier(const FinishSetup& setup) {
    float multiplier = setup.startMultipler;
    for (int i = 1; i < setup.segmentCount; ++i) multiplier += setup.multipliersStep;
    return multiplier;
}

// Returns the block and hands its label back through `text`, because Finish keeps a reference to
// each.
GameObject* BuildLimitWall(const FinishSetup& setup, engine::Transform& root, engine::TextLabel*& text) {
    // Middle of the block, not its near face. If the last segment ends at 120, a gap of 1 and a
    // thickness of 2 put it at 122, with the near face at 121.
    const float z = SegmentStart(setup, setup.segmentCount) + setup.limitWallGap + setup.limitWallThickness * 0.5f;
    // One unit wider than the track, so it stands out half a unit on each side.
    const glm::vec3 size{setup.segmentWidth + 1.0f, setup.limitWallHeight, setup.limitWallThickness};
    GameObject* object = Child("LimitWall", root, {0.0f, setup.limitWallHeight * 0.5f, z});
    object->AddComponent<engine::MeshRenderer>(engine::Shapes::Box(size), Lit(setup.limitWallColor, "LimitWall"));
    SolidBox(*object, size, glm::vec3(0.0f), setup.trackLayer);
    auto* limit = object->AddComponent<FinishLimitWall>();
    limit->interactableMask = setup.wheelMask;
    // On the face toward the oncoming wheel, 0.02 in front of it so that the text and the wall
    // don't flicker through each other.
    GameObject* label = Child("Label", object->GetTransform(), {0.0f, 0.0f, -size.z * 0.5f - 0.02f});
    text = Label(*label, FormatMultiplier(FinishSegment::multiplierTextFormat, TopMultiplier(setup)),
                 setup.limitWallHeight * 0.45f, setup.limitWallTextColor);
    return object;
}

}  // namespace

// Distance from the finish's start to the far face of the end block: a run-up of 20, 25 segments
// of 4, a gap of 1 and a thickness of 2 make 123. It repeats the sum in BuildLimitWall, so the two
// must change together. A negative segment count is taken as 0.
float FinishLength(const FinishSetup& setup) {
    return SegmentStart(setup, std::max(setup.segmentCount, 0)) + setup.limitWallGap + setup.limitWallThickness;
}

// `startZ` is measured in the parent's space, and everything built below is placed relative to it.
Finish* BuildFinish(const FinishSetup& setup, engine::Transform* parent, float startZ) {
    GameObject* rootObject = GameObject::Create("Finish", parent);
    // Built while inactive, so every component wakes up with its references in place.
    rootObject->SetActive(false);
    engine::Transform& root = rootObject->GetTransform();
    root.SetLocalPosition({0.0f, 0.0f, startZ});
    const Looks looks = MakeLooks(setup);

    BuildRunUp(setup, looks, root);
    FinishAreaTrigger* entry = BuildEntry(setup, root);

    auto* finish = rootObject->AddComponent<Finish>();
    finish->finishCameraTrigger = entry;
    finish->startMultipler = setup.startMultipler;
    finish->multipliersStep = setup.multipliersStep;
    finish->colorGradient = engine::Gradient(setup.colorKeys, {});
    finish->brickMassMinMax = setup.brickMassMinMax;

    GameObject* segmentsHolder = Child("Segments", root, glm::vec3(0.0f));
    const int segmentCount = std::max(setup.segmentCount, 0);
    // Finish takes the first entry as the one with the smallest z and the last as the far end, so
    // the order of this loop matters.
    for (int i = 0; i < segmentCount; ++i)
        finish->segments.emplace_back(BuildSegment(setup, looks, segmentsHolder->GetTransform(), i));
    // The check is needed because front() on an empty list is undefined.
    if (!finish->segments.empty()) finish->segmentInstance = finish->segments.front()->meshRenderer;

    GameObject* wallsHolder = Child("Walls", root, glm::vec3(0.0f));
    finish->wallsHolder = wallsHolder;
    // At least 1, or a spacing of 0 would stack every wall in the same segment.
    const int spacing = std::max(setup.wallSegmentSpacing, 1);
    for (int k = 0; k < setup.wallCount; ++k) {
        const int segment = setup.firstWallSegment + k * spacing;
        // Stops at the first wall that would miss the segments, so list indices stay without gaps.
        // Starting at segment 2 with a spacing of 2 and 8 segments, walls stand in 2, 4 and 6, and
        // the one for 8 ends the loop. A negative first segment gives no walls at all.
        if (segment < 0 || segment >= segmentCount) break;
        const float z = SegmentStart(setup, segment) + setup.wallOffsetInSegment;
        finish->walls.emplace_back(BuildWall(setup, looks, wallsHolder->GetTransform(), k, z));
    }
    // The number really built, which can be lower than the setup asked for.
    finish->wallCount = static_cast<float>(finish->walls.size());
    if (!finish->walls.empty()) finish->wallAsset = finish->walls.front();
    // Counted from the segment's near edge, whereas the segment object itself sits half a length
    // further on.
    finish->wallSpawnOffsetZ = {0.0f, 0.0f, setup.wallOffsetInSegment};

    engine::TextLabel* limitText = nullptr;
    finish->limitWall = BuildLimitWall(setup, root, limitText);
    finish->limitWallText = limitText;

    // Comes after all the wiring because Finish starts listening to its entry trigger when it is
    // enabled, so finishCameraTrigger has to be set by then.
    rootObject->SetActive(true);
    return finish;
}
