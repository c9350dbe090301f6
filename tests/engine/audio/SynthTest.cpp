/*
 * Renders recipes to sample buffers with RenderSound and checks the samples directly, with no
 * audio output or clock involved. One test compares whole renders of the same layered recipe, the
 * others look at stretches of a clip where a note should or should not be heard. Times become
 * sample indices at 44100 per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace {

// Mixes filtered noise with a pitched layer of two notes, so that a repeated render covers both
// kinds of source. The recipe sets no peak, and the 0.8 expected below is the default.
engine::SoundRecipe Crunch() {
    engine::SoundRecipe recipe;
    recipe.duration = 0.4f;
    recipe.seed = 7;
    engine::SynthLayer noise;
    noise.wave = engine::SynthWave::Noise;
    noise.filter = engine::SynthFilter::LowPass;
    noise.cutoff = 3000.0f;
    noise.cutoffEnd = 300.0f;
    noise.length = 0.1f;
    noise.release = 0.25f;
    noise.drive = 2.0f;
    engine::SynthLayer thump;
    thump.frequency = 120.0f;
    thump.frequencyEnd = 40.0f;
    thump.notes = {{0.0f, 0.0f, 0.05f, 1.0f}, {0.1f, -5.0f, 0.05f, 0.5f}};
    recipe.layers = {noise, thump};
    return recipe;
}

// Takes magnitudes, so a negative swing counts as much as a positive one. An empty clip gives 0.
float Peak(const engine::SoundClip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(Synth, TheSameRecipeRendersTheSameSamplesEveryTime) {
    const engine::SoundClip first = engine::RenderSound(Crunch());
    const engine::SoundClip second = engine::RenderSound(Crunch());
    ASSERT_EQ(first.samples.size(), static_cast<std::size_t>(0.4 * 44100));
    EXPECT_EQ(first.samples, second.samples);
    // Not silence, brought to the recipe's peak, and the seed is what the noise is made of.
    EXPECT_NEAR(Peak(first), 0.8f, 1e-5f);
    // Only the seed differs, so any change in the samples comes from the noise.
    engine::SoundRecipe reseeded = Crunch();
    reseeded.seed = 8;
    EXPECT_NE(engine::RenderSound(reseeded).samples, first.samples);
}

TEST(Synth, NotesSoundWhereTheyStartAndFadeToSilence) {
    engine::SoundRecipe recipe;
    recipe.duration = 1.0f;
    engine::SynthLayer beep;
    beep.frequency = 880.0f;
    beep.release = 0.05f;
    beep.notes = {{0.5f, 0.0f, 0.1f, 1.0f}};
    recipe.layers = {beep};
    const engine::SoundClip clip = engine::RenderSound(recipe);
    // The range is half open: 0.5 to 0.6 reads samples 22050 up to but not including 26460, and an
    // end of 1.0 stops just inside the clip.
    const auto loudestIn = [&](double from, double to) {
        float peak = 0.0f;
        for (auto i = static_cast<std::size_t>(from * 44100); i < static_cast<std::size_t>(to * 44100); ++i)
            peak = std::max(peak, std::abs(clip.samples[i]));
        return peak;
    };
    EXPECT_EQ(loudestIn(0.0, 0.5), 0.0f);
    EXPECT_GT(loudestIn(0.5, 0.6), 0.5f);
    // The note starts at 0.5 s, holds for 0.1 s and fades for 0.05 s, so it is over at 0.65 s.
    // From 0.66 s the samples must be exactly zero.
    EXPECT_EQ(loudestIn(0.66, 1.0), 0.0f);
}

TEST(Synth, ALoopWrapsTheTailOfItsLastNoteToTheStart) {
    engine::SoundRecipe recipe;
    recipe.duration = 0.5f;
    recipe.loop = true;
    engine::SynthLayer hum;
    hum.frequency = 220.0f;
    hum.release = 0.2f;
    // The note ends at 0.5 s, right at the clip's end, and its 0.2 s release has no room left. In
    // a loop that tail belongs at the start.
    hum.notes = {{0.4f, 0.0f, 0.1f, 1.0f}};
    recipe.layers = {hum};
    const engine::SoundClip clip = engine::RenderSound(recipe);
    EXPECT_TRUE(clip.loop);
    float head = 0.0f;
    // The first 4410 samples are 0.1 s. No note starts there, so what is heard can only be the
    // wrapped tail.
    for (std::size_t i = 0; i < 4410; ++i) head = std::max(head, std::abs(clip.samples[i]));
    EXPECT_GT(head, 0.05f);
}

}  // namespace
