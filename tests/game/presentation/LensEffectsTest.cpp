// The impact and speed effects around the camera: the chromatic-aberration pulse rises to its
// peak and falls back over scaled time, a new pulse restarts from 0; the speed lines lie flat
// while the wheel rests and stretch with its speed; the rig builder puts it all together.

#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "../launch/LaunchTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/presentation/PostProcessingController.h"
#include "game/presentation/PresentationRigBuilder.h"

namespace {

// Steps the aberration pulse with frames of fixed length, so that its peak and its end fall on
// known frames, then builds the full camera rig and runs it beside a real wheel. The pulse tests
// read the intensity through a static function, the value that the controller's animation writes.
// The rig test goes in order: camera, rig, level, the level-loaded calls, then the wheel at rest
// and at speed.
class AberrationPulseTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        lens = engine::GameObject::Create("PostProcessing")->AddComponent<PostProcessingController>();
        preset.duration = 0.2f;
        preset.strenght = 0.8f;
    }
    static float Intensity() { return PostProcessingController::ChromaticAberrationIntensity(); }

    static constexpr double Tick = 0.05;  // four frames to the peak
    PostProcessingController* lens = nullptr;
    ChromaticAberrationPreset preset;
};

TEST_F(AberrationPulseTest, APulseRisesToItsStrengthAndFallsBackInTheSameTime) {
    lens->AnimateChromaticAberration(preset);
    EXPECT_EQ(Intensity(), 0.0f);
    float before = 0.0f;
    for (int i = 0; i < 4; ++i) {
        Frames(1, Tick);
        EXPECT_GT(Intensity(), before);
        before = Intensity();
    }
    // Four frames of 0.05 s make up the rise of 0.2 s.
    EXPECT_NEAR(Intensity(), 0.8f, 1e-4f);
    Frames(4, Tick);
    EXPECT_NEAR(Intensity(), 0.0f, 1e-4f);
    // A third loop would have brought the intensity back to 0.8 by the end of these four frames.
    Frames(4, Tick);
    EXPECT_EQ(Intensity(), 0.0f) << "two loops only";

    // Slow motion stretches it: at a quarter of the speed the peak comes after 0.8 real seconds.
    engine::Time::SetTimeScale(0.25f);
    lens->AnimateChromaticAberration(preset);
    // Each frame now adds 0.05 x 0.25 = 0.0125 scaled seconds. Eight frames give 0.1, half of the
    // rise and so about half of 0.8; sixteen give the full 0.2.
    Frames(8, Tick);
    EXPECT_NEAR(Intensity(), 0.4f, 0.05f) << "half way up: the curve eases in and out symmetrically";
    Frames(8, Tick);
    EXPECT_NEAR(Intensity(), 0.8f, 1e-4f);
}

TEST_F(AberrationPulseTest, ASecondPulseStartsFromZeroAndRunsItsFullRiseAndFall) {
    lens->AnimateChromaticAberration(preset);
    // At 0.15 of 0.2 s the first pulse is still climbing, so the second one interrupts it just
    // before its peak.
    Frames(3, Tick);
    ASSERT_GT(Intensity(), 0.5f);
    ChromaticAberrationPreset weaker = preset;
    weaker.strenght = 0.3f;
    lens->AnimateChromaticAberration(weaker);
    EXPECT_EQ(Intensity(), 0.0f) << "restarts from 0 at once";
    // If the first pulse were still running it would write to the same intensity and pull it away
    // from the weaker peak.
    Frames(4, Tick);
    EXPECT_NEAR(Intensity(), 0.3f, 1e-4f) << "the first pulse's peak never comes";
    Frames(4, Tick);
    EXPECT_NEAR(Intensity(), 0.0f, 1e-4f);
}

// Built on the launch fixture because the speed lines and the field of view need a wheel with a
// body to follow.
class PresentationRigTest : public launchtest::LaunchTest {};

TEST_F(PresentationRigTest, TheRigCarriesTheCameraAndTheSpeedLinesFollowTheWheel) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::MainCameraTag);
    cameraObject->GetTransform().SetPosition({0.0f, 6.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    PresentationTuning tuning;
    // A scale other than 1, so that the stretch checked below shows the tuning value was used.
    tuning.warp.velocityScale = 0.5f;
    const PresentationRig placed = BuildPresentationRig(*camera, tuning);
    ASSERT_NE(placed.rig, nullptr);
    ASSERT_NE(placed.fieldOfView, nullptr);
    ASSERT_NE(placed.lens, nullptr);
    ASSERT_NE(placed.warp, nullptr);
    EXPECT_EQ(CameraController::Instance(), placed.rig);
    EXPECT_EQ(PostProcessingController::Instance(), placed.lens);
    EXPECT_EQ(camera->GetTransform().Parent(), &placed.rig->GetTransform());
    EXPECT_EQ(placed.rig->GetTransform().Position(), glm::vec3(0.0f, 6.0f, -10.0f)) << "the rig starts where the camera was";
    EXPECT_EQ(placed.rig->m_Points[static_cast<std::size_t>(PointOfView::Crash)].possitionOffset,
              tuning.camera.points[static_cast<std::size_t>(PointOfView::Crash)].possitionOffset);

    BuildLevel();
    Run(1);
    // Called by hand once the level and its wheel exist; the line renderer is read only after
    // this.
    placed.warp->OnLevelLoaded(1);
    placed.fieldOfView->OnLevelLoaded(1);
    engine::ParticleSystemRenderer* lines = placed.warp->warpEffectRend.Get();
    ASSERT_NE(lines, nullptr);
    Run(2);
    EXPECT_EQ(lines->VelocityScale(), 0.0f) << "a wheel at rest shows no stretch";
    // The expected place is taken from the wheel's current position plus the tuned offset, since
    // the lines follow the wheel and not the camera.
    const glm::vec3 ahead = wheel.wheel->GetTransform().Position() + tuning.warp.moveOffset;
    EXPECT_LT(glm::distance(placed.warp->warpEffect->GetTransform().Position(), ahead), 1e-3f);

    engine::Rigidbody* body = wheel.wheel->Body();
    // A kinematic body is not driven by its velocity, so the wheel is released before the speed is
    // set.
    body->SetIsKinematic(false);
    body->SetVelocity({0.0f, 0.0f, 40.0f});
    Run(1);
    // Read after the frame, because the physics step may have changed the 40 that was set. Speed
    // times Step is the distance covered in one frame, and the tuned 0.5 scales it.
    const float speed = glm::length(body->Velocity());
    EXPECT_NEAR(lines->VelocityScale(), speed * static_cast<float>(launchtest::Step) * 0.5f, 0.05f);
    // Taken one frame after the speed was set, so the test expects the angle to keep widening over
    // the following frames and not to arrive at once.
    const float fast = camera->FieldOfView();
    Run(30);
    EXPECT_GT(camera->FieldOfView(), fast) << "the field of view widens with the speed";
}

}  // namespace
