// Features fill their places in the main scene's screens through the list of fills the main
// scene builder runs once the screens are placed.

#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MainSceneBuilder.h"
#include "game/content/MainSceneFills.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SceneFaderContoller.h"
#include "game/ui/build/UiBuilder.h"

namespace {

// Builds the main scene with a chosen list of fills and looks at what ends up in the places of its
// screens. A fill gets the screens and the settings, and can build elements under a place, which
// the tests then find by path from the menu's holder. The three cases are a list made by the test,
// the list used when none is passed, and an empty list. The scene must be loaded before the holder
// is asked for, as it is reached through the menu's instance.
class MainSceneFillsTest : public gametest::GameTest {
protected:
    void Build(std::vector<MainSceneFill> fills) {
        // The scene's build function is stored and runs later, in LoadScene, so it holds its own
        // copy of the fills.
        rt.SetBuildList({{"main", [fills](engine::Scene& scene) { BuildMainScene(scene, MainSceneSettings{}, fills); }}});
        rt.LoadScene(0);
    }
    // Gives null when the menu has no holder, but the menu itself must already exist.
    static engine::Transform* Holder() { return MenuUI::Instance()->UIHolder() ? &MenuUI::Instance()->UIHolder()->GetTransform() : nullptr; }
};

TEST_F(MainSceneFillsTest, EveryFillRunsOnceInListOrderWithEveryPlaceReady) {
    std::vector<int> order;
    std::vector<MainSceneScreens> seen;
    Build({[&](const MainSceneScreens& screens, const MainSceneSettings&) {
               order.push_back(1);
               // The screens are copied out so that they can be checked after the load; the
               // pointers in the copy stay useful only while the scene is loaded.
               seen.push_back(screens);
               Norvex::UI::UiBuilder::Element("Bar", screens.pullPowerPlace, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10.0f, 10.0f});
           },
           [&](const MainSceneScreens&, const MainSceneSettings&) { order.push_back(2); }});

    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ASSERT_EQ(seen.size(), 1u);
    const MainSceneScreens& screens = seen[0];
    EXPECT_EQ(screens.menu, MenuUI::Instance());
    EXPECT_NE(screens.fader, nullptr);
    EXPECT_NE(screens.input, nullptr);
    EXPECT_NE(screens.camera, nullptr);
    for (engine::RectTransform* place : {screens.coinsPlace, screens.pullPowerPlace, screens.upgradeMenuPlace,
                                         screens.finishProgressPlace, screens.rewardPlace})
        EXPECT_NE(place, nullptr);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_NE(Holder()->Find("PullPowerProgressUI/Bar"), nullptr) << "what a fill builds stays in its place";
}

TEST_F(MainSceneFillsTest, TheGamesOwnFillsPutTheCoinCounterInItsPlace) {
    // No list is passed here, so the builder falls back on its default fills.
    rt.SetBuildList({{"main", [](engine::Scene& scene) { BuildMainScene(scene, MainSceneSettings{}); }}});
    rt.LoadScene(0);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_NE(Holder()->Find("CoinsUI/CoinImage"), nullptr);
    EXPECT_NE(Holder()->Find("CoinsUI/CoinsText"), nullptr);
}

TEST_F(MainSceneFillsTest, WithoutFillsThePlacesStayEmpty) {
    // An empty list is not the same as leaving the list out: here the default fills do not run, so
    // the place exists but has no children.
    Build({});
    ASSERT_NE(Holder(), nullptr);
    engine::Transform* coins = Holder()->Find("CoinsUI");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->ChildCount(), 0u);
}

}  // namespace
