/*
 * Show and Hide both go through StartFade, which tweens the alpha of the group found in Awake and
 * holds the single running fade.
 */
#include "game/ui/BaseCanvasGroupUI.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Norvex::UI {

void BaseCanvasGroupUI::Awake() {
    BaseUIBehaviour::Awake();
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void BaseCanvasGroupUI::Init() {
    if (!hideOnInit) return;
    // Cleared first so the content is not seen during the fade-out that Hide starts.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    Hide();
}

void BaseCanvasGroupUI::Show() {
    ShowSilent();
    StartFade(1.0f, false);
}

void BaseCanvasGroupUI::Hide() { StartFade(0.0f, true); }

void BaseCanvasGroupUI::StartFade(float to, bool hideWhenDone) {
    fade.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    // Without a group nothing can fade, so hiding takes effect at once.
    if (!group) {
        if (hideWhenDone) HideSilent();
        return;
    }
    fade = engine::Tween::Fade(*group, to, fadeTime).SetUpdate(unscaledTime);
    if (hideWhenDone) fade.OnComplete([this] { HideSilent(); });
}

}  // namespace Norvex::UI
