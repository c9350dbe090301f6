#include "game/content/LevelSceneBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "game/core/LevelController.h"
#include "game/core/PoolManager.h"
#include "game/economy/CoinCollect.h"
#include "game/economy/UpgradeController.h"
#include "game/gameplay/finish/FinishBuilder.h"
#include "game/gameplay/launch/SlingshotBuilder.h"
#include "game/gameplay/launch/WheelBuilder.h"
#include "game/gameplay/launch/WheelPlayArea.h"
#include "game/gameplay/props/PropsBuilder.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarBuilder.h"
#include "game/gameplay/traffic/CarEffects.h"
#include "game/gameplay/traffic/CarsHolder.h"
#include "game/presentation/LevelStage.h"

namespace {

using engine::GameObject;

// The effect and coin templates every car of every level shares. Pools are keyed by their
// template, so one set per run keeps the pools from growing a new one each level; the set
// belongs to the run, so a new run makes its own.
struct SharedCarTemplates {
    engine::Ref<ParticlePoolObject> hitEffect;
    engine::Ref<ParticlePoolObject> glassBreakEffect;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<CoinCollect> coinCollect;
};

const SharedCarTemplates& CarTemplates(int coinToAdd) {
    SharedCarTemplates& templates = engine::RunLocal<SharedCarTemplates>();
    if (!templates.hitEffect || !templates.glassBreakEffect || !templates.smoke) {
        const CarEffects effects = CarEffects::Make();
        templates.hitEffect = effects.hitEffect;
        templates.glassBreakEffect = effects.glassBreakEffect;
        templates.smoke = effects.smoke;
    }
    // The award's value is in its template: another value (another tuning) is another template.
    if (!templates.coinCollect || templates.coinCollect->coinToAdd != coinToAdd) {
        CoinCollectLook look;
        look.coins = coinToAdd;
        templates.coinCollect = MakeCoinCollectAsset(look);
    }
    // The pool manager lives in the main scene; a second pool for a template is ignored, so
    // this only fills a pool manager that has not seen the templates yet.
    if (PoolManager* pools = PoolManager::Instance()) {
        CarEffects effects;
        effects.hitEffect = templates.hitEffect;
        effects.glassBreakEffect = templates.glassBreakEffect;
        effects.smoke = templates.smoke;
        effects.CreatePools(*pools);
        if (pools->IdleCount(templates.coinCollect->GetGameObject()) < 0)
            pools->CreatePool(templates.coinCollect->GetGameObject(), 120);
    }
    return templates;
}

// The playing area of the level's wheel: the road between its kerbs, from a little behind its
// start to a little past the end block.
void PlaceWheelPlayArea(Wheel& wheel, const LevelDescription& level, float finishLength) {
    const WheelSetup& setup = level.wheel;
    const float half = level.road.width * 0.5f + setup.outOfPlayMargin;
    auto* area = wheel.GetGameObject().AddComponent<WheelPlayArea>();
    area->areaX = {-half, half};
    area->areaZ = {level.road.start - setup.outOfPlayMargin, level.road.End() + finishLength + setup.outOfPlayMargin};
    area->outOfPlaySeconds = setup.outOfPlaySeconds;
    area->stillSpeed = setup.stillSpeed;
    area->stillSeconds = setup.stillSeconds;
    area->roadSeconds = setup.roadSeconds;
}

CarBuildOptions CarOptions(const LevelDescription& level) {
    const SharedCarTemplates& templates = CarTemplates(level.coinToAdd);
    CarBuildOptions options;
    options.hitEffect = templates.hitEffect;
    options.glassBreakEffect = templates.glassBreakEffect;
    options.smoke = templates.smoke;
    options.coinCollect = templates.coinCollect;
    options.armShake = level.carArmShake;
    options.hitBrace = level.carHitBrace;
    options.slowmotionPreset = level.carHitSlowmotion;
    options.carCrashToShowUniqueCam = level.carCrashToShowUniqueCam;
    return options;
}

}  // namespace

void BuildLevelScene(engine::Scene&, const LevelDescription& level) {
    GameObject* root = GameObject::Create(level.name);
    engine::Transform* at = &root->GetTransform();

    const LevelStage stage =
        PlaceLevelStage(*root, {level.road, level.slingshot.position, FinishLength(level.finish), level.look.get()});

    const WheelBuild wheel = BuildWheel(level.wheel, at, level.slingshot.position + glm::vec3(0.0f, level.slingshot.seatHeight, 0.0f));
    // Only the road is ground: the field (and the water on it) is out of play, where the
    // wheel does not drive and the level is lost.
    MakeGround(*stage.road, wheel.smokeEffectAsset);
    if (wheel.wheel) PlaceWheelPlayArea(*wheel.wheel, level, FinishLength(level.finish));
    const SlingshotBuild slingshot = BuildSlingshot(level.slingshot, wheel, at);

    GameObject* cars = GameObject::Create("Cars", at);
    cars->AddComponent<CarsHolder>();
    if (!level.cars.empty()) {
        CarBuildOptions options = CarOptions(level);
        options.meshes = std::make_shared<CarMeshes>();
        const glm::quat ahead(1.0f, 0.0f, 0.0f, 0.0f);
        for (const LevelCar& car : level.cars) {
            if (!car.asset) continue;
            CarAsset asset = *car.asset;
            asset.startMoveSpeed = car.speed;
            BuildCar(asset, &cars->GetTransform(), car.position, ahead, options);
        }
    }

    if (!level.props.empty()) {
        PropBuildOptions props;
        props.coinCollect = CarTemplates(level.coinToAdd).coinCollect;
        props.roadWidth = level.road.width;
        BuildProps(level.props, at, props);
    }

    GameObject* finish = GameObject::Create("Finish", at);
    BuildFinish(level.finish, &finish->GetTransform(), level.road.End());

    GameObject* upgrades = GameObject::Create("UpgradeController", at);
    if (wheel.wheel && slingshot.slingshot) BuildUpgradeController(*upgrades, *wheel.wheel, *slingshot.slingshot, level.upgrades);

    auto* controller = GameObject::Create("LevelController", at)->AddComponent<LevelController>();
    controller->wheel = wheel.wheel;
    controller->slingshot = slingshot.slingshot;
    controller->carsHolder = cars;
    controller->levelHolder = root;
}
