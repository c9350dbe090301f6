/*
 * Turns a few measurements per kind of car into the boxes, panes and wheels of a CarAsset. Each
 * builder picks its colours, fills a Silhouette and calls LayOut, which works out every position
 * from the car's outline, with the origin on the road at mid-length. LayOut appends to the asset's
 * lists, so it must run once on a fresh asset, after the silhouette is complete. It also sets the
 * wheel spin and the smoke position, while the builders set the windshield grid, speed and jump
 * themselves. The result is plain data, built anew on each call.
 */
#include "game/gameplay/traffic/CarAssets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

namespace {

// Every box of a car keeps this much air to its neighbours: parts that touched would push
// each other while they are jointed, and the joints would break with nothing hitting them.
constexpr float Gap = 0.04f;
constexpr float Panel = 0.06f;  // thickness of body panels
constexpr float Pane = 0.04f;   // thickness of glass

// The shape of a kind of car, from which its boxes are laid out.
struct Silhouette {
    // The runs along the car must fit its length: hood, windshieldRun, rearGlassRun and boot are
    // taken off, and the roof gets what is left. For the sedan 4.5 - 1.2 - 0.65 - 0.5 - 0.95
    // leaves 1.2.
    float length = 4.0f, width = 1.8f;
    float sill = 0.3f;           // bottom of the lower body
    float belt = 0.9f;           // top of the lower body (hood and boot level)
    float roof = 1.45f;          // top of the roof
    float hood = 1.0f;           // from the front to the windshield's foot
    float windshieldRun = 0.6f;  // how far back the windshield leans
    float rearGlassRun = 0.4f;   // how far forward the rear glass leans
    float boot = 0.8f;           // from the rear glass's foot to the back
    float cabinInset = 0.1f;     // how much narrower the cabin is than the body, each side
    int doorsPerSide = 2;        // doors between the wheel arches
    // Read only when cargoSides is false; the cargo layout has one pane per side.
    int sideWindows = 2;         // panes along each side of the cabin
    bool cargoSides = false;     // behind the first pane the cabin sides are closed panels
    int roofPanels = 1;
    float wheelRadius = 0.35f, wheelWidth = 0.24f, wheelbase = 2.6f;
    float axleShift = 0.0f;      // the wheels' offset toward the front
    float mainMass = 10.0f;
};

CarBox Box(std::string name, glm::vec3 size, glm::vec3 position, CarPaint paint, CarPartIcon icon, float mass) {
    CarBox box;
    box.name = std::move(name);
    box.size = size;
    box.position = position;
    box.paint = paint;
    box.icon = icon;
    box.mass = mass;
    return box;
}

// A body panel whose mass follows its largest face.
CarBox Sheet(std::string name, glm::vec3 size, glm::vec3 position, CarPaint paint, CarPartIcon icon) {
    // The largest of the three products is the broad face whichever axis is thin, so one rule
    // serves flat, upright and sideways panels. The sedan's hood, 1.66 by 1.02, weighs about 0.93;
    // its arch panels, 0.8 by 0.11, would weigh 0.05 and are raised to 0.12.
    const float face = std::max({size.x * size.y, size.y * size.z, size.x * size.z});
    return Box(std::move(name), size, position, paint, icon, std::max(0.12f, 0.55f * face));
}

// A pane from `from` to `to` (y, z points in the car's middle plane), tilted to join them.
CarBox Glass(std::string name, float width, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 span = to - from;  // (y, z)
    // The points hold y in .x and z in .y. Length and mass stay zero here, because both depend on
    // the span and are filled in below.
    CarBox box = Box(std::move(name), {width, Pane, 0.0f}, {0.0f, 0.5f * (from.x + to.x), 0.5f * (from.y + to.y)},
                     CarPaint::Glass, CarPartIcon::Glass, 0.0f);
    box.size = {width, Pane, glm::length(span)};
    // A positive turn about x lowers the box's +z end; the pane's +z end is `to`'s side.
    box.rotation = {-glm::degrees(std::atan2(span.x, span.y)), 0.0f, 0.0f};
    box.mass = std::max(0.08f, 0.3f * width * box.size.z);
    return box;
}

// Lays `count` pieces with gaps along [from, to] and hands each its centre and length.
template <class F>
void Split(float from, float to, int count, F&& each) {
    // The gaps lie only between pieces, so count - 1 of them come off the range and the outer
    // pieces end exactly at `from` and `to`. The count must be at least 1. The sedan's doors share
    // -0.91 to 0.91: (1.82 - 0.04) / 2 = 0.89 each, centred at -0.465 and 0.465.
    const float length = (to - from - Gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) each(i, from + (length + Gap) * static_cast<float>(i) + 0.5f * length, length);
}

const char* SideName(float side) { return side < 0.0f ? "Left" : "Right"; }

void LayOut(CarAsset& car, const Silhouette& s) {
    const float w = s.width, halfW = 0.5f * w;
    const float front = 0.5f * s.length, back = -0.5f * s.length;
    const float r = s.wheelRadius;
    // The shift moves both axles alike and keeps the wheelbase: the van's 3.0 with 0.15 puts them
    // at 1.65 and -1.35.
    const float frontAxle = 0.5f * s.wheelbase + s.axleShift, rearAxle = -0.5f * s.wheelbase + s.axleShift;
    const float sideTop = s.belt - 0.01f;

    // The core is smaller than the shell on all sides, so the jointed panels don't touch it: its
    // flanks lie 0.12 inside the body's width, 0.06 clear of the side panels' inner faces, and its
    // top is 0.04 below the hood.
    car.mainBody = Box("MainBody", {w - 0.24f, s.belt - 0.03f - (s.sill + 0.06f), s.length - 0.5f},
                       {0.0f, 0.5f * (s.belt - 0.03f + s.sill + 0.06f), 0.0f}, CarPaint::Trim, CarPartIcon::Panel,
                       s.mainMass);

    auto& parts = car.bodyParts;
    // Front and back: bumper, then a face of grille (or tailgate) between two lights.
    for (const float end : {1.0f, -1.0f}) {
        // `end` is also the outward direction, so subtracting a multiple of it moves a part inward
        // at both ends. The bumper is 0.16 deep and sits 0.08 in, which makes its outer face flush
        // with the car's length.
        const bool isFront = end > 0.0f;
        const float face = isFront ? front : back;
        parts.push_back(Box(isFront ? "Front Bumper" : "Rear Bumper", {w - 0.04f, 0.26f, 0.16f},
                            {0.0f, s.sill + 0.13f, face - end * 0.08f}, CarPaint::Accent, CarPartIcon::Bumper, 0.6f));
        const float faceBottom = s.sill + 0.26f + Gap, faceTop = s.belt - 0.02f;
        const float faceZ = face - end * 0.11f;
        // Each light covers 0.36 and stops 0.07 short of the body's side; with a gap of 0.04 that
        // takes 0.47 per side, or 0.94 in all. Change the light's size or place and this number
        // must follow.
        const float middle = w - 0.94f;
        parts.push_back(Sheet(isFront ? "Grille" : "Tailgate", {middle, faceTop - faceBottom, Panel},
                              {0.0f, 0.5f * (faceBottom + faceTop), faceZ}, isFront ? CarPaint::Trim : CarPaint::Body,
                              isFront ? CarPartIcon::Panel : CarPartIcon::Trunk));
        // Lights hang from the top of the face and shrink with it when the face is lower than
        // 0.16.
        const float lightHeight = std::min(0.16f, faceTop - faceBottom);
        for (const float side : {-1.0f, 1.0f}) {
            parts.push_back(Box(std::string(SideName(side)) + (isFront ? " Headlight" : " Taillight"),
                                {0.36f, lightHeight, 0.05f}, {side * (halfW - 0.25f), faceTop - 0.5f * lightHeight, faceZ},
                                isFront ? CarPaint::Headlight : CarPaint::Taillight, CarPartIcon::Light, 0.15f));
        }
    }

    // Going back from the front: hood, windshield foot, roof edge. The next line does the same
    // from the back. For the sedan the windshield runs from z 1.05 to 0.40 and the rear glass from
    // -1.30 to -0.80.
    const float windshieldFoot = front - s.hood, roofFront = windshieldFoot - s.windshieldRun;
    const float rearGlassFoot = back + s.boot, roofBack = rearGlassFoot + s.rearGlassRun;
    const float lidY = s.belt + 0.04f;
    parts.push_back(Sheet("Hood", {w - 0.16f, Panel, front - 0.06f - (windshieldFoot + 0.12f)},
                          {0.0f, lidY, 0.5f * (front - 0.06f + windshieldFoot + 0.12f)}, CarPaint::Body, CarPartIcon::Hood));
    // The lid is 0.18 shorter than the boot, so a short boot would leave only a sliver. The
    // hatchback (0.14) and the van (0.1) get none; the sedan's 0.95 gives a lid of 0.77.
    if (s.boot > 0.35f)
        parts.push_back(Sheet("Boot Lid", {w - 0.16f, Panel, rearGlassFoot - 0.12f - (back + 0.06f)},
                              {0.0f, lidY, 0.5f * (rearGlassFoot - 0.12f + back + 0.06f)}, CarPaint::Body,
                              CarPartIcon::Trunk));

    // The sides, back to front: corner, arch over the rear wheel, skirt under the doors,
    // arch over the front wheel, corner.
    const float archReach = r + 0.06f, archBottom = 2.0f * r + 0.04f;
    // The arches start 0.04 above the tyre's top at 2r and reach 0.06 past it fore and aft, which
    // leaves the wheel room to turn.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = SideName(side);
        const float x = side * (halfW - 0.5f * Panel);
        auto sidePanel = [&](const std::string& part, float z0, float z1, float y0, float y1, CarPaint paint,
                             CarPartIcon icon) {
            // Drops panels too small to be worth a body, or whose range has turned negative. The
            // hatchback's corners would be 0.06 long, from -1.67 to -1.61 at the rear, so it has
            // none.
            if (z1 - z0 < 0.1f || y1 - y0 < 0.06f) return;
            parts.push_back(Sheet(name + " " + part, {Panel, y1 - y0, z1 - z0}, {x, 0.5f * (y0 + y1), 0.5f * (z0 + z1)},
                                  paint, icon));
        };
        // The corners stop 0.18 short of the car's ends, 0.04 behind the inner faces of the grille
        // and tailgate. Neighbours along the side each give up half a Gap at their shared border,
        // so a full Gap lies between them.
        sidePanel("Rear Corner", back + 0.18f, rearAxle - archReach - 0.5f * Gap, s.sill, sideTop, CarPaint::Body,
                  CarPartIcon::Panel);
        sidePanel("Rear Arch", rearAxle - archReach + 0.5f * Gap, rearAxle + archReach - 0.5f * Gap, archBottom, sideTop,
                  CarPaint::Body, CarPartIcon::Panel);
        const float doorsFrom = rearAxle + archReach + 0.5f * Gap, doorsTo = frontAxle - archReach - 0.5f * Gap;
        sidePanel("Skirt", doorsFrom, doorsTo, s.sill, s.sill + 0.14f, CarPaint::Accent, CarPartIcon::Panel);
        // Pieces come back to front, so the last index is the front door.
        Split(doorsFrom, doorsTo, s.doorsPerSide, [&](int i, float z, float length) {
            const std::string door = s.doorsPerSide == 1 ? "Door" : (i == s.doorsPerSide - 1 ? "Front Door" : "Rear Door");
            sidePanel(door, z - 0.5f * length, z + 0.5f * length, s.sill + 0.14f + Gap, sideTop, CarPaint::Body,
                      CarPartIcon::Door);
        });
        sidePanel("Front Arch", frontAxle - archReach + 0.5f * Gap, frontAxle + archReach - 0.5f * Gap, archBottom,
                  sideTop, CarPaint::Body, CarPartIcon::Panel);
        sidePanel("Front Corner", frontAxle + archReach + 0.5f * Gap, front - 0.18f, s.sill, sideTop, CarPaint::Body,
                  CarPartIcon::Panel);
    }

    // The cabin: roof, windshield, rear glass, side panes with pillars between them.
    const float cabinHalf = halfW - s.cabinInset;
    // The sedan's roof spans -0.76 to 0.36, which makes two panels of 0.54.
    Split(roofBack + Gap, roofFront - Gap, s.roofPanels, [&](int i, float z, float length) {
        parts.push_back(Sheet(s.roofPanels == 1 ? "Roof" : "Roof " + std::to_string(i + 1), {2.0f * cabinHalf, Panel, length},
                              {0.0f, s.roof - 0.5f * Panel, z}, CarPaint::Body, CarPartIcon::Roof));
    });
    const float paneWidth = 2.0f * cabinHalf - 0.1f;
    const float glassBottom = s.belt + 0.05f, glassTop = s.roof - 0.09f;
    // Both panes are given front point first, so their +z end points to the back of the car. The
    // sedan's windshield rises 0.40 while running back 0.65: about 0.76 long, turned by about -148
    // degrees.
    car.windshield.glass = Glass("Windshield Glass", paneWidth, {glassBottom, windshieldFoot}, {glassTop, roofFront});
    car.glassPanes.push_back(Glass("Rear Glass", paneWidth, {glassTop, roofBack}, {glassBottom, rearGlassFoot}));

    const float windowBottom = s.belt + 0.06f, windowTop = s.roof - 0.1f;
    const float windowsFrom = roofBack + 0.06f, windowsTo = roofFront - 0.06f;
    // Half a pane inward, so the glass's outer face is flush with the cabin's side.
    const float windowX = cabinHalf - 0.5f * Pane - 0.0f;
    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = SideName(side);
        auto window = [&](const std::string& part, float z0, float z1) {
            CarBox pane = Box(name + " " + part, {Pane, windowTop - windowBottom, z1 - z0},
                              {side * windowX, 0.5f * (windowBottom + windowTop), 0.5f * (z0 + z1)}, CarPaint::Glass,
                              CarPartIcon::Glass, 0.0f);
            pane.mass = std::max(0.08f, 0.3f * pane.size.y * pane.size.z);
            car.glassPanes.push_back(pane);
        };
        auto pillar = [&](float z) {
            parts.push_back(Box(name + " Pillar", {0.05f, windowTop - windowBottom, 0.08f},
                                {side * windowX, 0.5f * (windowBottom + windowTop), z}, CarPaint::Trim,
                                CarPartIcon::Panel, 0.2f));
        };
        // Panes are 0.12 apart, with a 0.08 pillar in the middle of each space.
        const float spacing = 0.12f;
        if (s.cargoSides) {
            // The front pane has a fixed length of 0.8 and the closed panels take the rest. On the
            // van the pane spans 0.42 to 1.22, the pillar stands at 0.36, and two panels of 1.255
            // fill -2.25 to 0.30.
            const float paneFrom = windowsTo - 0.8f;
            window("Window", paneFrom, windowsTo);
            pillar(paneFrom - 0.5f * spacing);
            const float closedTo = paneFrom - spacing;
            const float middle = 0.5f * (windowBottom + windowTop);
            Split(windowsFrom, closedTo, 2, [&](int i, float z, float length) {
                const std::string part = i == 0 ? "Rear Cargo" : "Cargo";
                // The closed side is split at mid-height into a stripe below and a panel above;
                // each gives up half a Gap at the seam.
                parts.push_back(Sheet(name + " " + part + " Stripe", {Panel, middle - 0.5f * Gap - windowBottom, length},
                                      {side * (cabinHalf - 0.5f * Panel), 0.5f * (windowBottom + middle - 0.5f * Gap), z},
                                      CarPaint::Accent, CarPartIcon::Panel));
                parts.push_back(Sheet(name + " " + part + " Panel", {Panel, windowTop - middle - 0.5f * Gap, length},
                                      {side * (cabinHalf - 0.5f * Panel), 0.5f * (middle + 0.5f * Gap + windowTop), z},
                                      CarPaint::Body, CarPartIcon::Door));
            });
        } else {
            // Unlike Split, the space between panes is wide enough for a pillar. The sedan's -0.74
            // to 0.34 gives two panes of 0.48 with the pillar at -0.20, 0.02 clear of each.
            const float length = (windowsTo - windowsFrom - spacing * static_cast<float>(s.sideWindows - 1)) /
                                 static_cast<float>(s.sideWindows);
            for (int i = 0; i < s.sideWindows; ++i) {
                const float z0 = windowsFrom + (length + spacing) * static_cast<float>(i);
                const bool frontmost = i == s.sideWindows - 1;
                window(s.sideWindows == 1 ? "Window" : (frontmost ? "Front Window" : "Rear Window"), z0, z0 + length);
                if (!frontmost) pillar(z0 + length + 0.5f * spacing);
            }
        }
    }

    // Centred between the axles, so it follows axleShift, and 0.2 short of each one.
    parts.push_back(Box("Underbody", {w - 0.72f, 0.06f, frontAxle - rearAxle - 0.4f},
                        {0.0f, s.sill - 0.02f, 0.5f * (frontAxle + rearAxle)}, CarPaint::Trim, CarPartIcon::Panel, 1.0f));

    // The hub sits one radius up, so the tyre just meets the road at y 0. Its outer face stands
    // 0.02 proud of the body.
    for (const float axle : {frontAxle, rearAxle})
        for (const float side : {-1.0f, 1.0f})
            car.wheels.push_back({{side * (halfW - 0.5f * s.wheelWidth + 0.02f), r, axle}, r, s.wheelWidth});
    // One turn per circumference travelled: a radius of 0.36 gives about 159 degrees per unit. A
    // builder that changes the radius must do so before LayOut.
    car.wheelRotateSpeed = 360.0f / (2.0f * 3.14159265f * r);
    // Just above the middle of the hood.
    car.smokePosition = {0.0f, s.belt + 0.1f, front - 0.5f * s.hood};
}

}  // namespace

namespace CarAssets {

// Fields of the silhouette not set here, such as sill and cabinInset, keep their defaults.
CarAsset Hatchback() {
    CarAsset car;
    car.name = "Hatchback";
    car.palette.body = {1.0f, 0.74f, 0.08f, 1.0f};
    car.palette.accent = {0.1f, 0.1f, 0.11f, 1.0f};
    car.palette.hub = {0.2f, 0.2f, 0.22f, 1.0f};
    Silhouette s;
    s.length = 3.7f;
    s.width = 1.72f;
    s.belt = 0.92f;
    s.roof = 1.5f;
    s.hood = 0.9f;
    s.windshieldRun = 0.6f;
    s.rearGlassRun = 0.32f;
    s.boot = 0.14f;
    s.doorsPerSide = 1;
    s.sideWindows = 2;
    s.wheelRadius = 0.33f;
    s.wheelWidth = 0.22f;
    s.wheelbase = 2.4f;
    s.mainMass = 9.0f;
    LayOut(car, s);
    car.windshield.columns = 4;
    car.windshield.rows = 3;
    car.startMoveSpeed = 11.0f;
    car.jumpHeight = 15.0f;
    return car;
}

CarAsset Sedan() {
    CarAsset car;
    car.name = "Sedan";
    car.palette.body = {0.78f, 0.07f, 0.09f, 1.0f};
    car.palette.accent = {0.72f, 0.73f, 0.76f, 1.0f};
    Silhouette s;
    s.length = 4.5f;
    s.width = 1.82f;
    s.sill = 0.28f;
    s.belt = 0.88f;
    s.roof = 1.42f;
    s.hood = 1.2f;
    s.windshieldRun = 0.65f;
    s.rearGlassRun = 0.5f;
    s.boot = 0.95f;
    s.cabinInset = 0.12f;
    s.doorsPerSide = 2;
    s.sideWindows = 2;
    s.roofPanels = 2;
    s.wheelRadius = 0.36f;
    s.wheelbase = 2.7f;
    s.mainMass = 12.0f;
    LayOut(car, s);
    car.windshield.columns = 5;
    car.windshield.rows = 3;
    car.startMoveSpeed = 10.0f;
    car.jumpHeight = 14.0f;
    return car;
}

CarAsset Van() {
    CarAsset car;
    car.name = "Van";
    car.palette.body = {0.93f, 0.94f, 0.95f, 1.0f};
    car.palette.accent = {0.12f, 0.36f, 0.8f, 1.0f};
    car.palette.glass = {0.35f, 0.5f, 0.62f, 0.6f};
    Silhouette s;
    s.length = 4.9f;
    s.width = 1.98f;
    s.sill = 0.34f;
    s.belt = 1.0f;
    s.roof = 2.25f;
    s.hood = 0.62f;
    s.windshieldRun = 0.55f;
    s.rearGlassRun = 0.04f;
    s.boot = 0.1f;
    s.cabinInset = 0.06f;
    s.doorsPerSide = 2;
    s.sideWindows = 1;
    // Swaps the side windows behind the front pane for closed panels.
    s.cargoSides = true;
    s.roofPanels = 3;
    s.wheelRadius = 0.38f;
    s.wheelWidth = 0.26f;
    s.wheelbase = 3.0f;
    s.axleShift = 0.15f;
    s.mainMass = 16.0f;
    LayOut(car, s);
    car.windshield.columns = 5;
    car.windshield.rows = 4;
    car.startMoveSpeed = 8.0f;
    car.jumpHeight = 18.0f;
    return car;
}

// Builds every kind afresh, so callers may change their copies without affecting later calls.
std::vector<CarAsset> All() { return {Hatchback(), Sedan(), Van()}; }

}  // namespace CarAssets
