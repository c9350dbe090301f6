/*
 * Proves that a stored value asks for one save per real change and that this save is written
 * before subscribers hear of it. The fixture adds a save system without delay, so the write count
 * can stand in for requests. Both tests compare with a count taken just before the action, which
 * keeps earlier writes out of the result.
 */
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/core/SaveLoadSystem.h"
#include "game/core/StoredValue.h"

namespace {

using engine::Prefs;

class StoredValueTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // With no cool-down every save request is one write, so writes count requests.
        engine::GameObject::Create("save")->AddComponent<SaveLoadSystem>()->saveDelay = 0.0f;
    }
};

TEST_F(StoredValueTest, ChangeRequestsOneSaveBeforeItsSubscribersHearOfIt) {
    StoredValue<int> level(1);
    // Only a count taken inside the handler shows the order; after SetValue it would be before + 1
    // either way.
    std::vector<std::pair<int, long>> heard;  // new value, writes done when heard
    level.OnValueChanged.Subscribe([&](int v) { heard.push_back({v, Prefs::WriteCount()}); });
    const long before = Prefs::WriteCount();
    level.SetValue(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, 2);
    EXPECT_EQ(heard[0].second, before + 1) << "the save comes before the change event";
    EXPECT_EQ(Prefs::WriteCount(), before + 1);
}

TEST_F(StoredValueTest, SettingTheSameValueOrConstructingRequestsNothing) {
    const long before = Prefs::WriteCount();
    StoredValue<int> built(5);
    // Starts as false, so setting false below is no change.
    StoredValue<bool> flag;
    int raised = 0;
    built.OnValueChanged.Subscribe([&](int) { ++raised; });
    flag.OnValueChanged.Subscribe([&](bool) { ++raised; });
    built.SetValue(5);
    flag.SetValue(false);
    EXPECT_EQ(built.Value(), 5);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Prefs::WriteCount(), before);
}

}  // namespace
