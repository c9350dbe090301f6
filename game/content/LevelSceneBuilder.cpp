#include "game/content/LevelSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/content/LevelStage.h"

void BuildLevelScene(engine::Scene&, const LevelDescription& level) {
    PlaceLevelStage(*engine::GameObject::Create(level.name), level);
}
