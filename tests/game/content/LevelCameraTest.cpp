// The camera rig carries the game camera from level to level: whatever the last level left
// the rig at (the wheel flown far past the finish), the next level opens on its own start view.

#include <gtest/gtest.h>

#include <filesystem>

#include <glm/glm.hpp>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/content/SceneList.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/presentation/CameraController.h"

namespace {

namespace fs = std::filesystem;

class LevelCamera : public gametest::GameTest {};

TEST_F(LevelCamera, TheNextLevelOpensOnItsStartViewWhereverTheRigWas) {
    fs::remove_all(dataDir / "camera");
    engine::Runtime runtime;
    engine::Prefs::Open(dataDir / "camera");
    runtime.SetBuildList(BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content"));
    runtime.LoadScene(0);
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) runtime.Frame(1.0 / 60.0);
    };
    run(30);
    ASSERT_NE(CameraController::Instance(), nullptr);
    ASSERT_NE(LevelController::Instance(), nullptr);

    // Where a strong finish push leaves it: far up and down the road.
    CameraController::Instance()->GetTransform().SetPosition({0.0f, 300.0f, 600.0f});
    GameC::Instance()->RestartLevel();
    run(120);

    const LevelController* level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Wheel(), nullptr);
    const glm::vec3 wheel = level->Wheel()->GetTransform().Position();
    const glm::vec3 camera = engine::Camera::Main()->GetTransform().Position();
    EXPECT_LT(glm::distance(camera, wheel), 25.0f) << "camera at " << camera.x << ", " << camera.y << ", " << camera.z;
    runtime.Shutdown();
}

}  // namespace
