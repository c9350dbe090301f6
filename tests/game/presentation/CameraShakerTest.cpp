// Camera shakes: smooth offsets along the camera's own axes and of its field of view under an
// envelope, taken away again at the end; a new shake replaces the running one.

#include <gtest/gtest.h>

#include <cmath>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/presentation/CameraShaker.h"

namespace {

// Shakes a camera that sits away from the origin and is turned, so that an offset left behind
// shows as a distance from its rest position. Shake loads the duration into time, which runs down
// to 0 over scaled time, while lastPos and lastFoV hold what is currently added to the camera. The
// tests read these fields beside the camera itself to check that what was added is taken away
// again.
class CameraShakerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("camera");
        object->GetTransform().SetPosition(rest);
        object->GetTransform().SetEulerAngles({20.0f, 10.0f, 0.0f});
        camera = object->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        shaker = object->AddComponent<CameraShaker>();
        preset.Amount = {1.0f, 1.0f, 6.0f};
        preset.Duration = 0.5f;
    }
    float Offset() const { return glm::distance(camera->GetTransform().Position(), rest); }

    const glm::vec3 rest{1.0f, 5.0f, -10.0f};
    engine::Camera* camera = nullptr;
    CameraShaker* shaker = nullptr;
    CameraShakePreset preset;
};

TEST_F(CameraShakerTest, AShakeMovesTheCameraAndTheFieldOfViewAndLeavesNothingBehind) {
    EXPECT_EQ(shaker->cam.Get(), camera);
    shaker->Shake(preset);
    float largest = 0.0f, largestFov = 0.0f;
    // The 0.5 s shake is still running through these 29 frames and over after the two that follow.
    // The peaks are collected because a single frame's noise may be close to zero.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        largest = std::max(largest, Offset());
        largestFov = std::max(largestFov, std::abs(camera->FieldOfView() - 60.0f));
        // The field of view must be the base plus the recorded offset in each frame; if offsets
        // piled up, the two would drift apart.
        EXPECT_NEAR(camera->FieldOfView(), 60.0f + shaker->lastFoV, 1e-4f);
    }
    EXPECT_GT(largest, 0.01f);
    EXPECT_GT(largestFov, 0.01f);
    Frames(2);
    EXPECT_FLOAT_EQ(shaker->time, 0.0f);
    EXPECT_LT(Offset(), 1e-5f) << "back exactly where it started";
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-4f);
}

TEST_F(CameraShakerTest, TheDefaultCurveStartsAtFullStrengthAndDiesOutSmoothly) {
    const engine::AnimationCurve& curve = preset.Curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-4f);
    float before = 1.0f;
    for (float t = 0.05f; t <= 1.0f; t += 0.05f) {
        EXPECT_LE(curve.Evaluate(t), before);
        before = curve.Evaluate(t);
    }
    // Steps of 0.37 place the samples between whole coordinates, where gradient noise varies.
    for (float x = 0.0f; x < 20.0f; x += 0.37f) {
        const float n = CameraShaker::PerlinNoise(x, 2.0f * x);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
}

TEST_F(CameraShakerTest, ASecondShakeRemovesTheFirstsOffsetsAndStartsAtFullLength) {
    shaker->Shake(preset);
    Frames(10);
    const glm::vec3 applied = shaker->lastPos;
    // Without a real offset at this moment, the check that it is removed would prove nothing.
    ASSERT_GT(glm::length(applied), 0.0f);
    CameraShakePreset second = preset;
    second.Duration = 1.0f;
    shaker->Shake(second);
    // No frame has run since the second call, so Shake itself must take the old offsets away
    // before it starts anew.
    EXPECT_LT(Offset(), 1e-5f) << "the first shake's offset is gone";
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shaker->time, 1.0f);
    Frames(61);
    EXPECT_LT(Offset(), 1e-5f);
}

TEST_F(CameraShakerTest, InSlowMotionAShakeLastsLongerInRealTime) {
    engine::Time::SetTimeScale(0.25f);
    Frames(1);
    shaker->Shake(preset);
    // At a quarter speed, 0.5 / 0.25 = 2 real seconds: 100 frames fall short of that and 122 go
    // past it.
    Frames(100);
    EXPECT_GT(shaker->time, 0.0f) << "0.5 scaled seconds are 2 real seconds";
    Frames(22);
    EXPECT_FLOAT_EQ(shaker->time, 0.0f);
    EXPECT_LT(Offset(), 1e-5f);
}

}  // namespace
