/*
 * Builds the fixed frame of the main scene and returns pointers to its parts. The camera is
 * created first because the win screen's confetti hangs on it; the pools and the canvas follow,
 * then everything on the canvas from the bottom layer up. Panels belonging to features are left as
 * empty rectangles whose pointers go into the returned struct, while finished screens are wired
 * straight into the menu. The fader comes last and is built apart from the canvas holder.
 */
#include "game/content/MainSceneScreens.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/PoolManager.h"
#include "game/core/SwipeSystem.h"
#include "game/presentation/CameraShaker.h"
#include "game/ui/build/SceneFaderBuilder.h"
#include "game/ui/build/ScreenBuilders.h"
#include "game/ui/build/UiBuilder.h"

namespace {

using engine::GameObject;
using Norvex::UI::UiBuilder;

// The camera stands at height 6.5 and looks at a point 24 units ahead and 6 lower, a downward tilt
// of about 14 degrees. It carries the main camera tag and the shaker from the start, so later
// builders can rely on both.
engine::Camera* PlaceCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::MainCameraTag);
    object->GetTransform().SetPosition({0.0f, 6.5f, -10.0f});
    object->GetTransform().LookAt({0.0f, 0.5f, 14.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    object->AddComponent<CameraShaker>();
    return camera;
}

// A burst of confetti in front of the camera, played by the win screen.
engine::ParticleSystem* PlaceConfetti(engine::Camera& camera) {
    // As a child of the camera the emitter keeps its place in the view, 7 units ahead and 2.5
    // below the centre, wherever the camera has gone by the time the level is won.
    GameObject* object = GameObject::Create("WinConfetti", &camera.GetTransform());
    object->GetTransform().SetLocalPosition({0.0f, -2.5f, 7.0f});
    object->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* confetti = object->AddComponent<engine::ParticleSystem>();
    confetti->SetPlayOnAwake(false);
    confetti->SetLooping(false);
    confetti->SetDuration(1.0f);
    // With a rate of zero the whole effect is the one burst of 90 particles at time 0; without
    // looping, each play gives a single burst.
    confetti->SetRateOverTime(0.0f);
    confetti->SetBursts({{0.0f, 90}});
    confetti->SetStartLifetime({1.4f, 2.0f});
    confetti->SetStartSpeed({6.0f, 9.0f});
    confetti->SetStartSize({0.10f, 0.18f});
    confetti->SetStartColorRange({1.0f, 0.78f, 0.18f, 1.0f}, {0.30f, 0.80f, 1.0f, 1.0f});
    confetti->SetGravityModifier(0.9f);
    confetti->SetShapeAngle(35.0f);
    confetti->SetShapeRadius(0.4f);
    // In world space, particles already in flight do not follow the camera when it moves; only the
    // emitter does.
    confetti->SetSimulationSpace(engine::ParticleSpace::World);
    object->AddComponent<engine::ParticleSystemRenderer>();
    return confetti;
}

// An empty place in the screen UI, for a panel whose builder comes with its own feature.
engine::RectTransform* Place(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                             glm::vec2 position, glm::vec2 size) {
    return UiBuilder::Element(name, parent, anchor, pivot, position, size);
}

}  // namespace

MainSceneScreens PlaceMainSceneScreens(engine::Scene&, const MainSceneSettings& settings) {
    MainSceneScreens placed;
    placed.camera = PlaceCamera();
    placed.pools = GameObject::Create("PoolManager")->AddComponent<PoolManager>();

    engine::Canvas* canvas = engine::Canvas::Create("ScreenUI");
    engine::Transform* root = &canvas->GetTransform();
    placed.menu = canvas->GetGameObject().AddComponent<MenuUI>();

    // Under everything else: a press that no button takes lands here and becomes the game's.
    engine::RectTransform* surface = UiBuilder::Stretched("InputSurface", root);
    // The image has no sprite and is fully transparent: it is there to receive presses, not to be
    // seen.
    UiBuilder::Image(surface, nullptr, engine::Colors::Clear);
    placed.input = surface->GetGameObject().AddComponent<InputSystem>();
    surface->GetGameObject().AddComponent<SwipeSystem>();

    engine::RectTransform* holder = UiBuilder::Stretched("UIHolder", root);
    MenuUI& menu = *placed.menu;
    menu.uiHolder = &holder->GetGameObject();
    menu.levelUI = Norvex::UI::BuildLevelHeader(holder);
    // Anchor and pivot are both the top right corner, so the position is the gap between corners:
    // 30 in from the right edge and 150 down from the top.
    placed.coinsPlace = Place("CoinsUI", holder, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -150.0f}, {210.0f, 76.0f});
    placed.pullPowerPlace = Place("PullPowerProgressUI", holder, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 280.0f}, {560.0f, 64.0f});
    // This place covers heights 40 to 260 above the bottom edge, and the power bar above starts at
    // 280, which leaves a gap of 20. Change one and the other must be checked.
    placed.upgradeMenuPlace = Place("UpgradeMenuUI", holder, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {680.0f, 220.0f});
    // Below the wheel as the finish camera frames it, so the bar and its hint never cover it.
    placed.finishProgressPlace = Place("FinishProgressUI", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -420.0f}, {560.0f, 64.0f});
    Norvex::UI::BuildPraise(holder);
    menu.settingsUI = Norvex::UI::BuildSettings(holder);
    menu.winUI = Norvex::UI::BuildWinScreen(holder, PlaceConfetti(*placed.camera));
    // The reward place is made by the win screen's builder, so it is looked up by path once that
    // screen exists. The path must match the builder's object names; a child that is not found, or
    // is not a RectTransform, gives a null place.
    placed.rewardPlace =
        dynamic_cast<engine::RectTransform*>(menu.winUI->GetTransform().Find(std::string("Content/Card/") + Norvex::UI::RewardPlaceName));
    menu.loseUI = Norvex::UI::BuildLoseScreen(holder);
    Norvex::UI::BuildPopUp(holder);

    placed.fader = Norvex::UI::BuildSceneFader(settings.sceneFader);
    return placed;
}
