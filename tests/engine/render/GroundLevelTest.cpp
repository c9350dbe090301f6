#include <gtest/gtest.h>

#include "engine/render/GroundLevel.h"

namespace {

using engine::Aabb;

TEST(GroundLevelTest, OnlyFlatSheetsAtTheFloorAreGround) {
    engine::GroundLevel ground;
    const Aabb grass{{-100, -0.02f, -100}, {100, -0.02f, 100}};
    ground.Add(grass);
    ground.Add(Aabb{{-1, 0, 4}, {1, 2, 6}});         // a car on the road
    ground.Add(Aabb{{-3, -0.6f, 50}, {3, 0.1f, 60}});  // a platform sunk halfway into the grass
    EXPECT_FLOAT_EQ(ground.Floor(), -0.02f);

    struct Case {
        const char* what;
        Aabb bounds;
        bool ground;
    };
    const Case cases[] = {
        {"the grass itself", grass, true},
        {"the road just above it", {{-4, 0.0f, -200}, {4, 0.01f, 200}}, true},
        {"a sheet raised off the floor", {{-4, 1.0f, -4}, {4, 1.0f, 4}}, false},
        {"a car on the floor", {{-1, -0.02f, 4}, {1, 2, 6}}, false},
        {"a thin wall standing up", {{-4, -0.02f, 0}, {4, 3, 0.01f}}, false},
        {"an empty box", Aabb{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ground.IsGround(c.bounds), c.ground) << c.what;

    ground.Reset();
    ground.Add(Aabb{{-10, -5, -10}, {10, -5, 10}});  // a new scene with a lower floor
    EXPECT_FALSE(ground.IsGround(grass));

    engine::GroundLevel cellar;
    cellar.Add(grass);
    cellar.Add(Aabb{{-1, -3, -1}, {1, -1, 1}});  // a box wholly under the grass can take its shadow
    EXPECT_FALSE(cellar.IsGround(grass));
}

}  // namespace
