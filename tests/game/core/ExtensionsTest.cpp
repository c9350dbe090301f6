/*
 * Checks the Extensions helpers one by one: layer masks, random picks, seconds since year one, and
 * searches for components and UI transforms. The first three need no scene and run as plain tests,
 * while the searches build small object trees on the GameTest fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Extensions.h"

namespace {

struct LayerCase {
    int mask;
    int layer;
    bool included;
};

class LayerTest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerTest, IncludesTestsTheSignedAnd) {
    EXPECT_EQ(Extensions::Includes(GetParam().mask, GetParam().layer), GetParam().included);
}

// The edge rows follow from 32-bit signed arithmetic. Bit 31 alone is INT_MIN, so a mask of -1 and
// layer 31 gives a negative result, which does not count as included. Layer 32 is expected to act
// as layer 0, so mask 1 includes it.
INSTANTIATE_TEST_SUITE_P(Cases, LayerTest,
                         ::testing::Values(LayerCase{1, 0, true}, LayerCase{2, 0, false}, LayerCase{0b100, 2, true},
                                           LayerCase{-1, 30, true}, LayerCase{-1, 31, false},
                                           LayerCase{INT_MIN, 31, false}, LayerCase{1, 32, true}));

TEST(Extensions, GetRandomPicksEveryElementAndNothingFromAnEmptyCollection) {
    // A fixed seed gives the same 200 draws on each run, so the check that all three items turn up
    // cannot fail by chance.
    engine::Random::Seed(7);
    const std::vector<int> items{4, 5, 6};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Extensions::GetRandom(items));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    EXPECT_EQ(Extensions::GetRandom(std::vector<int*>{}), nullptr);
}

TEST(Extensions, InSecondsCountsWholeSecondsSinceYearOne) {
    using namespace std::chrono;
    // The Unix epoch lies 719,162 days after 1 January of year 1, and 719,162 * 86,400 is
    // 62,135,596,800.
    EXPECT_EQ(Extensions::InSeconds(system_clock::time_point{}), 62135596800);
    // The 999 ms have to be dropped, not rounded up: the result is midnight of that day plus
    // 43,200 s.
    const auto moment = sys_days{year{2024} / 3 / 1} + hours{12} + milliseconds{999};
    EXPECT_EQ(Extensions::InSeconds(time_point_cast<system_clock::duration>(moment)), 63844848000 + 12 * 3600);
}

class Marker : public engine::Component {};
using ExtensionsScene = gametest::GameTest;

TEST_F(ExtensionsScene, ComponentsInChildrenWithoutParentDropsTheFirstFound) {
    auto* root = engine::GameObject::Create("root");
    auto* own = root->AddComponent<Marker>();
    auto* a = engine::GameObject::Create("a", &root->GetTransform())->AddComponent<Marker>();
    auto* hidden = engine::GameObject::Create("hidden", &root->GetTransform());
    auto* b = hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    // The first component found is the root's own, which leaves a. The one on the inactive object
    // comes in only when the second argument is true.
    EXPECT_EQ(Extensions::GetComponentsInChildrenWithoutParent<Marker>(*own), std::vector<Marker*>{a});
    EXPECT_EQ(Extensions::GetComponentsInChildrenWithoutParent<Marker>(*own, true), (std::vector<Marker*>{a, b}));
}

TEST_F(ExtensionsScene, GetRectTransformFindsTheUiTransformOnlyOnUiObjects) {
    engine::RectTransform* panel = engine::RectTransform::Create("panel", nullptr);
    auto* onPanel = panel->GetGameObject().AddComponent<Marker>();
    auto* onPlain = engine::GameObject::Create("plain")->AddComponent<Marker>();
    EXPECT_EQ(Extensions::GetRectTransform(*onPanel), panel);
    EXPECT_EQ(Extensions::GetRectTransform(*onPlain), nullptr);
}

}  // namespace
