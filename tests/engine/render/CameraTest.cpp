/*
 * Checks how Camera maps between world and screen, and how the main camera and the drawing order
 * are chosen. Cameras are made through MakeCamera as components of placed, aimed game objects,
 * inside the fixture's Runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using engine::Camera;
using engine::GameObject;

class CameraTest : public ::testing::Test {
protected:
    Camera* MakeCamera(const char* name, glm::vec3 at, glm::vec3 lookAt) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        go->GetTransform().LookAt(lookAt);
        return go->AddComponent<Camera>();
    }
    engine::Runtime rt;
};

// Looking down the road (+z), +x is to the right of the picture and +y is up.
TEST_F(CameraTest, WorldAxesLandWhereThePlayerExpectsThem) {
    Camera* cam = MakeCamera("cam", {0, 0, -10}, {0, 0, 0});
    const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    // The point looked at lands in the middle of a 720 by 1280 screen, at (360, 640). Its z is the
    // distance from the camera: from -10 to 0 is 10.
    EXPECT_NEAR(centre.x, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 360.0f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 640.0f);
}

TEST_F(CameraTest, ScreenPointsAndWorldPointsRoundTrip) {
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera("cam", {3, 8, -12}, {0, 0, 20});
        cam->SetOrthographic(ortho);
        const glm::vec3 world(-2.0f, 1.5f, 7.0f);
        const glm::vec3 screen = cam->WorldToScreenPoint(world);
        const glm::vec3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f) << (ortho ? "orthographic" : "perspective");
        const engine::Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
        const glm::vec3 toWorld = world - ray.origin;
        // The cross product of two unit vectors has the length of the sine of their angle, so near
        // zero means the ray runs along the line to the point. That also holds for a ray pointing
        // backwards, which the dot product below rules out.
        EXPECT_NEAR(glm::length(glm::cross(glm::normalize(toWorld), ray.direction)), 0.0f, 1e-4f);
        EXPECT_GT(glm::dot(toWorld, ray.direction), 0.0f);
        engine::Destroy(&cam->GetGameObject());
        rt.Frame(1.0 / 60);
    }
}

TEST_F(CameraTest, MainCameraIsTheTaggedOneAndCamerasDrawByDepth) {
    Camera* first = MakeCamera("first", {0, 0, 0}, {0, 0, 1});
    Camera* tagged = MakeCamera("tagged", {0, 0, 0}, {0, 0, 1});
    tagged->GetGameObject().SetTag(Camera::MainCameraTag);
    first->SetDepth(5.0f);
    EXPECT_EQ(Camera::Main(), tagged);
    // The camera with depth 5 comes last although it was made first, so creation order does not
    // decide.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{tagged, first}));
    tagged->SetEnabled(false);
    // With the tagged camera disabled, Main falls back to an enabled one without the tag; once
    // that one's object is inactive too, it returns null.
    EXPECT_EQ(Camera::Main(), first);
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
