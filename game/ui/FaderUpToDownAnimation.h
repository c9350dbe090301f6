#pragma once
// Two full-screen panels wipe from top to bottom: the upper one slides down over the screen,
// then hands over to the lower one, which slides on down and off when the level is ready.
// The scene builds both panels in their covering places; y 0 is each panel's place off screen.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FaderAnimation.h"

class FaderUpToDownAnimation : public FaderAnimation {
public:
    /// The panel that comes down over the screen.
    engine::Ref<engine::RectTransform> upImage;
    /// The panel that goes down off the screen.
    engine::Ref<engine::RectTransform> downImage;
    /// Seconds of a whole wipe in or out (each slide takes half of it).
    float animationTime = 1.0f;

    /// Covering anchored y of the upper panel, recorded on creation.
    float upImageStartY = 0.0f;
    /// Covering anchored y of the lower panel, recorded on creation.
    float downImageStartY = 0.0f;
    /// Off-screen anchored y of the upper panel.
    float upImageTargetY = 0.0f;
    /// Off-screen anchored y of the lower panel.
    float downImageTargetY = 0.0f;

    /// Records both panels' covering heights.
    void Awake() override;
    /// The upper panel slides down; the lower one takes its place; `callback` a frame later.
    void Show(Callback callback) override;
    /// The lower panel slides off; the upper one goes back up; `callback` a frame later.
    void Hide(Callback callback) override;
    /// Own object active; both panels covering, the upper one inactive.
    void ShowImmediately() override;
    /// The state a finished Hide leaves: the lower panel off screen, the upper one above it.
    void HideImmediately() override;

private:
    engine::Routine ShowRoutine(Callback callback);
    engine::Routine HideRoutine(Callback callback);
};
