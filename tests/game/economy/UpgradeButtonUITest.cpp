// The upgrade menu as the player meets it: taps on its buttons buy upgrades at a price that
// grows by 100 up to level 20, a refusal says "Not Enough Money" and changes nothing, and
// every button's look follows the balance after each purchase.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameC.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadSystem.h"
#include "game/economy/UpgradeButtonUIPurchaseEffect.h"
#include "game/economy/UpgradeMenuUIBuilder.h"
#include "game/ui/build/ScreenBuilders.h"
#include "game/ui/build/UiBuilder.h"

namespace {

// Each test gets a freshly built game, save component, canvas, upgrade menu and pop-up text, and
// works on them from the outside. Balance, levels and costs sit in the shared save data: a test
// sets them there, and the buttons are expected to follow without being told. Taps travel through
// the input pump over real frames, and the results are read from the save data, the buttons' looks
// and the per-button counters that SetUp hooks to the purchase events. SetUp has to start level 2
// before a button is pressed, because the menu stays hidden on level 1.
class UpgradeMenu : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::InputPump::Current();
        game = engine::GameObject::Create("Game")->AddComponent<GameC>();
        engine::GameObject::Create("Save")->AddComponent<SaveLoadSystem>()->saveDelay = 0.0f;
        canvas = engine::Canvas::Create("ScreenUI");
        engine::RectTransform* place = Norvex::UI::UiBuilder::Element("UpgradeMenuUI", &canvas->GetTransform(), {0.5f, 0.0f},
                                                                      {0.5f, 0.0f}, {0.0f, 40.0f}, {680.0f, 220.0f});
        menu = BuildUpgradeMenuUI(place);
        popUp = Norvex::UI::BuildPopUp(&canvas->GetTransform());
        Frames(3);  // first frames and the game's start-up, which hides the menu
        game->OnLevelStartLoading.Raise(2);
        Frames(20);
        // The position in the panel doubles as the enum value: Mass is 0, Power 1 and Size 2. The
        // lambdas copy i, so each keeps counting for its own button after the loop ends.
        for (std::size_t i = 0; i < 3; ++i) {
            buttons[i] = menu->upgradeButtonUIs[i].Get();
            buttons[i]->OnPurchaseSuccessful.Subscribe([this, i](UpgradeType) { ++bought[i]; });
            buttons[i]->OnPurchaseFailed.Subscribe([this, i] { ++refused[i]; });
        }
    }

    static GameData& Game() { return SLS::Data()->Game; }
    // The stored level starts at 0 and the label shows one more, so a stored 1 reads "Level 2". At
    // the top, a stored 20, the label stays at "Level 20".
    static UpgradeData& Upgrade(UpgradeType type) { return Game().Upgrades[type]; }
    UpgradeButtonUI& Button(UpgradeType type) { return *buttons[static_cast<std::size_t>(type)]; }

    /// A tap on the middle of the button of `type`.
    void Press(UpgradeType type) {
        // The corners are read outside a frame, so the layout is brought up to date first; stale
        // corners would send the tap to the wrong place.
        canvas->UpdateLayout();
        const auto corners = dynamic_cast<engine::RectTransform&>(Button(type).button->GetTransform()).WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre wherever the
        // pivot is.
        const glm::vec2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        engine::InputPump::Current().Push(engine::InputEvent::PointerDownAt(at));
        // Down and up get a frame each. A press therefore costs two frames, which running tweens
        // also advance by.
        Frames(1);
        engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt(at));
        Frames(1);
    }
    /// True when the button looks buyable: no grey on its graphics.
    bool LooksEnabled(UpgradeType type) {
        // One greyed graphic is enough to make the whole button count as disabled.
        for (const engine::Ref<engine::UiEffect>& effect : Button(type).buttonEffects)
            if (effect->EffectStrength() != 0.0f) return false;
        return true;
    }
    bool Floats(UpgradeType type) { return Button(type).floatingAnimationUI->tween.IsActive(); }
    std::string CostText(UpgradeType type) { return Button(type).costText->GetText(); }
    std::string LevelText(UpgradeType type) { return Button(type).levelText->GetText(); }
    // The label may keep its last message after fading, so a fully transparent text counts as no
    // message.
    std::string PopUpText() const { return popUp->popUpText->Color().a > 0.0f ? popUp->popUpText->GetText() : ""; }

    GameC* game = nullptr;
    engine::Canvas* canvas = nullptr;
    UpgradeMenuUI* menu = nullptr;
    PopUpTextController* popUp = nullptr;
    std::array<UpgradeButtonUI*, 3> buttons{};
    std::array<int, 3> bought{};
    std::array<int, 3> refused{};
};

TEST_F(UpgradeMenu, ExactCoinsBuyAndLeaveNothingTooFewAreRefusedWithAMessage) {
    // The balance equals the first price exactly, which pins the comparison as inclusive: 100 pays
    // for 100 and leaves 0.
    Game().Coins.SetValue(100);
    EXPECT_TRUE(LooksEnabled(UpgradeType::Mass));
    EXPECT_TRUE(Floats(UpgradeType::Mass));
    EXPECT_EQ(CostText(UpgradeType::Mass), "100");
    EXPECT_EQ(LevelText(UpgradeType::Mass), "Level 1");

    Press(UpgradeType::Mass);
    EXPECT_EQ(bought[0], 1);
    EXPECT_EQ(Game().Coins.Value(), 0);
    EXPECT_EQ(Upgrade(UpgradeType::Mass).Level.Value(), 1);
    EXPECT_EQ(Upgrade(UpgradeType::Mass).Cost.Value(), 200);
    EXPECT_EQ(CostText(UpgradeType::Mass), "200");
    EXPECT_EQ(LevelText(UpgradeType::Mass), "Level 2");
    // A purchase and a refusal each give one pulse, so the count reaches 2 after the refused tap
    // below.
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Selection), 1);
    EXPECT_EQ(PopUpText(), "");

    // Short of coins: refused, nothing changes, the button shakes and says why.
    Game().Coins.SetValue(199);
    // 199 is one coin short of the new price of 200, the closest balance that must still be
    // refused.
    Press(UpgradeType::Mass);
    EXPECT_EQ(bought[0], 1);
    EXPECT_EQ(refused[0], 1);
    EXPECT_EQ(Game().Coins.Value(), 199);
    EXPECT_EQ(Upgrade(UpgradeType::Mass).Level.Value(), 1);
    EXPECT_EQ(Upgrade(UpgradeType::Mass).Cost.Value(), 200);
    EXPECT_EQ(PopUpText(), "Not Enough Money");
    EXPECT_TRUE(Button(UpgradeType::Mass).GetComponent<UpgradeButtonUIPurchaseEffect>()->effectTween.IsActive());
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Selection), 2);
}

TEST_F(UpgradeMenu, TheTopLevelShowsMaxAndRefusesSilently) {
    // Stored level 19 is the last one that can be bought from. Its price follows the normal
    // growth: 100 + 19 x 100 = 2000.
    Upgrade(UpgradeType::Size).Level.SetValue(19);
    Upgrade(UpgradeType::Size).Cost.SetValue(2000);
    Game().Coins.SetValue(5000);
    EXPECT_EQ(LevelText(UpgradeType::Size), "Level 20");

    Press(UpgradeType::Size);
    EXPECT_EQ(bought[2], 1);
    EXPECT_EQ(Upgrade(UpgradeType::Size).Level.Value(), PlayerStats::MaxUpgradeLevel);
    EXPECT_EQ(Upgrade(UpgradeType::Size).Cost.Value(), 2100) << "raised once more, never shown or charged";
    EXPECT_EQ(Game().Coins.Value(), 3000);
    EXPECT_EQ(CostText(UpgradeType::Size), "MAX");
    EXPECT_EQ(LevelText(UpgradeType::Size), "Level 20");
    EXPECT_FALSE(Button(UpgradeType::Size).upgradeIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Button(UpgradeType::Size).coinIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(LooksEnabled(UpgradeType::Size)) << "greyed although the coins would pay";
    Frames(30);

    // The purchase above has already pulsed, so the silent tap is measured against this count, not
    // against zero.
    const int pulses = engine::Haptics::PlayedCount(engine::HapticPulse::Selection);
    Press(UpgradeType::Size);
    // A balance change refreshes the buttons; at the top level even 9000 coins must not bring back
    // a price or the enabled look.
    Game().Coins.SetValue(9000);
    EXPECT_EQ(bought[2], 1);
    EXPECT_EQ(refused[2], 0);
    EXPECT_EQ(Game().Coins.Value(), 9000);
    EXPECT_EQ(Upgrade(UpgradeType::Size).Level.Value(), 20);
    EXPECT_EQ(PopUpText(), "");
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Selection), pulses) << "no shake, no pop";
    EXPECT_FALSE(LooksEnabled(UpgradeType::Size));
    EXPECT_EQ(CostText(UpgradeType::Size), "MAX");
}

TEST_F(UpgradeMenu, APurchaseRefreshesEveryButtonAgainstTheNewBalance) {
    // Power now costs the whole balance while Mass and Size still cost 100, so all three start out
    // affordable.
    Upgrade(UpgradeType::Power).Cost.SetValue(200);
    Game().Coins.SetValue(200);
    for (UpgradeType type : {UpgradeType::Mass, UpgradeType::Power, UpgradeType::Size}) EXPECT_TRUE(LooksEnabled(type));

    // Buying Mass leaves 200 - 100 = 100. That is short of 200 for Mass and Power but exactly pays
    // for Size, so two buttons turn grey though just one was pressed.
    Press(UpgradeType::Mass);
    EXPECT_EQ(Game().Coins.Value(), 100);
    EXPECT_FALSE(LooksEnabled(UpgradeType::Mass)) << "its new price is 200";
    EXPECT_FALSE(LooksEnabled(UpgradeType::Power));
    EXPECT_TRUE(LooksEnabled(UpgradeType::Size));
    EXPECT_FALSE(Floats(UpgradeType::Mass));
    EXPECT_FALSE(Floats(UpgradeType::Power));
    EXPECT_TRUE(Floats(UpgradeType::Size));

    // A second purchase during the pop starts it again from the small scale.
    Frames(5);
    auto* pop = Button(UpgradeType::Size).GetComponent<UpgradeButtonUIPurchaseEffect>();
    Press(UpgradeType::Size);
    Frames(6);
    // Sampled in mid-pop. Being above the small scale, it proves that the next reading comes from
    // a restart and not from a pop that never moved.
    const float grown = pop->content->GetTransform().LocalScale().x;
    // Size went from 100 to 200 with the purchase just made, so the second one needs 200 coins.
    Game().Coins.SetValue(200);
    // Called directly because a tap runs two frames, and the tween would have left its starting
    // scale before the check.
    Button(UpgradeType::Size).OnButtonClicked();
    EXPECT_FLOAT_EQ(pop->content->GetTransform().LocalScale().x, pop->popUpScale);
    EXPECT_GT(grown, pop->popUpScale);
    // Long enough for the restarted pop to finish, showing that the interrupted one leaves no
    // wrong scale behind.
    Frames(30);
    EXPECT_FLOAT_EQ(pop->content->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(UpgradeMenu, PicksTheLeastBoughtUpgradeTheBalancePaysAndTheCheapestBelowTheTop) {
    Upgrade(UpgradeType::Mass).Level.SetValue(3);
    Upgrade(UpgradeType::Mass).Cost.SetValue(400);
    for (UpgradeType type : {UpgradeType::Power, UpgradeType::Size}) {
        Upgrade(type).Level.SetValue(1);
        Upgrade(type).Cost.SetValue(200);
    }
    // 500 pays for every button, so the level decides: Power and Size at 1 come before Mass at 3.
    Game().Coins.SetValue(500);
    EXPECT_EQ(menu->LeastBoughtAffordable(), &Button(UpgradeType::Power)) << "a tie goes to the first in the panel";
    // 150 is below the lowest price of 200, so nothing is affordable, yet the cheapest is still
    // found because that choice ignores the balance.
    Game().Coins.SetValue(150);
    EXPECT_EQ(menu->LeastBoughtAffordable(), nullptr);
    EXPECT_EQ(menu->Cheapest(), &Button(UpgradeType::Power));

    // Their costs stay at 200, below the 400 of Mass, so it is the level alone that rules these
    // two out.
    Upgrade(UpgradeType::Power).Level.SetValue(20);
    Upgrade(UpgradeType::Size).Level.SetValue(20);
    Game().Coins.SetValue(400);
    EXPECT_EQ(menu->LeastBoughtAffordable(), &Button(UpgradeType::Mass)) << "the top level is never a choice";
    EXPECT_EQ(menu->Cheapest(), &Button(UpgradeType::Mass));
    EXPECT_TRUE(menu->IsShown());

    // Pressed where the bot would press it.
    canvas->UpdateLayout();
    // The events are pushed by hand instead of through Press, so that the point the button itself
    // reports is what gets tested.
    const glm::vec2 at = Button(UpgradeType::Mass).ScreenPoint();
    engine::InputPump::Current().Push(engine::InputEvent::PointerDownAt(at));
    Frames(1);
    engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt(at));
    Frames(1);
    EXPECT_EQ(bought[0], 1);
    EXPECT_EQ(Game().Coins.Value(), 0);
}

TEST_F(UpgradeMenu, ShowsFromTheSecondLevelOn) {
    // SetUp left the menu showing, so this covers hiding it as well as bringing it back. The 30
    // frames after each start give the change time to finish before the content and the alpha are
    // read.
    game->OnLevelStartLoading.Raise(1);
    Frames(30);
    EXPECT_FALSE(menu->content->ActiveSelf());
    EXPECT_FALSE(menu->IsShown());
    game->OnLevelStartLoading.Raise(2);
    Frames(30);
    EXPECT_TRUE(menu->content->ActiveSelf());
    EXPECT_FLOAT_EQ(menu->canvasGroup->Alpha(), 1.0f);
}

}  // namespace
