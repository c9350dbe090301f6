/*
 * Steps particle systems through the engine's frame loop and checks how many particles are out
 * after a known span of time. Make builds each system on an inactive object and activates it once
 * configured; Run then advances the fixture's Runtime in small fixed frames. Its 100 second
 * lifetime outlasts the runs, so the live count doubles as a count of emissions unless a test
 * shortens the lifetime or clears the particles.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* Make(bool playOnAwake = false) {
        auto* go = engine::GameObject::Create("fx");
        // Kept inactive during setup, so that play-on-awake is already set when the activation
        // below acts on it.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(playOnAwake);
        ps->SetStartLifetime(100.0f);
        go->SetActive(true);
        return ps;
    }
    void Run(double seconds, double step = 0.01) {
        // Repeated adding of 0.01 is inexact; the 1e-9 slack keeps a sum that lands just under the
        // target from adding an extra frame, so Run(0.2) is 20 steps.
        for (double t = 0; t < seconds - 1e-9; t += step) rt.Frame(step);
    }
    engine::Runtime rt;
};

TEST_F(ParticleSystemTest, OneShotEmitsItsRateForItsDurationThenStops) {
    ParticleSystem* ps = Make();
    ps->SetLooping(false);
    ps->SetDuration(1.0f);
    ps->SetRateOverTime(50.0f);
    ps->SetBursts({{0.0f, 7}, {0.5f, 3}});
    ps->SetStartLifetime(1.5f);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    // Emission ended at 1.0, but even particles born at 0 have 0.3 seconds of their 1.5 left.
    Run(1.2);
    EXPECT_NEAR(static_cast<double>(ps->ParticleCount()), 60.0, 1.0);  // 50 by rate (float time), 10 by bursts
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying()) << "still playing while particles live";
    // Reaches 2.7 seconds, past the 2.5 at which particles born at the very end of the duration
    // expire.
    Run(1.5);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingRepeatsItsBurstsEachLoop) {
    // Looping is not set, so the test also relies on a new system looping by default.
    ParticleSystem* ps = Make();
    ps->SetDuration(0.5f);
    ps->SetRateOverTime(0.0f);
    ps->SetBursts({{0.0f, 4}});
    ps->Play();
    Run(1.25);  // loops start at 0, 0.5 and 1.0
    EXPECT_EQ(ps->ParticleCount(), 12u);
    EXPECT_TRUE(ps->IsEmitting());
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsTheParticlesOut) {
    ParticleSystem* ps = Make();
    ps->SetRateOverTime(100.0f);
    ps->Play();
    Run(0.2);
    const std::size_t out = ps->ParticleCount();
    ASSERT_GT(out, 0u);
    ps->Stop();
    Run(0.2);
    EXPECT_EQ(ps->ParticleCount(), out);
    ps->Stop(true, engine::ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, StartDelayHoldsTheFirstEmission) {
    ParticleSystem* ps = Make();
    ps->SetStartDelay(0.5f);
    ps->SetBursts({{0.0f, 5}});
    ps->SetRateOverTime(0.0f);
    ps->Play();
    // A burst at time 0 counts from the end of the delay: nothing at 0.4 seconds, all five by 0.6.
    Run(0.4);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    Run(0.2);
    EXPECT_EQ(ps->ParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, ParticlesFallWithGravityInWorldSpaceAndIgnoreTheEmitterMovingAfterwards) {
    ParticleSystem* ps = Make();
    ps->SetSimulationSpace(engine::ParticleSpace::World);
    ps->SetStartSpeed(0.0f);
    ps->SetShapeRadius(0.0f);
    ps->SetGravityModifier(2.0f);
    ps->SetRateOverTime(0.0f);
    ps->GetTransform().SetPosition({0, 10, 0});
    ps->Emit(1);
    // Moved after the emission: a particle still tied to the emitter would end up at x = 50.
    ps->GetTransform().SetPosition({50, 0, 0});
    Run(1.0);
    ASSERT_EQ(ps->ParticleCount(), 1u);
    const engine::Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.velocity.y, -2.0f * 9.81f, 1e-3f);
    // One second at 2 x 9.81 falls about 9.81 units, from 10 to roughly 0.2, well under the limit
    // of 1.
    EXPECT_LT(p.position.y, 10.0f - 9.0f);
    EXPECT_NEAR(p.position.x, 0.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, ScaledTimeFreezesUnlessUnscaledIsAsked) {
    ParticleSystem* scaled = Make();
    ParticleSystem* unscaled = Make();
    unscaled->SetUseUnscaledTime(true);
    for (ParticleSystem* ps : {scaled, unscaled}) {
        ps->SetRateOverTime(100.0f);
        ps->Play();
    }
    engine::Time::SetTimeScale(0.0f);
    // Frames keep coming while scaled time stands still: 0.3 seconds at 100 per second gives the
    // unscaled system 30.
    Run(0.3);
    EXPECT_EQ(scaled->ParticleCount(), 0u);
    EXPECT_NEAR(static_cast<double>(unscaled->ParticleCount()), 30.0, 1.0);
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysOnEveryEnableAndDeactivationClears) {
    ParticleSystem* ps = Make(true);
    EXPECT_TRUE(ps->IsPlaying());
    ps->SetRateOverTime(100.0f);
    Run(0.1);
    EXPECT_GT(ps->ParticleCount(), 0u);
    ps->GetGameObject().SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());
    ps->GetGameObject().SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayReachesChildSystems) {
    ParticleSystem* parent = Make();
    auto* child = engine::GameObject::Create("child", &parent->GetTransform())->AddComponent<ParticleSystem>();
    // Unlike the parent, the child was built active with default settings, so it is stopped first;
    // playing afterwards must then come from the parent.
    child->Stop();
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    parent->Stop(true, engine::ParticleStop::StopEmittingAndClear);
    EXPECT_FALSE(child->IsPlaying());
}

}  // namespace
