// The destruction display: broken-off parts pop up as icons one at a time on real time, a
// level's end takes them off the screen for the win or lose screen, and a level start puts
// every icon on display back in its pool and forgets what was queued.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameC.h"
#include "game/core/PoolManager.h"
#include "game/gameplay/traffic/CarBreakable.h"
#include "game/gameplay/traffic/CarPartIcons.h"
#include "game/ui/CarBreakableUIFill.h"

namespace {

constexpr double Frame = 1.0 / 64.0;

class CarBreakableUITest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game = engine::GameObject::Create("Game")->AddComponent<GameC>();
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        engine::Canvas* canvas = engine::Canvas::Create("ScreenUI");
        Frames(1, Frame);
        display = BuildCarBreakableUI(canvas->GetTransform());
        Frames(1, Frame);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameTest::TearDown();
    }
    // A part with its own picture, so the order of the icons can be told.
    CarBreakablePart* Part(int n) {
        auto* part = engine::GameObject::Create("Part")->AddComponent<CarBreakablePart>();
        part->icon = CarPartIcons::Get(CarPartIcon::Door, engine::Color(0.1f * n, 0.5f, 0.2f, 1.0f));
        return part;
    }
    std::vector<CarBreakablePartUI*> Shown() const {
        std::vector<CarBreakablePartUI*> out;
        for (engine::Transform* child : display->carDestructionIconUIHolder->Children())
            if (child->GetGameObject().ActiveSelf()) out.push_back(child->GetGameObject().GetComponent<CarBreakablePartUI>());
        return out;
    }
    int Idle() const { return pools->IdleCount(display->carDestructionIconUIAsset->GetGameObject()); }
    // Every copy waiting in the pool, each counted once.
    void ExpectEachIdleOnce() const {
        for (const auto& [id, queue] : pools->poolDictionary) {
            std::set<const PoolObjectInstance*> seen;
            for (const auto& instance : queue) EXPECT_TRUE(seen.insert(instance.get()).second) << "twice in the pool";
        }
        EXPECT_EQ(Idle(), CarBreakableIconPoolSize);
    }

    GameC* game = nullptr;
    PoolManager* pools = nullptr;
    CarBreakableUI* display = nullptr;
};

TEST_F(CarBreakableUITest, FivePartsOfOneFrameShowInOrderOnRealTimeAtAnyTimeScale) {
    for (float timeScale : {1.0f, 0.1f}) {
        SCOPED_TRACE(timeScale);
        game->OnLevelStartLoading.Raise(1);
        engine::Time::SetTimeScale(timeScale);
        std::vector<std::shared_ptr<engine::Sprite>> announced;
        for (int n = 0; n < 5; ++n) {
            CarBreakablePart* part = Part(n);
            announced.push_back(part->Icon());
            CarBreakable::OnPartDestroed.Raise(part);
        }
        std::vector<CarBreakablePartUI*> icons;
        std::vector<int> appeared;
        for (int frame = 1; frame <= 64 * 2; ++frame) {
            Frames(1, Frame);
            for (CarBreakablePartUI* icon : Shown())
                if (std::find(icons.begin(), icons.end(), icon) == icons.end()) {
                    icons.push_back(icon);
                    appeared.push_back(frame);
                }
        }
        ASSERT_EQ(icons.size(), 5u);
        EXPECT_LE(appeared[0], 8) << "the first within a look at the queue";
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i]->icon->Sprite(), announced[i]) << "in announcement order";
            if (i > 0) {
                EXPECT_NEAR(appeared[i] - appeared[i - 1], 0.3 * 64, 1.5) << "0.3 real seconds apart";
            }
        }
        // The first has popped to full size and slid down; all are back in the pool after
        // the slide and the shrink (1.8 + 0.3 real seconds each).
        EXPECT_LT(icons.back()->GetTransform().LocalPosition().y, CarBreakableUI::StartHeight - 100.0f);
        Frames(64 * 2, Frame);
        EXPECT_TRUE(Shown().empty());
        ExpectEachIdleOnce();
    }
}

TEST_F(CarBreakableUITest, LevelStartReturnsEveryIconOnDisplayOnceAndDropsTheQueue) {
    // Nothing shows before the first level start, and that start forgets those parts.
    CarBreakable::OnPartDestroed.Raise(Part(0));
    CarBreakable::OnPartDestroed.Raise(Part(1));
    Frames(32, Frame);
    EXPECT_TRUE(Shown().empty());
    game->OnLevelStartLoading.Raise(1);
    Frames(64, Frame);
    EXPECT_TRUE(Shown().empty()) << "parts from before the first level start are dropped";

    // One icon has come and gone; three slide, and more wait in the queue.
    CarBreakable::OnPartDestroed.Raise(Part(2));
    Frames(64 * 3, Frame);
    EXPECT_EQ(Idle(), CarBreakableIconPoolSize);
    for (int n = 3; n < 9; ++n) CarBreakable::OnPartDestroed.Raise(Part(n));
    Frames(52, Frame);
    ASSERT_EQ(Shown().size(), 3u);
    game->OnLevelStartLoading.Raise(2);
    EXPECT_TRUE(Shown().empty()) << "back in the pool at once";
    ExpectEachIdleOnce();
    Frames(64 * 3, Frame);
    EXPECT_TRUE(Shown().empty()) << "no queued part, no stopped animation comes back";
    ExpectEachIdleOnce();

    // The display runs on after the reset.
    CarBreakable::OnPartDestroed.Raise(Part(9));
    Frames(10, Frame);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(CarBreakableUITest, TheEndOfALevelTakesTheIconsOffUntilTheNextStart) {
    for (bool playerWin : {true, false}) {
        SCOPED_TRACE(playerWin);
        game->OnLevelStartLoading.Raise(1);
        for (int n = 0; n < 6; ++n) CarBreakable::OnPartDestroed.Raise(Part(n));
        Frames(52, Frame);
        ASSERT_FALSE(Shown().empty());
        game->OnLevelEnd.Raise(playerWin);
        EXPECT_TRUE(Shown().empty()) << "nothing scrolls over the end screen";
        ExpectEachIdleOnce();
        CarBreakable::OnPartDestroed.Raise(Part(7));  // a part that comes loose after the end
        Frames(64 * 2, Frame);
        EXPECT_TRUE(Shown().empty());
        game->OnLevelStartLoading.Raise(2);
        CarBreakable::OnPartDestroed.Raise(Part(8));
        Frames(10, Frame);
        EXPECT_EQ(Shown().size(), 1u) << "the next level shows its own parts";
        game->OnLevelStartLoading.Raise(3);
    }
}

}  // namespace
