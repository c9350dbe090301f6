/*
 * Checks when changed save data reaches the preference store, and what happens to stored text that
 * cannot be used. Load builds a scene whose only object carries the save system; the tests then
 * change values through Data() and let frames pass. Each change either goes out at once or waits
 * for the running cool-down, and the tests tell the two apart by Prefs::WriteCount and by parsing
 * the stored JSON instead of asking the live model. The tests on stored documents fill the store
 * first, since the system reads it while the scene loads.
 */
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
        // The delay is captured by value because the scene keeps the builder and runs it later, in
        // LoadScene.
        rt.SetBuildList({{"main", [saveDelay](engine::Scene&) {
                              engine::GameObject::Create("save")->AddComponent<SaveLoadSystem>()->saveDelay = saveDelay;
                          }}});
        rt.LoadScene(0);
        // Instance() is dereferenced unchecked, so LoadScene must have built the object by the
        // time it returns.
        return *SaveLoadSystem::Instance();
    }
    // Reads the store and not the live data, so it shows only what was written. It needs an
    // earlier write: parse throws on text that is not JSON.
    static int StoredCoins() {
        return nlohmann::json::parse(Prefs::GetString("Data"))["Game"]["Coins"]["Value"].get<int>();
    }
    // Runs frames until the store is written again; returns the real seconds that took.
    double SecondsUntilNextWrite(double limit) {
        // The loop ends on a new write or on the limit, and the result does not say which. A
        // caller therefore needs an upper bound or a look at the stored value to notice that no
        // write came.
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
    // At 60 frames a second, 58 frames are 0.967 s, just inside the one-second cool-down; the 4
    // more below make 1.033 s, just past it.
    Frames(58);
    EXPECT_EQ(Prefs::WriteCount(), 1) << "changes inside the cool-down wait for its end";
    Frames(4);
    EXPECT_EQ(Prefs::WriteCount(), 2);
    // The value 2 never gets a write of its own: the write at the end of the cool-down takes the
    // state of that moment.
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
    // One second of scaled time at scale 0.5 lasts 2 real seconds. A cool-down on real time would
    // end after about 1 s and fail here.
    EXPECT_GT(waited, 1.5);
    // The wait can end only on a frame, hence one frame of slack, plus a little for rounding.
    EXPECT_LE(waited, 2.0 + 1.0 / 60 + 1e-6);
    EXPECT_EQ(StoredCoins(), 20);
}

TEST_F(SaveLoadSystemTest, ImmediateSaveDuringACooldownWritesAtOnceAndRestartsIt) {
    SaveLoadSystem& system = Load();
    system.Data()->Game.Coins.SetValue(1);
    Frames(30);
    system.Data()->Game.Coins.SetValue(2);
    SLS::Save();
    // One write is from the first change and one from Save(); the change to 2 alone was still
    // waiting.
    EXPECT_EQ(Prefs::WriteCount(), 2);
    EXPECT_EQ(StoredCoins(), 2);
    // The restarted cool-down holds a change back for a full saveDelay from now.
    system.Data()->Game.Coins.SetValue(3);
    const double waited = SecondsUntilNextWrite(5.0);
    // Half a second of the first cool-down had passed before Save(). Had it simply run on, this
    // wait would be about 0.5 s.
    EXPECT_GT(waited, 0.95);
    EXPECT_EQ(StoredCoins(), 3);
}

TEST_F(SaveLoadSystemTest, StoredDocumentIsReadWithoutWritingAnythingBack) {
    Prefs::SetString(SaveLoadSystem::DataKey, R"({"Game":{"Coins":{"Value":250}}})");
    // Counted after the store is filled, so that only writes made by loading could raise it.
    const long before = Prefs::WriteCount();
    SaveLoadSystem& system = Load();
    EXPECT_EQ(system.Data()->Game.Coins.Value(), 250);
    // The stored text has no Level, so the field keeps its default of 1.
    EXPECT_EQ(system.Data()->Game.Level.Value(), 1);
    EXPECT_EQ(Prefs::WriteCount(), before);
    EXPECT_NE(system.GetGameObject().GetScene(), rt.GetSceneAt(0)) << "the save system survives scene changes";
}

TEST_F(SaveLoadSystemTest, DamagedDocumentStartsFromDefaultsAndKeepsTheOldText) {
    const std::string damaged = R"({"Game":{"Coins":{"Value":77},"Level":)";
    Prefs::SetString(SaveLoadSystem::DataKey, damaged);
    SaveLoadSystem& system = Load();
    // The text breaks off after "Level":, so it does not parse as a whole, and the 77 coins ahead
    // of the break are not picked out of it.
    EXPECT_EQ(system.Data()->Game.Coins.Value(), 0);
    EXPECT_EQ(Prefs::GetString(SaveLoadSystem::DamagedDataKey), damaged);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("Data.damaged"), std::string::npos) << logLines[0];
}

// What a hand-edited prefs.json may hold under "Data": each row starts from the defaults,
// keeps what was stored under a key of its own (never over an older damaged text) and says so
// in one line; nothing the player had is gone after the next write.
TEST_F(SaveLoadSystemTest, StoredDataThatIsNoReadableDocumentIsKeptAndTheGameStartsFromDefaults) {
    struct Row {
        const char* what;
        const char* data;     // the JSON of the "Data" member
        const char* kept;     // what the damaged key must hold afterwards
        int coins = 0;        // the balance read: good values beside a bad one are kept
    };
    // The first three rows are not JSON strings and are kept as their JSON text. The others are
    // strings holding a document, so their kept text has no outer quotes or backslashes.
    const Row rows[] = {
        {"an object instead of a text", R"({"Game":{"Coins":{"Value":7}}})", R"({"Game":{"Coins":{"Value":7}}})"},
        {"a number", "42", "42"},
        {"null", "null", "null"},
        {"a level of 0", R"("{\"Game\":{\"Level\":{\"Value\":0}}}")", R"({"Game":{"Level":{"Value":0}}})"},
        {"a level of -1", R"("{\"Game\":{\"Level\":{\"Value\":-1}}}")", R"({"Game":{"Level":{"Value":-1}}})"},
        {"negative coins", R"("{\"Game\":{\"Coins\":{\"Value\":-5}}}")", R"({"Game":{"Coins":{"Value":-5}}})"},
        {"a level of 0 beside good coins", R"("{\"Game\":{\"Level\":{\"Value\":0},\"Coins\":{\"Value\":500}}}")",
         R"({"Game":{"Level":{"Value":0},"Coins":{"Value":500}}})", 500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        rt.Shutdown();
        // The store is closed before its directory is emptied, so that Open further down starts
        // from the file written for this row.
        engine::Prefs::Close();
        std::filesystem::remove_all(dataDir);
        // Written as a raw file because SetString could only store a text, never an object, a
        // number or null under "Data".
        gametest::WriteFile(dataDir / "prefs.json", std::string(R"({"Data.damaged":"older","Data":)") + row.data + "}");
        engine::Runtime run;
        engine::Prefs::Open(dataDir);
        logLines.clear();
        run.SetBuildList({{"main", [](engine::Scene&) {
                               engine::GameObject::Create("save")->AddComponent<SaveLoadSystem>();
                           }}});
        run.LoadScene(0);
        SaveLoadSystem& system = *SaveLoadSystem::Instance();
        EXPECT_EQ(system.Data()->Game.Level.Value(), 1);
        // Zero except in the last row, where a bad level does not cost the player the 500 coins
        // beside it.
        EXPECT_EQ(system.Data()->Game.Coins.Value(), row.coins);
        EXPECT_EQ(Prefs::GetString(SaveLoadSystem::DamagedDataKey), "older") << "an older damaged text stays";
        // The plain key already holds "older", so the text of this row has to go to the next name,
        // "Data.damaged.1".
        const std::string keptKey = std::string(SaveLoadSystem::DamagedDataKey) + ".1";
        EXPECT_EQ(Prefs::GetString(keptKey), row.kept);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(keptKey), std::string::npos) << logLines[0];
        // Forces a write of the new document over "Data"; the store is then closed and opened
        // again to see what lasted.
        system.Data()->Game.Coins.SetValue(3);
        run.Shutdown();
        engine::Prefs::Close();
        engine::Prefs::Open(dataDir);
        EXPECT_EQ(Prefs::GetString(keptKey), row.kept) << "the kept text survives the next write";
        EXPECT_EQ(Prefs::GetString(SaveLoadSystem::DamagedDataKey), "older");
    }
}

TEST_F(SaveLoadSystemTest, ChangeHeldBackByTheCooldownIsWrittenAtQuit) {
    SaveLoadSystem& system = Load();
    system.Data()->Game.Coins.SetValue(5);
    system.Data()->Game.Coins.SetValue(6);
    // The first change went out at once and started the cool-down, so 6 exists only in memory
    // until Shutdown.
    EXPECT_EQ(StoredCoins(), 5);
    rt.Shutdown();
    EXPECT_EQ(StoredCoins(), 6);
}

}  // namespace
