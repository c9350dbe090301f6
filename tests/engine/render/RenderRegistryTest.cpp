/*
 * Checks that a registry of item pointers keeps the order in which items were added, through
 * removals, re-adding and compaction. The registry is reached through static calls and so is
 * shared between tests, while the items belong to each fixture; TearDown therefore takes out all
 * 200, or pointers into a destroyed vector would stay behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderRegistry.h"

namespace {

struct Item {
    int id = 0;
};
using Registry = engine::RenderRegistry<Item>;

std::vector<int> Ids() {
    std::vector<int> out;
    for (Item* item : Registry::All()) out.push_back(item->id);
    return out;
}

class RenderRegistryTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (Item& item : items) Registry::Remove(&item);
    }
    // Sized once and never grown, so the addresses handed to the registry stay valid for the whole
    // test.
    std::vector<Item> items = [] {
        std::vector<Item> v(200);
        for (int i = 0; i < 200; ++i) v[static_cast<std::size_t>(i)].id = i;
        return v;
    }();
};

TEST_F(RenderRegistryTest, KeepsEnableOrderThroughRemovalsAndReentries) {
    for (int i = 0; i < 5; ++i) Registry::Add(&items[static_cast<std::size_t>(i)]);
    Registry::Add(&items[2]);  // twice is once
    Registry::Remove(&items[1]);
    Registry::Remove(&items[3]);
    Registry::Remove(&items[42]);  // never added
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(Registry::Count(), 3u);
    EXPECT_TRUE(Registry::Contains(&items[2]));
    EXPECT_FALSE(Registry::Contains(&items[1]));
    Registry::Add(&items[1]);  // back in, at the end
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 4, 1}));
    EXPECT_EQ(Registry::All().front()->id, 0);

    Registry::Remove(&items[0]);
    EXPECT_EQ(Registry::All().front()->id, 2) << "a hole at the front is skipped";
    // The order is now 2, 4, 1, so this removes the last entry, then the first, then the only one
    // left.
    for (int i : {1, 2, 4}) Registry::Remove(&items[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(Registry::All().empty());
}

TEST_F(RenderRegistryTest, CompactingAfterManyRemovalsKeepsTheRest) {
    for (Item& item : items) Registry::Add(&item);
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i) {
        // Keeps 3, 10, 17 and so on up to 199: 29 items stay and 171 go.
        if (i % 7 == 3) expected.push_back(i);
        else Registry::Remove(&items[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(Ids(), expected);
    EXPECT_EQ(Registry::Count(), expected.size());
    // After compacting, removal still finds each one where it now sits.
    Registry::Remove(&items[static_cast<std::size_t>(expected[1])]);
    // Item 10 goes from both lists; item 0, dropped in the loop, then comes back at the end and
    // not at its old place in front.
    expected.erase(expected.begin() + 1);
    Registry::Add(&items[0]);
    expected.push_back(0);
    EXPECT_EQ(Ids(), expected);
}

}  // namespace
