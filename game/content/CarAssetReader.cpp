/*
 * Turns the JSON tree of a car file into a CarAsset, field by field, through ContentNode's checked
 * getters. A getter given a fallback keeps the value CarAsset starts with when the member is
 * absent; one without makes the member required. The first bad value throws, so a half-filled car
 * never reaches a caller. CachedCarAsset sits on top and shares one immutable asset for each
 * relative path.
 */
#include "game/content/CarAssetReader.h"

#include <vector>

namespace {

// The words a file may use for a paint and the value each stands for; any other word is refused.
const std::vector<ContentChoice<CarPaint>> Paints = {
    {"body", CarPaint::Body},   {"accent", CarPaint::Accent},       {"trim", CarPaint::Trim},
    {"glass", CarPaint::Glass}, {"headlight", CarPaint::Headlight}, {"taillight", CarPaint::Taillight},
};

const std::vector<ContentChoice<CarPartIcon>> Icons = {
    {"panel", CarPartIcon::Panel},   {"hood", CarPartIcon::Hood},   {"roof", CarPartIcon::Roof},
    {"door", CarPartIcon::Door},     {"bumper", CarPartIcon::Bumper}, {"trunk", CarPartIcon::Trunk},
    {"light", CarPartIcon::Light},   {"glass", CarPartIcon::Glass},
};

// A car is a few metres across; a box or a wheel outside this is a typing slip.
constexpr ContentNode::Range CarSpace{-10.0, 10.0};
// The lower bound stays above zero, so no box is flat or inside out.
constexpr ContentNode::Range BoxSize{0.001, 10.0};
constexpr ContentNode::Range Degrees{-360.0, 360.0};
// Parts need some mass for the physics step; the main body is the heaviest thing of a car.
constexpr ContentNode::Range Mass{0.001, 1000.0};
// Zero is accepted here, unlike for sizes and masses.
constexpr ContentNode::Range Force{0.0, 1.0e7};

CarBox ReadBox(const ContentNode& node) {
    CarBox box;
    box.name = node.Text("name");
    box.size = node.Vec3("size", BoxSize);
    box.position = node.Vec3("position", CarSpace);
    // The box's own rotation serves as the fallback, so the default is kept in CarBox alone.
    box.rotation = node.Vec3("rotation", Degrees, box.rotation);
    box.paint = node.OneOf("paint", Paints);
    box.icon = node.OneOf("icon", Icons);
    box.mass = node.Number("mass", Mass);
    return box;
}

// Boxes keep the order of the file. The number of entries is checked by Objects before the first
// box is read, so 201 body parts fail without reading one.
std::vector<CarBox> ReadBoxes(const ContentNode& root, std::string_view key, ContentNode::Count count) {
    std::vector<CarBox> boxes;
    for (const ContentNode& node : root.Objects(key, count)) boxes.push_back(ReadBox(node));
    return boxes;
}

CarPalette ReadPalette(const ContentNode& node) {
    CarPalette palette;
    palette.body = node.Color("body");
    palette.accent = node.Color("accent");
    palette.trim = node.Color("trim");
    palette.glass = node.Color("glass");
    palette.headlight = node.Color("headlight");
    palette.taillight = node.Color("taillight");
    palette.tire = node.Color("tire");
    palette.hub = node.Color("hub");
    return palette;
}

}  // namespace

CarAsset ReadCarAsset(const ContentNode& root) {
    CarAsset car;
    car.name = root.Text("name");
    car.palette = ReadPalette(root.Object("palette"));
    car.startMoveSpeed = root.Number("startMoveSpeed", {0.0, 100.0}, car.startMoveSpeed);
    car.jumpHeight = root.Number("jumpHeight", {0.0, 89.0}, car.jumpHeight);
    car.wheelRotateSpeed = root.Number("wheelRotateSpeed", {0.0, 10000.0}, car.wheelRotateSpeed);
    car.bodyBreakForce = root.Number("bodyBreakForce", Force, car.bodyBreakForce);
    car.glassBreakForce = root.Number("glassBreakForce", Force, car.glassBreakForce);
    car.hitEffectChance = root.Number("hitEffectChance", {0.0, 1.0}, car.hitEffectChance);
    car.hitEffectCount = root.WholeNumber("hitEffectCount", {0, 100}, car.hitEffectCount);
    car.smokePosition = root.Vec3("smokePosition", CarSpace, car.smokePosition);
    car.armReach = root.Number("armReach", {0.0, 100.0}, car.armReach);
    car.slowmotionReach = root.Number("slowmotionReach", {0.0, 100.0}, car.slowmotionReach);

    car.mainBody = ReadBox(root.Object("mainBody"));
    const ContentNode windshield = root.Object("windshield");
    // Both have to be at least 1, so the grid has between 1 and 16 * 16 = 256 cells.
    car.windshield.columns = windshield.WholeNumber("columns", {1, 16});
    car.windshield.rows = windshield.WholeNumber("rows", {1, 16});
    car.windshield.pieceMass = windshield.Number("pieceMass", Mass);
    car.windshield.glass = ReadBox(windshield.Object("glass"));
    // The wheels spin with the drive and the body stands on them: a car has exactly four.
    for (const ContentNode& node : root.Objects("wheels", {4, 4}))
        car.wheels.push_back({node.Vec3("position", CarSpace), node.Number("radius", {0.05, 2.0}),
                              node.Number("width", {0.02, 2.0})});
    car.bodyParts = ReadBoxes(root, "bodyParts", {1, 200});
    // The array may be empty, but the member still has to be written: leaving it out is an error.
    car.glassPanes = ReadBoxes(root, "glassPanes", {0, 50});
    return car;
}

CarAsset ReadCarAssetFile(const ContentFolder& content, const std::filesystem::path& relative) {
    return ContentNode::ReadFile(content, relative, [](const ContentNode& root) { return ReadCarAsset(root); });
}

std::shared_ptr<const CarAsset> CachedCarAsset(const ContentFolder& content, const std::filesystem::path& relative,
                                               CarAssetCache& cache) {
    // Keys compare as written, without looking at the disk, so "cars/a.json" and "cars/./a.json"
    // would take two slots. A new key starts with an empty pointer.
    auto& slot = cache[relative];
    // If the read throws, the empty slot stays in the cache and the next call for this path tries
    // the file again.
    if (!slot) slot = std::make_shared<const CarAsset>(ReadCarAssetFile(content, relative));
    return slot;
}
