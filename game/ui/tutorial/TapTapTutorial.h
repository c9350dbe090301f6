#pragma once
// The tapping hint of the finish: a hand beating fast with a circle flashing under it, above a
// still text. It keeps its beat in slow motion, since it runs on real time.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class TapTapTutorial : public TutorialItem {
public:
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::UiImage> circle;
    /// The words beside the hand; shown as they are, not animated.
    engine::Ref<engine::Text> tapText;

    /// Shows the hint and starts the beat: the hand from full size to 0.9 and the circle from
    /// clear to opaque together over 0.1 real seconds, back and forth for ever.
    void Play() override;
    /// Hides the hint and ends the beat.
    void Stop() override;
    void OnDestroy() override;

    /// The running beat (empty while stopped).
    const engine::Sequence& Beat() const { return sequence; }

private:
    engine::Sequence sequence;
};

}  // namespace Norvex::UI
