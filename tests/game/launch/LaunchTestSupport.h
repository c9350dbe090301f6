#pragma once
// A level of the launch run headless: the main-scene side (the game camera with its rig, the
// input surface, the screen hub with the power bar, the upgrade menu and the praise word) and
// a level (a long road, the wheel resting in the slingshot, cars, the level controller), with
// the finger scripted through the input pump. The clock can be set so that a pull step lands
// on a chosen moment of the two-second cycle.

#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InputSystem.h"
#include "game/core/LevelController.h"
#include "game/core/PoolManager.h"
#include "game/core/SaveLoadSystem.h"
#include "game/economy/UpgradeMenuUI.h"
#include "game/economy/UpgradeMenuUIBuilder.h"
#include "game/gameplay/launch/PullPowerBarBuilder.h"
#include "game/gameplay/launch/SlingshotBuilder.h"
#include "game/gameplay/launch/WheelBuilder.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/gameplay/traffic/CarMovememt.h"
#include "game/presentation/CameraController.h"
#include "game/ui/MenuUI.h"
#include "game/ui/PerfectTextController.h"
#include "game/ui/build/ScreenBuilders.h"
#include "game/ui/build/UiBuilder.h"

namespace launchtest {

/// Frame length of these tests: exact in binary, so the clock lands on whole seconds.
inline constexpr double Step = 1.0 / 64.0;

class LaunchTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::InputPump::Current();
        rt.GetTime().fixedDeltaTime = Step;
    }

    /// The main scene's side: the save system, pools, the camera rig, the input surface and the hub.
    void BuildScreens() {
        engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::MainCameraTag);
        camera->AddComponent<engine::Camera>();
        rig = camera->AddComponent<CameraController>();

        engine::Canvas* canvas = engine::Canvas::Create("ScreenUI");
        menu = canvas->GetGameObject().AddComponent<MenuUI>();
        engine::RectTransform* surface = Norvex::UI::UiBuilder::Stretched("InputSurface", &canvas->GetTransform());
        Norvex::UI::UiBuilder::Image(surface, nullptr, engine::Colors::Clear);
        input = surface->GetGameObject().AddComponent<InputSystem>();
        engine::RectTransform* holder = Norvex::UI::UiBuilder::Stretched("UIHolder", &canvas->GetTransform());
        bar = BuildPullPowerBar(Norvex::UI::UiBuilder::Element("PullPowerProgressUI", holder, {0.5f, 0.0f}, {0.5f, 0.0f},
                                                               {0.0f, 280.0f}, {560.0f, 64.0f}));
        upgrades = BuildUpgradeMenuUI(
            Norvex::UI::UiBuilder::Element("UpgradeMenuUI", holder, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {680.0f, 220.0f}));
        praise = Norvex::UI::BuildPraise(holder);
        menu->pullPowerProgressUI = bar;
        menu->upgradeMenuUI = upgrades;
    }

    /// A level, built asleep and then woken like a loading scene: a long road, the wheel in
    /// the slingshot, a car at each of `carPositions` and the level controller.
    void BuildLevel(const std::vector<glm::vec3>& carPositions = {}) {
        level = engine::GameObject::Create("Level");
        level->SetActive(false);
        engine::Transform* root = &level->GetTransform();
        engine::GameObject* road = engine::GameObject::Create("Road", root);
        road->GetTransform().SetPosition({0.0f, -0.5f, 180.0f});
        road->AddComponent<engine::BoxCollider>()->SetSize({12.0f, 1.0f, 400.0f});
        wheel = BuildWheel(wheelSetup, root, {0.0f, 2.0f, 0.0f});
        MakeGround(*road, wheel.smokeEffectAsset);
        sling = BuildSlingshot(slingshotSetup, wheel, root);
        engine::GameObject* holder = engine::GameObject::Create("Cars", root);
        for (const glm::vec3& at : carPositions) {
            engine::GameObject* object = engine::GameObject::Create("Car", &holder->GetTransform());
            object->GetTransform().SetPosition(at);
            cars.push_back(object->AddComponent<Car>());
            object->AddComponent<CarMovememt>();
        }
        auto* controllerObject = engine::GameObject::Create("LevelController", root);
        controller = controllerObject->AddComponent<LevelController>();
        controller->wheel = wheel.wheel;
        controller->slingshot = sling.slingshot;
        controller->carsHolder = holder;
        controller->levelHolder = level;
        level->SetActive(true);
    }

    /// Screens and level, run for one frame so that every first-frame step has run.
    void BuildAll(const std::vector<glm::vec3>& carPositions = {}) {
        BuildScreens();
        BuildLevel(carPositions);
        Frames(1, Step);
    }

    void Press(glm::vec2 at = {360.0f, 700.0f}) { Push(engine::InputEvent::PointerDownAt(at)); }
    void MoveTo(glm::vec2 at) { Push(engine::InputEvent::PointerMoveTo(at)); }
    void Lift(glm::vec2 at = {360.0f, 700.0f}) { Push(engine::InputEvent::PointerUpAt(at)); }
    static void Push(const engine::InputEvent& event) { engine::InputPump::Current().Push(event); }

    /// Sets the scaled clock so that the next frame of `Step` runs at game time `t`.
    void NextFrameAt(double t) { rt.GetTime().time = t - Step; }
    /// Runs frames of `Step`.
    void Run(int frames) { Frames(frames, Step); }

    WheelSetup wheelSetup;
    SlingshotSetup slingshotSetup;
    CameraController* rig = nullptr;
    MenuUI* menu = nullptr;
    InputSystem* input = nullptr;
    PullPowerProgressUI* bar = nullptr;
    UpgradeMenuUI* upgrades = nullptr;
    PerfectTextController* praise = nullptr;
    engine::GameObject* level = nullptr;
    WheelBuild wheel;
    SlingshotBuild sling;
    std::vector<Car*> cars;
    LevelController* controller = nullptr;
};

}  // namespace launchtest
