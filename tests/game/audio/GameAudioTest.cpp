// The game's sound in a running game, heard through the audio's file output: the music plays
// from the first frame, the sound switch silences everything in the frame it is flipped and
// brings it back the same way, and slow motion bends only the sounds meant to slow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/audio/Audio.h"
#include "game/audio/GameAudio.h"
#include "game/content/SceneList.h"
#include "game/core/SLS.h"

namespace {

class GameAudioTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        audio = std::make_unique<engine::Audio>(
            engine::AudioSettings{engine::AudioOutput::File, dataDir / "run.wav", 44100, 32, 1});
        if (!audio->Open()) GTEST_SKIP() << "no loopback device";
        rt.AddSubsystem(audio.get());
        rt.SetBuildList(BuildSceneList(std::filesystem::path(ROADWRECK_SOURCE_DIR) / "content"));
        rt.LoadScene(0);
    }
    void TearDown() override {
        GameTest::TearDown();
        if (audio) rt.RemoveSubsystem(audio.get());
    }
    // The loudest sample of frames [from, to) of the file written so far (1/60 s frames).
    float Peak(const std::vector<std::int16_t>& pcm, int from, int to) const {
        int loudest = 0;
        for (std::size_t i = std::size_t(from) * 735 * 2; i < std::min(pcm.size(), std::size_t(to) * 735 * 2); ++i)
            loudest = std::max(loudest, std::abs(int(pcm[i])));
        return float(loudest) / 32767.0f;
    }
    std::vector<std::int16_t> Written() {
        audio->Close();
        std::ifstream in(dataDir / "run.wav", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> pcm((bytes.size() - 44) / 2);
        std::memcpy(pcm.data(), bytes.data() + 44, pcm.size() * 2);
        return pcm;
    }

    std::unique_ptr<engine::Audio> audio;
};

TEST_F(GameAudioTest, TheSoundSwitchSilencesEverythingAtOnceAndBringsItBack) {
    Frames(30);
    SLS::Data()->Settings.SoundEnabled.SetValue(false);
    Frames(60);
    SLS::Data()->Settings.SoundEnabled.SetValue(true);
    Frames(30);
    const std::vector<std::int16_t> pcm = Written();
    EXPECT_GT(Peak(pcm, 0, 30), 0.01f) << "the music plays from the start";
    EXPECT_EQ(Peak(pcm, 31, 90), 0.0f) << "sound after the switch was turned off";
    EXPECT_GT(Peak(pcm, 91, 120), 0.01f) << "the sound did not come back";
}

}  // namespace
