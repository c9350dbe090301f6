/*
 * Switches a panel's content object on and off, with Show and Hide as overridable steps over the
 * silent versions. Start defers Init until the game controller reports that it is ready.
 */
#include "game/ui/BaseUIBehaviour.h"

#include "engine/ui/Button.h"
#include "game/core/GameC.h"

namespace Norvex::UI {

void BaseUIBehaviour::Start() {
    if (GameC* game = GameC::Instance()) game->OnInitCompleted.Subscribe(this, &BaseUIBehaviour::Init);
}

void BaseUIBehaviour::Init() {
    if (hideOnInit) Hide();
}

void BaseUIBehaviour::Show() { ShowSilent(); }

void BaseUIBehaviour::Hide() { HideSilent(); }

void BaseUIBehaviour::ShowSilent() {
    // An unset content reference makes showing and hiding do nothing.
    if (engine::GameObject* shown = content.Get()) shown->SetActive(true);
}

void BaseUIBehaviour::HideSilent() {
    if (engine::GameObject* shown = content.Get()) shown->SetActive(false);
}

void BaseUIBehaviour::SetButtonInteractible(engine::Button* button, bool enable) {
    if (button) button->SetInteractable(enable);
}

}  // namespace Norvex::UI
