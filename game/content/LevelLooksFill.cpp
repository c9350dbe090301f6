/*
 * Creates the object that carries the look changer; HandLevelToLookChanger gives it looks later.
 */
#include "game/content/LevelLooksFill.h"

#include "engine/core/GameObject.h"
#include "game/presentation/VisualSettingChanger.h"

void FillLevelLooks(const MainSceneScreens&, const MainSceneSettings&) {
    engine::GameObject::Create("VisualSettingChanger")->AddComponent<VisualSettingChanger>();
}
