#pragma once
// A piece of scenery (a tree's crown, the hedge along the road) that wears the material of
// the level's look. It listens from its first frame on, so it takes the look the level gets
// once loaded.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

#include "game/presentation/VisualSettingChanger.h"

class RecieveMaterialFromVisualSettings : public engine::Component {
public:
    /// The renderer that wears the material; left empty, the object's own is taken.
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void Awake() override;
    /// Listens to the changer's OnSettingsApply (when there is a changer).
    void Start() override;

    /// Puts `material` on the renderer.
    void SetMaterial(std::shared_ptr<engine::Material> material);

private:
    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
};
