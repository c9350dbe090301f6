/*
 * Connects one renderer to the changer's OnSettingsApply: Awake settles which renderer, Start
 * subscribes, and each later raise swaps the material through SetMaterial.
 */
#include "game/presentation/RecieveMaterialFromVisualSettings.h"

#include "engine/core/GameObject.h"
#include "game/presentation/VisualSettingChanger.h"

void RecieveMaterialFromVisualSettings::Awake() {
    if (!meshRenderer) meshRenderer = GetGameObject().GetComponent<engine::MeshRenderer>();
}

void RecieveMaterialFromVisualSettings::Start() {
    // The changer is looked up only here, so it must exist by this object's first frame.
    if (VisualSettingChanger* changer = VisualSettingChanger::Instance()) {
        untilDestroyed.Connect(changer->OnSettingsApply, this, &RecieveMaterialFromVisualSettings::SetMaterial);
    }
}

void RecieveMaterialFromVisualSettings::SetMaterial(std::shared_ptr<engine::Material> material) {
    // Shared, so the whole roadside changes with one material and no copies pile up.
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSharedMaterial(std::move(material));
}
