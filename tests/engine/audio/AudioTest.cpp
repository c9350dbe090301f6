/*
 * Plays synthesised tones through the audio engine and judges the result by figures and samples,
 * with no sound device needed. Captured ties an Audio that writes a WAV file to a Runtime, so
 * sound advances only when a test calls Frames, by 735 sample frames (44100 / 60) each time. Tests
 * start voices with Play, run frames, then read CaptureFigures or, after Close, the file itself.
 * The last test uses an Audio without output instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Runtime.h"

namespace {

namespace fs = std::filesystem;

// With the length equal to the duration and no release, the tone lasts to the clip's end without a
// fade. The peak of 0.5 leaves room above the 0.2 that tests ask for and stays short of clipping.
engine::SoundClip Tone(float seconds, float frequency) {
    engine::SoundRecipe recipe;
    recipe.duration = seconds;
    recipe.peak = 0.5f;
    engine::SynthLayer tone;
    tone.frequency = frequency;
    tone.length = seconds;
    tone.release = 0.0f;
    recipe.layers = {tone};
    return engine::RenderSound(recipe);
}

// A runtime whose audio writes a file: frames of 1/60 s, the tone "a" ready to play.
struct Captured {
    // One file per test: ctest runs the tests side by side.
    fs::path file = fs::path(::testing::TempDir()) /
                    (std::string("audio-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                     std::to_string(::getpid()) + ".wav");
    engine::Runtime runtime;
    engine::Audio audio{engine::AudioSettings{engine::AudioOutput::File, file, 44100, 4, 1}};

    // When Open fails nothing is registered and no clip is added, so each test asserts Active()
    // before it goes on.
    Captured() {
        if (!audio.Open()) return;
        runtime.AddSubsystem(&audio);
        audio.AddClip("a", Tone(0.2f, 440.0f));
    }
    // Members are destroyed in reverse order, audio before runtime, so the runtime must let go of
    // its pointer to audio here. The file is removed only once it is closed.
    ~Captured() {
        runtime.RemoveSubsystem(&audio);
        audio.Close();
        fs::remove(file);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(1.0 / 60.0);
    }
};

TEST(Audio, TheFileHoldsExactlyTheSamplesOfTheRunsClock) {
    Captured run;
    ASSERT_TRUE(run.audio.Active());
    run.Frames(60);
    // 60 frames of 735 samples make 44100, silent or not: the file keeps time even when no voice
    // plays.
    EXPECT_EQ(run.audio.CaptureFigures().frames, 44100u);
    EXPECT_EQ(run.audio.CaptureFigures().peak, 0.0f);  // nothing played: silence
    run.audio.Play("a", {});
    run.Frames(30);
    EXPECT_GT(run.audio.CaptureFigures().peak, 0.2f);
    EXPECT_EQ(run.audio.CaptureFigures().clippedSamples, 0u);
    run.audio.Close();
    EXPECT_FALSE(run.audio.WriteFailed());
    // A 44-byte header, then 90 frames x 735 = 66150 sample frames of 4 bytes, two 16-bit
    // channels. Close comes first so that the size is final.
    EXPECT_EQ(fs::file_size(run.file), 44u + 66150u * 4u);
}

TEST(Audio, MutingSilencesWhatPlaysAndPauseHoldsIt) {
    Captured run;
    ASSERT_TRUE(run.audio.Active());
    engine::PlayRequest looped;
    // The clip lasts 0.2 s, or 12 frames. Without the loop it would end during the 30 muted frames
    // and leave nothing to hear at the end.
    looped.loop = true;
    const engine::SoundVoice voice = run.audio.Play("a", looped);
    run.audio.SetMuted(true);
    run.Frames(30);
    EXPECT_EQ(run.audio.CaptureFigures().peak, 0.0f);
    EXPECT_TRUE(run.audio.IsPlaying(voice));
    run.audio.SetMuted(false);
    run.audio.SetPaused(true);
    run.Frames(30);
    EXPECT_EQ(run.audio.CaptureFigures().peak, 0.0f);
    run.audio.SetPaused(false);
    run.Frames(30);
    EXPECT_GT(run.audio.CaptureFigures().peak, 0.2f);
}

TEST(Audio, AFullSetOfVoicesGivesWayToRankOnly) {
    Captured run;
    ASSERT_TRUE(run.audio.Active());
    engine::PlayRequest high;
    high.priority = 5;
    high.loop = true;
    std::vector<engine::SoundVoice> held;
    // The settings allow four voices, so these fill the set and the next Play has to displace one
    // or fail.
    for (int i = 0; i < 4; ++i) held.push_back(run.audio.Play("a", high));
    engine::PlayRequest low = high;
    low.priority = 1;
    EXPECT_FALSE(run.audio.Play("a", low));  // outranked by every voice: dropped
    EXPECT_EQ(run.audio.PlayingCount(), 4);
    const engine::SoundVoice newest = run.audio.Play("a", high);  // equal rank: the oldest gives way
    EXPECT_TRUE(newest);
    EXPECT_FALSE(run.audio.IsPlaying(held[0]));
    EXPECT_TRUE(run.audio.IsPlaying(held[1]));
    run.audio.Stop(held[0]);  // a stale handle does nothing
    EXPECT_TRUE(run.audio.IsPlaying(newest));
}

TEST(Audio, ASoundToTheRightOfTheListenerIsLouderOnTheRight) {
    Captured run;
    ASSERT_TRUE(run.audio.Active());
    engine::PlayRequest right;
    right.positional = true;
    right.position = {8.0f, 0.0f, 0.0f};  // listener at the origin looking along +z: +x is right
    run.audio.Play("a", right);
    run.Frames(6);
    run.audio.Close();
    std::ifstream in(run.file, std::ios::binary);
    in.seekg(44);
    // Six frames of 735 samples in two channels, left first. That is 0.1 s, half the tone, so it
    // sounds throughout.
    std::vector<short> pcm(6 * 735 * 2);
    in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    double left = 0, rightEnergy = 0;
    for (std::size_t i = 0; i + 1 < pcm.size(); i += 2) {
        left += double(pcm[i]) * pcm[i];
        rightEnergy += double(pcm[i + 1]) * pcm[i + 1];
    }
    // Energy is a sum of squares: a factor of 2 means about 1.41 times the amplitude.
    EXPECT_GT(rightEnergy, 2.0 * left);
}

TEST(Audio, WithoutOutputEveryCallDoesNothing) {
    engine::Audio audio{engine::AudioSettings{engine::AudioOutput::None, {}, 44100, 4, 1}};
    EXPECT_FALSE(audio.Open());
    EXPECT_FALSE(audio.Active());
    audio.AddClip("a", Tone(0.1f, 440.0f));
    EXPECT_FALSE(audio.Play("a", {}));
    audio.SetMuted(true);
    // The mute setting is remembered even though there is nothing to silence.
    EXPECT_TRUE(audio.Muted());
}

}  // namespace
