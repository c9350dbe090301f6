/*
 * Sets up the main scene: the game controller, the traces, saving, the levels and slow motion,
 * each on an object of its own and given its values from the settings. The screens come next, and
 * the fills run last because they receive those screens.
 */
#include "game/content/MainSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/core/EventTrace.h"
#include "game/core/GameC.h"
#include "game/services/GameplayTrace.h"
#include "game/core/LevelsController.h"
#include "game/core/SaveLoadSystem.h"
#include "game/core/SceneLevelsProvider.h"
#include "game/presentation/SlowmotionController.h"

void BuildMainScene(engine::Scene& scene, const MainSceneSettings& settings) {
    // Uses the standard list of fills; call the longer form to choose others.
    BuildMainScene(scene, settings, MainSceneFills());
}

void BuildMainScene(engine::Scene& scene, const MainSceneSettings& settings, const std::vector<MainSceneFill>& fills) {
    using engine::GameObject;

    GameObject::Create("GameC")->AddComponent<GameC>()->targetFrameRate = settings.targetFrameRate;
    // Created right after the game controller and in its execution order: it subscribes
    // first, so the trace shows each event before anyone's reaction to it.
    GameObject* trace = GameObject::Create("EventTrace");
    trace->AddComponent<EventTrace>();
    trace->AddComponent<GameplayTrace>();

    GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>()->saveDelay = settings.saveDelay;

    GameObject* levels = GameObject::Create("LevelsController");
    levels->AddComponent<SceneLevelsProvider>()->activateNewScene = settings.activateNewScene;
    auto* controller = levels->AddComponent<LevelsController>();
    controller->levelOffset = settings.levelOffset;
    // Called by hand once the offset is in place, so that it works on the new value and not on the
    // default.
    controller->OnValidate();

    GameObject::Create("SlowmotionController")->AddComponent<SlowmotionController>()->FixedTimeStep =
        settings.fixedTimeStep;

    const MainSceneScreens screens = PlaceMainSceneScreens(scene, settings);
    // Fills run in list order, so a later one can build on what an earlier one placed.
    for (const MainSceneFill& fill : fills) fill(screens, settings);
}
