#include "game/content/LevelSceneBuilder.h"

#include "engine/core/GameObject.h"

void BuildLevelScene(engine::Scene&, const LevelDescription& level) { engine::GameObject::Create(level.name); }
