/*
 * Takes all UI hits at the pointer position; a single hit still returns false.
 */
#include "game/core/InputHelper.h"

#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"

bool InputHelper::IsPointerOverUIObject() {
    return engine::EventSystem::Current().RaycastAllKept(engine::Input::PointerPosition()).size() > 1;
}
