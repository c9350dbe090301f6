/*
 * Rejects a level whose cars overlap or whose content would cost too much to simulate. Check walks
 * the cars once, comparing each one's box with those placed before it while adding up parts and
 * bodies. The bricks are added next, and the total is tested last. The first broken rule ends the
 * check with a ContentError at the member to change.
 */
#include "game/content/LevelBudget.h"

#include <sstream>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "game/content/LevelDescription.h"
#include "game/gameplay/traffic/CarAsset.h"

namespace LevelBudget {

namespace {

// An axis-aligned box. The default one holds the origin, so a box meant to enclose points
// elsewhere has to start from one of them.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    void Add(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The comparisons are strict, so boxes that just touch do not overlap: z from -2 to 2 and z
    // from 2 to 6 pass, while 1.9 to 5.9 fails if x and y overlap too.
    bool Overlaps(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
};

// Every box of the car, turned as its Euler angles say (z, then x, then y), in car space.
Bounds LocalBounds(const CarAsset& asset) {
    // Starting from a point inside the main body keeps the car's origin out of the bounds unless a
    // box reaches it.
    Bounds bounds{asset.mainBody.position, asset.mainBody.position};
    auto addBox = [&](const CarBox& box) {
        const glm::mat3 turn(glm::eulerAngleYXZ(glm::radians(box.rotation.y), glm::radians(box.rotation.x),
                                                glm::radians(box.rotation.z)));
        const glm::vec3 half = 0.5f * box.size;
        // The three low bits of the corner number pick the signs of x, y and z: corner 5 is binary
        // 101, giving +x, -y, +z.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
            bounds.Add(box.position + turn * (sign * half));
        }
    };
    addBox(asset.mainBody);
    for (const CarBox& box : asset.bodyParts) addBox(box);
    for (const CarBox& box : asset.glassPanes) addBox(box);
    addBox(asset.windshield.glass);
    return bounds;
}

std::string Place(const glm::vec3& p) {
    std::ostringstream text;
    text << "[" << p.x << ", " << p.y << ", " << p.z << "]";
    return text.str();
}

}  // namespace

int CarBodies(const CarAsset& asset) {
    // The 2 stands for the core and the whole windshield. With 10 body parts, 4 panes and a
    // windshield of 5 by 3 pieces, the result is 2 + 14 + 15 = 31.
    return 2 + static_cast<int>(asset.bodyParts.size() + asset.glassPanes.size()) +
           asset.windshield.columns * asset.windshield.rows;
}

// Expects carNodes and level.cars to match index by index, because an overlap found for car i is
// reported through node i.
void Check(const ContentNode& root, const std::vector<ContentNode>& carNodes, const LevelDescription& level) {
    std::vector<Bounds> placed;
    long long parts = 0;
    // Each prop counts as one body.
    long long bodies = static_cast<long long>(level.props.size());
    for (std::size_t i = 0; i < level.cars.size(); ++i) {
        const LevelCar& car = level.cars[i];
        const Bounds local = LocalBounds(*car.asset);
        // A car is placed by its position alone, so shifting both corners is enough.
        const Bounds world{local.min + car.position, local.max + car.position};
        for (std::size_t j = 0; j < placed.size(); ++j)
            if (world.Overlaps(placed[j]))
                carNodes[i].Fail("position", "a place clear of car " + std::to_string(j) + " (" +
                                                 level.cars[j].kind.stem().string() + " at " +
                                                 Place(level.cars[j].position) + "): their bounds overlap");
        placed.push_back(world);
        const int carBodies = CarBodies(*car.asset);
        // The core and the windshield as a whole are bodies but not breakable parts, so a car of
        // 31 bodies adds 29 parts.
        parts += carBodies - 2;
        bodies += carBodies;
    }
    if (parts > MaxCarParts)
        root.Fail("cars", "cars of at most " + std::to_string(MaxCarParts) + " breakable parts in a level (these have " +
                              std::to_string(parts) + ")");
    // The cast comes first so that the whole product is computed in 64 bits.
    const long long bricks = static_cast<long long>(level.finish.wallCount) * level.finish.bricksPerRow *
                             level.finish.bricksPerColumn;
    if (bricks > MaxBricks)
        root.Fail("finish", "walls of at most " + std::to_string(MaxBricks) + " bricks in a level (these have " +
                                std::to_string(bricks) + ")");
    bodies += bricks;
    if (bodies > MaxBodies)
        root.Fail("cars", "at most " + std::to_string(MaxBodies) + " bodies in a level: cars, bricks and props (there are " +
                              std::to_string(bodies) + ")");
}

}  // namespace LevelBudget
