/*
 * Looks up a graphic's RectTransform by casting its object's transform, and logs a warning on
 * Awake when that yields nullptr.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

void Graphic::Awake() {
    if (!GetRectTransform())
        Log::Warning("UI element '" + GetGameObject().Name() + "' has no RectTransform; it is not drawn", this);
}

}  // namespace engine
