/*
 * Rewrites the caption every frame from the clock alone, keeping no counter.
 */
#include "game/ui/LoadingScreen.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Norvex::UI {

int LoadingScreen::DotsAt(double gameTime, float dotsSpeed) {
    // At speed 1, 5.5 seconds leaves 1.5 and shows one dot.
    const double steps = std::fmod(gameTime * static_cast<double>(dotsSpeed), 4.0);
    const int dots = static_cast<int>(std::floor(steps));
    // A negative product wraps upward: -0.5 floors to -1 and gives 3.
    return dots < 0 ? dots + 4 : dots;
}

void LoadingScreen::Update() {
    engine::Text* label = loadingLabel.Get();
    if (!label) return;
    label->SetText(loadingText + std::string(static_cast<std::size_t>(DotsAt(engine::Time::GameTime(), dotsSpeed)), '.'));
}

}  // namespace Norvex::UI
