// The camera rig: the start view snaps, every other view glides by its rates once per
// physics step, crash views film from a random side, the full crash view blends in from its
// last offsets for one step, the wheel size pushes the start view back and scales the aim
// view, the follow and crash views never turn their target out of the picture, and the crash
// views' watch tells a view of the wheel or a car from one of grass. Also the two
// field-of-view helpers: the speed-driven field of view and the constant width.

#include <gtest/gtest.h>

#include <cmath>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/presentation/CameraConstantWidth.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CrashViewWatch.h"
#include "game/presentation/FieldOfViewController.h"
#include "game/presentation/PresentationTuning.h"

namespace {

constexpr double Step = 1.0 / 64.0;  // exact in binary: one physics step per frame

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same orientation (q and -q are one rotation).
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

class CameraControllerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rt.GetTime().fixedDeltaTime = Step;
        rigObject = engine::GameObject::Create("CameraRig");
        rig = rigObject->AddComponent<CameraController>();
        rig->m_Points = DefaultCameraPoints();
        wheel = engine::GameObject::Create("Wheel");
        wheel->GetTransform().SetPosition(wheelAt);
    }
    engine::Transform& Rig() { return rigObject->GetTransform(); }
    CameraController::CameraPoint& Point(PointOfView view) { return rig->m_Points[static_cast<std::size_t>(view)]; }

    const glm::vec3 wheelAt{1.0f, 1.0f, 10.0f};
    engine::GameObject* rigObject = nullptr;
    CameraController* rig = nullptr;
    engine::GameObject* wheel = nullptr;
};

TEST_F(CameraControllerTest, TheStartViewSnapsAndOtherViewsGlideByTheirRatesEachPhysicsStep) {
    const CameraController::CameraPoint start = Point(PointOfView::Start);
    rig->SetTraget(wheel, PointOfView::Start);
    const glm::vec3 snapped = wheelAt + start.possitionOffset;
    ExpectNear(Rig().Position(), snapped);
    ExpectSameRotation(Rig().Rotation(), CameraController::LookRotation(wheelAt - snapped) *
                                              engine::Transform::FromEuler(start.rotationOffset));
    EXPECT_GT(glm::dot(Rig().Forward(), glm::normalize(wheelAt - snapped)), 0.9f) << "it faces the wheel";

    // Aim glides: one step closes moveSpeed x dt of the way, whatever the distance.
    const CameraController::CameraPoint aim = Point(PointOfView::Aim);
    rig->SetTraget(wheel, PointOfView::Aim);
    ExpectNear(Rig().Position(), snapped);
    Frames(1, Step);
    const glm::vec3 desired = wheelAt + aim.possitionOffset;
    ExpectNear(Rig().Position(), snapped + (desired - snapped) * (aim.moveSpeed * static_cast<float>(Step)));
    Frames(400, Step);
    ExpectNear(Rig().Position(), desired, 1e-3f);
    EXPECT_GT(glm::dot(Rig().Forward(), glm::normalize(wheelAt - desired)), 0.95f);

    // The rig follows a moving target, and stops where it is when the target goes away.
    wheel->GetTransform().SetPosition(wheelAt + glm::vec3(0.0f, 0.0f, 20.0f));
    Frames(400, Step);
    ExpectNear(Rig().Position(), desired + glm::vec3(0.0f, 0.0f, 20.0f), 1e-3f);
    engine::Destroy(wheel);
    Frames(1, Step);
    const glm::vec3 left = Rig().Position();
    Frames(10, Step);
    ExpectNear(Rig().Position(), left, 0.0f);
}

TEST_F(CameraControllerTest, InSlowMotionEachStepClosesLessOfTheWay) {
    rig->SetTraget(wheel, PointOfView::Start);
    const glm::vec3 from = Rig().Position();
    rig->SetTraget(wheel, PointOfView::Follow);
    const glm::vec3 desired = wheelAt + Point(PointOfView::Follow).possitionOffset;
    // Time at a fifth with the step shrunk alike, as slow motion leaves them: still one step a frame.
    engine::Time::SetTimeScale(0.2f);
    engine::Time::SetFixedDeltaTime(0.2f * static_cast<float>(Step));
    Frames(1, Step);
    const float share = glm::length(Rig().Position() - from) / glm::length(desired - from);
    EXPECT_NEAR(share, Point(PointOfView::Follow).moveSpeed * 0.2f * static_cast<float>(Step), 1e-4f);
}

TEST_F(CameraControllerTest, CrashViewsFilmFromARandomSideAndTheMirrorStaysInTheRecord) {
    const glm::vec3 position = Point(PointOfView::Crash).possitionOffset;
    const glm::vec3 rotation = Point(PointOfView::Crash).rotationOffset;
    ASSERT_NE(position.x, 0.0f);
    int mirrored = 0, kept = 0;
    float lastSide = 1.0f;
    for (int i = 0; i < 60; ++i) {
        rig->SetTraget(wheel, PointOfView::Crash);
        const CameraController::CameraPoint& now = Point(PointOfView::Crash);
        const float side = now.possitionOffset.x / position.x;
        ASSERT_TRUE(side == 1.0f || side == -1.0f);
        EXPECT_EQ(now.rotationOffset.y, rotation.y * side) << "the yaw mirrors with the lateral offset";
        EXPECT_EQ(now.possitionOffset.y, position.y);
        EXPECT_EQ(now.possitionOffset.z, position.z);
        (side == lastSide ? kept : mirrored) += 1;
        lastSide = side;
    }
    EXPECT_GT(mirrored, 10);
    EXPECT_GT(kept, 10);
    // Other views are never mirrored.
    const glm::vec3 follow = Point(PointOfView::Follow).possitionOffset;
    for (int i = 0; i < 10; ++i) rig->SetTraget(wheel, PointOfView::Follow);
    EXPECT_EQ(Point(PointOfView::Follow).possitionOffset, follow);
}

TEST_F(CameraControllerTest, TheFullCrashViewBlendsFromItsLastOffsetsForOneStep) {
    CameraController::CameraPoint& full = Point(PointOfView::CrashFull);
    full.moveSpeed = 1000.0f;  // the rig lands on the desired place each step
    full.rotationSpeed = 1000.0f;
    rig->SetTraget(wheel, PointOfView::CrashFull);
    const glm::vec3 offset = full.possitionOffset;  // after this switch's mirroring
    Frames(1, Step);
    const float k = 5.0f * static_cast<float>(Step);
    ExpectNear(Rig().Position(), wheelAt + offset * k);
    Frames(1, Step);
    ExpectNear(Rig().Position(), wheelAt + offset);
    ExpectSameRotation(Rig().Rotation(), engine::Transform::FromEuler(full.rotationOffset));
}

TEST_F(CameraControllerTest, EachWheelSizeLevelMovesTheStartViewAQuarterUnitBackAlongItsLineOfSight) {
    Point(PointOfView::Start).moveSpeed = 1000.0f;
    rig->SetTraget(wheel, PointOfView::Start);
    const glm::vec3 atLevel0 = Rig().Position();
    const glm::vec3 forward = Rig().Forward();
    rig->ChangePositionOffset(4);
    Frames(1, Step);
    ExpectNear(Rig().Position(), atLevel0 - forward * 1.0f);
    // A new switch clears it.
    rig->SetTraget(wheel, PointOfView::Start);
    EXPECT_EQ(rig->MetaOffset(), glm::vec3(0.0f));
    ExpectNear(Rig().Position(), atLevel0);
}

TEST_F(CameraControllerTest, TheFollowAndCrashViewsKeepTheTargetInThePictureWhileTheyTurn) {
    const float limit = 30.0f * rig->subjectFrameShare;  // no game camera: half of 60 degrees
    for (PointOfView view : {PointOfView::Follow, PointOfView::Crash, PointOfView::CrashFull, PointOfView::Aim}) {
        SCOPED_TRACE(static_cast<int>(view));
        Point(view).rotationSpeed = 0.5f;  // a turn far too slow to keep up by itself
        // The rig beside the target and facing away from it, as a crash view leaves it.
        Rig().SetPositionAndRotation(wheelAt + glm::vec3(6.0f, 2.0f, 5.0f), engine::Transform::FromEuler({0.0f, 90.0f, 0.0f}));
        rig->SetTraget(wheel, view);
        Frames(1, Step);
        const float off = glm::degrees(std::acos(glm::dot(Rig().Forward(), glm::normalize(wheelAt - Rig().Position()))));
        if (view == PointOfView::Aim) EXPECT_GT(off, 60.0f) << "the aim view turns at its own pace";
        else EXPECT_LE(off, limit + 0.01f) << "the target stays in the picture";
    }
}

TEST_F(CameraControllerTest, TheAimViewFramesAGrownWheelByItsSize) {
    CameraController::CameraPoint& aim = Point(PointOfView::Aim);
    aim.moveSpeed = 1000.0f;
    for (float scale : {1.0f, 2.0f}) {
        rig->aimOffsetScale = scale;
        rig->SetTraget(wheel, PointOfView::Aim);
        Frames(1, Step);
        ExpectNear(Rig().Position(), wheelAt + aim.possitionOffset * scale);
    }
    // Other views keep their offsets.
    Point(PointOfView::Follow).moveSpeed = 1000.0f;
    rig->SetTraget(wheel, PointOfView::Follow);
    Frames(1, Step);
    ExpectNear(Rig().Position(), wheelAt + Point(PointOfView::Follow).possitionOffset);
}

TEST_F(CameraControllerTest, TheCrashWatchSeesASubjectOnlyWhenEnoughOfItsBoxIsOnScreenInFront) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    auto box = [](glm::vec3 centre, float half) {
        engine::Aabb b;
        b.Encapsulate(centre - glm::vec3(half));
        b.Encapsulate(centre + glm::vec3(half));
        return b;
    };
    struct Case {
        const char* what;
        engine::Aabb subject;
        bool held;
    };
    for (const Case& c : {Case{"ahead", box({0.0f, 0.0f, 10.0f}, 1.0f), true},
                          Case{"behind", box({0.0f, 0.0f, -10.0f}, 1.0f), false},
                          Case{"off to the side", box({30.0f, 0.0f, 10.0f}, 1.0f), false},
                          Case{"a speck far away", box({0.0f, 0.0f, 400.0f}, 0.2f), false},
                          Case{"reaching past the camera", box({0.0f, -1.5f, 0.0f}, 2.0f), true},
                          Case{"an empty box", engine::Aabb{}, false}})
        EXPECT_EQ(CrashViewWatch::ViewHoldsSubject(*camera, {c.subject}, 0.001f), c.held) << c.what;
    EXPECT_TRUE(CrashViewWatch::ViewHoldsSubject(*camera, {box({0.0f, 0.0f, -10.0f}, 1.0f), box({0.0f, 0.0f, 10.0f}, 1.0f)}, 0.001f))
        << "any one subject will do";
}

TEST(CameraConstantWidthFov, TheVerticalAngleOfAHorizontalAngle) {
    EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(90.0f, 1.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(90.0f, 2.0f), 2.0f * std::atan(0.5f) * 57.29578f, 1e-4f);
    EXPECT_GT(CameraConstantWidth::CalcVerticalFov(60.0f, 0.5f), CameraConstantWidth::CalcVerticalFov(60.0f, 0.5625f))
        << "a taller screen needs a larger vertical angle for the same width";
}

class CameraConstantWidthTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        camera = object->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetOrthographicSize(10.0f);
        width = object->AddComponent<CameraConstantWidth>();
    }
    engine::Camera* camera = nullptr;
    CameraConstantWidth* width = nullptr;
};

TEST_F(CameraConstantWidthTest, TheRoadIsAsWideOnEveryScreen) {
    Frames(1);
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-3f) << "the design screen keeps the design angle";

    engine::Screen::SetSize(720, 1560);  // a taller phone
    Frames(1);
    EXPECT_GT(camera->FieldOfView(), 60.0f);
    // The horizontal angle the taller screen shows is the design one.
    const float across = CameraConstantWidth::CalcVerticalFov(camera->FieldOfView(), 1.0f / camera->Aspect());
    EXPECT_NEAR(across, width->horizontalFov, 1e-3f);

    width->widthOrHeight = 1.0f;  // keep the height instead
    Frames(1);
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-3f);

    width->widthOrHeight = 0.0f;
    camera->SetOrthographic(true);
    Frames(1);
    EXPECT_NEAR(camera->OrthographicSize(), 10.0f * (720.0f / 1280.0f) / (720.0f / 1560.0f), 1e-3f);
}

class FieldOfViewTest : public gametest::GameTest {};

TEST_F(FieldOfViewTest, RestGivesTheLowAngleAndAHundredUnitsASecondTheHigh) {
    FieldOfViewController& fov = *engine::GameObject::Create("Fov")->AddComponent<FieldOfViewController>();
    fov.fieldOfViewMinMax = {60.0f, 80.0f};
    EXPECT_FLOAT_EQ(fov.TargetFieldOfView(0.0f), 60.0f);
    EXPECT_FLOAT_EQ(fov.TargetFieldOfView(50.0f), 70.0f);
    EXPECT_FLOAT_EQ(fov.TargetFieldOfView(100.0f), 80.0f);
    EXPECT_FLOAT_EQ(fov.TargetFieldOfView(250.0f), 80.0f);
}

}  // namespace
