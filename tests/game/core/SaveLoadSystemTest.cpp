#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadSystem.h"

namespace {

using engine::Prefs;

class SaveLoadSystemTest : public gametest::GameTest {
protected:
    // A main scene holding only the save system, with a one-second cool-down.
    SaveLoadSystem& Load(float saveDelay = 1.0f) {
        rt.SetBuildList({{"main", [saveDelay](engine::Scene&) {
                              engine::GameObject::Create("save")->AddComponent<SaveLoadSystem>()->saveDelay = saveDelay;
                          }}});
        rt.LoadScene(0);
        return *SaveLoadSystem::Instance();
    }
    static int StoredCoins() {
        return nlohmann::json::parse(Prefs::GetString("Data"))["Game"]["Coins"]["Value"].get<int>();
    }
    // Runs frames until the store is written again; returns the real seconds that took.
    double SecondsUntilNextWrite(double limit) {
        const long before = Prefs::WriteCount();
        const double start = engine::Time::UnscaledTime();
        while (Prefs::WriteCount() == before && engine::Time::UnscaledTime() - start < limit) Frames(1);
        return engine::Time::UnscaledTime() - start;
    }
};

TEST_F(SaveLoadSystemTest, ABurstOfChangesIsOneWriteAtOnceAndOneAtTheEndOfTheCooldown) {
    SaveLoadSystem& system = Load();
    StoredValue<int>& coins = system.Data()->Game.Coins;
    coins.SetValue(1);
    EXPECT_EQ(Prefs::WriteCount(), 1);
    EXPECT_EQ(StoredCoins(), 1);
    coins.SetValue(2);
    coins.SetValue(3);
    Frames(58);
    EXPECT_EQ(Prefs::WriteCount(), 1) << "changes inside the cool-down wait for its end";
    Frames(4);
    EXPECT_EQ(Prefs::WriteCount(), 2);
    EXPECT_EQ(StoredCoins(), 3);
    Frames(180);
    EXPECT_EQ(Prefs::WriteCount(), 2) << "nothing is left to write";
}

TEST_F(SaveLoadSystemTest, SlowMotionStretchesTheCooldownToSaveDelayOverTimeScale) {
    SaveLoadSystem& system = Load();
    engine::Time::SetTimeScale(0.5f);
    system.Data()->Game.Coins.SetValue(10);
    system.Data()->Game.Coins.SetValue(20);
    const double waited = SecondsUntilNextWrite(5.0);
    EXPECT_GT(waited, 1.5);
    EXPECT_LE(waited, 2.0 + 1.0 / 60 + 1e-6);
    EXPECT_EQ(StoredCoins(), 20);
}

TEST_F(SaveLoadSystemTest, ImmediateSaveDuringACooldownWritesAtOnceAndRestartsIt) {
    SaveLoadSystem& system = Load();
    system.Data()->Game.Coins.SetValue(1);
    Frames(30);
    system.Data()->Game.Coins.SetValue(2);
    SLS::Save();
    EXPECT_EQ(Prefs::WriteCount(), 2);
    EXPECT_EQ(StoredCoins(), 2);
    // The restarted cool-down holds a change back for a full saveDelay from now.
    system.Data()->Game.Coins.SetValue(3);
    const double waited = SecondsUntilNextWrite(5.0);
    EXPECT_GT(waited, 0.95);
    EXPECT_EQ(StoredCoins(), 3);
}

TEST_F(SaveLoadSystemTest, StoredDocumentIsReadWithoutWritingAnythingBack) {
    Prefs::SetString(SaveLoadSystem::DataKey, R"({"Game":{"Coins":{"Value":250}}})");
    const long before = Prefs::WriteCount();
    SaveLoadSystem& system = Load();
    EXPECT_EQ(system.Data()->Game.Coins.Value(), 250);
    EXPECT_EQ(system.Data()->Game.Level.Value(), 1);
    EXPECT_EQ(Prefs::WriteCount(), before);
    EXPECT_NE(system.GetGameObject().GetScene(), rt.GetSceneAt(0)) << "the save system survives scene changes";
}

TEST_F(SaveLoadSystemTest, DamagedDocumentStartsFromDefaultsAndKeepsTheOldText) {
    const std::string damaged = R"({"Game":{"Coins":{"Value":77},"Level":)";
    Prefs::SetString(SaveLoadSystem::DataKey, damaged);
    SaveLoadSystem& system = Load();
    EXPECT_EQ(system.Data()->Game.Coins.Value(), 0);
    EXPECT_EQ(Prefs::GetString(SaveLoadSystem::DamagedDataKey), damaged);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("Data.damaged"), std::string::npos) << logLines[0];
}

TEST_F(SaveLoadSystemTest, ChangeHeldBackByTheCooldownIsWrittenAtQuit) {
    SaveLoadSystem& system = Load();
    system.Data()->Game.Coins.SetValue(5);
    system.Data()->Game.Coins.SetValue(6);
    EXPECT_EQ(StoredCoins(), 5);
    rt.Shutdown();
    EXPECT_EQ(StoredCoins(), 6);
}

}  // namespace
