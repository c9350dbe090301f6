// The sounds of content/sounds/: every one the game asks for is there and renders, and a bad
// recipe stops the program with one line naming its file and the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/audio/Synth.h"
#include "game/audio/CrashSounds.h"
#include "game/audio/FlowSounds.h"
#include "game/audio/GameAudio.h"
#include "game/audio/LaunchSounds.h"
#include "game/content/ContentError.h"
#include "game/content/SoundReader.h"

namespace {

class SoundReader : public gametest::GameTest {};

TEST_F(SoundReader, EverySoundTheGameAsksForShipsAndRendersTheSameEveryTime) {
    const std::vector<GameSound> sounds = ReadSounds(ContentFolder(std::string(ROADWRECK_SOURCE_DIR) + "/content"));
    // Names taken from the classes' own constants follow a change made there; "barrel" and
    // "concrete" are literals and have to be kept in step by hand.
    const std::vector<std::string> asked = {
        GameAudio::MusicSound,        LaunchSounds::StretchSound, LaunchSounds::LaunchSound,
        LaunchSounds::RollingSound,   LaunchSounds::LandingSound, CrashSounds::CrunchSound,
        CrashSounds::GlassSound,      CrashSounds::ClatterSound,  CrashSounds::CoinSound,
        CrashSounds::WhooshSound,     CrashSounds::WoodSound,     CrashSounds::BricksSound,
        FlowSounds::SegmentSound,     FlowSounds::WinSound,       FlowSounds::LoseSound,
        FlowSounds::ClickSound,       FlowSounds::PurchaseSound,  "barrel",
        "concrete",
    };
    for (const std::string& name : asked) {
        SCOPED_TRACE(name);
        // Looked up by name, so the order in which ReadSounds returns the sounds does not matter.
        // The assertion below has to end the test on a missing name, before the end iterator is
        // dereferenced.
        const auto found = std::find_if(sounds.begin(), sounds.end(), [&](const GameSound& s) { return s.name == name; });
        ASSERT_NE(found, sounds.end());
        const engine::SoundClip clip = engine::RenderSound(found->recipe);
        EXPECT_FALSE(clip.samples.empty());
        // A second render of the same recipe must match sample for sample, so noise drawn from a
        // random source that runs on between renders would fail here.
        EXPECT_EQ(clip.samples, engine::RenderSound(found->recipe).samples);
        // A clip of the right length made of zeros would pass the checks above; one nonzero sample
        // is enough here.
        EXPECT_TRUE(std::any_of(clip.samples.begin(), clip.samples.end(), [](float s) { return s != 0.0f; }));
    }
}

TEST_F(SoundReader, ABadRecipeNamesItsFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each expected path leads from the root of the recipe to the offending member, with list
    // positions counted from 0: /layers/0/notes/0/pitch is the pitch of the first note of the
    // first layer. A missing member is named by the path it would have had, as /duration in the
    // first case.
    const Case cases[] = {
        {R"({"layers": [{"wave": "sine"}]})", "/duration"},
        {R"({"duration": 0.5, "layers": []})", "/layers"},
        {R"({"duration": 0.5, "layers": [{"wave": "hum"}]})", "/layers/0/wave"},
        {R"({"duration": 0.5, "layers": [{"wave": "sine", "cutoff": -3}]})", "/layers/0/cutoff"},
        {R"({"duration": 0.5, "layers": [{"wave": "noise", "notes": [{"at": 0.1, "pitch": 2}]}]})", "/layers/0/notes/0/pitch"},
        {R"({"duration": 0.5, "play": {"bus": "radio"}, "layers": [{"wave": "sine"}]})", "/play/bus"},
        {R"({"duration": 0.5, "layers": [{"wave": "sine"}], "volume": 1})", "/volume"},
    };
    std::filesystem::create_directories(dataDir / "sounds");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case overwrites the same file, so the text of the case before it is gone and cannot
        // cause the error.
        gametest::WriteFile(dataDir / "sounds" / "boom.json", c.text);
        try {
            ReadSounds(ContentFolder(dataDir));
            // Reached only when the recipe was accepted; without this line such a case would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.FieldPath(), c.field);
            EXPECT_NE(e.File().find("sounds/boom.json"), std::string::npos) << e.File();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

}  // namespace
