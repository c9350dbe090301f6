#pragma once
// A plain full-screen image that is opaque from the start of a level load and fades out
// when the level has loaded.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiImage.h"

namespace Norvex::UI {

class SceneFaderUI : public engine::Component {
public:
    /// Seconds of the fade-out.
    float fadeTime = 0.5f;
    /// The image of this object, taken on creation.
    engine::Ref<engine::UiImage> fadeImage;

    /// Takes the image of its own object.
    void Awake() override;
    /// Opaque at once; listens to OnLevelStartLoading and OnLevelLoaded.
    void Start() override;

    /// Alpha 1 at once (colour kept); a fade-out still running stops there.
    void FadeSilent();
    /// Fades the alpha to 0 over fadeTime.
    void FadeOut();

    /// OnLevelStartLoading: FadeSilent().
    void GameC_OnLevelStartLoading(int level);
    /// OnLevelLoaded: FadeOut().
    void GameC_OnLevelLoaded(int sceneId);

private:
    engine::Tweener fade;
};

}  // namespace Norvex::UI
