#pragma once
// A loading caption whose dots count up and start again ("Loading", "Loading.", ... "Loading..."),
// so a waiting player sees that the game has not stalled.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Norvex::UI {

class LoadingScreen : public engine::Component {
public:
    /// The caption.
    engine::Ref<engine::Text> loadingLabel;
    /// The words before the dots.
    std::string loadingText = "Loading";
    /// Dot steps per second of scaled game time.
    float dotsSpeed = 1.0f;

    /// Writes the caption with 0 to 3 dots from the scaled game clock.
    void Update() override;
    /// The number of dots shown at `gameTime` scaled seconds (0, 1, 2, 3, then again).
    static int DotsAt(double gameTime, float dotsSpeed);
};

}  // namespace Norvex::UI
