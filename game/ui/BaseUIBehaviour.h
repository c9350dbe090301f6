#pragma once
// Base of every panel of the screen UI: a content object switched on to show the panel and
// off to hide it, and one initialisation when the game controller has finished starting up
// (so every panel starts from a known state before the first level loads).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Norvex::UI {

class BaseUIBehaviour : public engine::Component {
public:
    /// Hide the panel when the game finishes initialising.
    bool hideOnInit = false;
    /// The child switched active to show the panel and inactive to hide it.
    engine::Ref<engine::GameObject> content;

    /// Creation hook; nothing to do here, derived panels take their references.
    void Awake() override {}
    /// Subscribes Init to the game controller's OnInitCompleted.
    void Start() override;

    /// Hides the panel when hideOnInit is set.
    virtual void Init();
    /// Shows the panel (here: at once).
    virtual void Show();
    /// Hides the panel (here: at once).
    virtual void Hide();

    /// Sets the content active at once, without animation.
    void ShowSilent();
    /// Sets the content inactive at once, without animation.
    void HideSilent();
    /// Sets the button's interactable flag.
    void SetButtonInteractible(engine::Button* button, bool enable);
};

}  // namespace Norvex::UI
