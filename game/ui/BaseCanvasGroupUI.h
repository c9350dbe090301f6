#pragma once
// A panel that fades in and out through the canvas group on its own object. The content
// stays active until a fade-out has finished, so the panel can be seen leaving.

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/BaseUIBehaviour.h"

namespace Norvex::UI {

class BaseCanvasGroupUI : public BaseUIBehaviour {
public:
    /// Seconds of a fade in or out.
    float fadeTime = 0.5f;
    /// Fades run on real time, so slow motion does not stretch them.
    bool unscaledTime = false;
    /// The canvas group of this panel's own object, taken on creation.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    /// Takes the canvas group of its own object.
    void Awake() override;
    /// With hideOnInit: transparent at once, then Hide() (the content goes after the fade).
    void Init() override;
    /// Content on, then the alpha fades to 1.
    void Show() override;
    /// The alpha fades to 0, then the content goes off.
    void Hide() override;

private:
    // A new fade replaces the running one, so a fade-out that is cut short by Show never
    // switches the freshly shown content off when it would have ended.
    void StartFade(float to, bool hideWhenDone);

    engine::Tweener fade;
};

}  // namespace Norvex::UI
