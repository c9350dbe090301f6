/*
 * Schedules the whole object, not just this component, for destruction on waking.
 */
#include "game/core/AutoDestroy.h"

#include "engine/core/Runtime.h"

void AutoDestroy::Awake() { engine::Destroy(&GetGameObject(), sec); }
