#pragma once
// The hinge of every level change: covers the screen when the game controller asks for it,
// tells the game controller to start loading only once the screen is covered, and uncovers
// it when the level has loaded. While the cover is up its canvas group catches every press,
// so neither the screen UI nor the game below can be touched.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ISceneFaderAnimation.h"

class SceneFaderContoller : public engine::Component {
public:
    /// The cover animation: the first one on this object or below it, inactive ones included.
    engine::Ref<ISceneFaderAnimation> fader;
    /// The canvas group of this object; its ray-blocking flag is the input block.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    /// Finds the animation and the canvas group.
    void Awake() override;
    /// Covers at once (the game starts covered) and listens to OnShowFadeUI and OnLevelLoaded.
    void Start() override;

    /// OnShowFadeUI: Show().
    void GameC_OnLevelStartLoading();
    /// OnLevelLoaded: Hide().
    void GameC_OnLevelLoaded(int levelNumber);

    /// Cover in; when it is in, the level starts loading; input blocked.
    void Show();
    /// Cover out; input unblocked when it is gone.
    void Hide();
    /// Cover in at once; input blocked.
    void ShowImmediately();
    /// Cover gone at once; input unblocked.
    void HideImmediately();

    /// True while the cover catches every press.
    bool IsInputBlocked() const;

private:
    bool Ready() const { return fader && canvasGroup; }
    void SetInputBlock(bool blocked);
};
