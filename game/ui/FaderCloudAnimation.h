#pragma once
// Clouds drift in from both sides over a background that fades in; on the way out they
// drift back to x 0 (off screen, by how the scene anchors them) and the background fades.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/ui/CloudStartPos.h"
#include "game/ui/FaderAnimation.h"

class FaderCloudAnimation : public FaderAnimation {
public:
    /// Shortest and longest seconds of one cloud's move; the longest is also the whole animation.
    glm::vec2 minMaxMoveTime{0.5f, 1.0f};
    /// Clouds coming from the left.
    std::vector<engine::Ref<engine::UiImage>> leftParts;
    /// Clouds coming from the right.
    std::vector<engine::Ref<engine::UiImage>> rightParts;
    /// The background behind the clouds.
    engine::Ref<engine::UiImage> bgImage;
    /// The loading caption.
    engine::Ref<engine::CanvasGroup> loadingText;

    /// Covering places of the left clouds, recorded on creation.
    std::vector<CloudStartPos> startLeftPartPos;
    /// Covering places of the right clouds, recorded on creation.
    std::vector<CloudStartPos> startRightPartPos;

    /// Records every left cloud, then every right cloud, with its anchored x.
    void Awake() override;
    /// Clouds in, background and caption in; `callback` after the longest move time.
    void Show(Callback callback) override;
    /// Clouds out, background and caption out; `callback` after the longest move time.
    void Hide(Callback callback) override;
    /// Own object active; background and caption in, clouds in place.
    void ShowImmediately() override;
    /// Background and caption gone, clouds at x 0.
    void HideImmediately() override;

private:
    engine::Routine MoveRoutine(bool hide, Callback callback);
    void PlaceAll(bool hide);
};
