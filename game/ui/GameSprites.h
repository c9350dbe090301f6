#pragma once
// The game's own pictures, painted in code at first use and shared after that: plates for
// panels and buttons, and the icons of the screens. Icons are white unless their colour is
// part of what they show (coins, stars), so images can tint them.

#include <memory>

#include "engine/ui/Sprite.h"

namespace Norvex::UI {

class GameSprites {
public:
    /// A white rounded plate that slices to any size.
    static std::shared_ptr<engine::Sprite> Panel();
    /// A white button plate with a darker lip at its bottom edge; slices to any size.
    static std::shared_ptr<engine::Sprite> ButtonPlate();
    /// A white disc, the plate of round icon buttons.
    static std::shared_ptr<engine::Sprite> Disc();
    /// A gear (the settings button).
    static std::shared_ptr<engine::Sprite> Gear();
    /// A speaker with sound waves.
    static std::shared_ptr<engine::Sprite> SoundOn();
    /// A speaker crossed out.
    static std::shared_ptr<engine::Sprite> SoundOff();
    /// A phone that shakes.
    static std::shared_ptr<engine::Sprite> VibrationOn();
    /// A phone struck through.
    static std::shared_ptr<engine::Sprite> VibrationOff();
    /// A circular arrow (restart).
    static std::shared_ptr<engine::Sprite> Restart();
    /// A gold coin.
    static std::shared_ptr<engine::Sprite> Coin();
    /// A won star, gold.
    static std::shared_ptr<engine::Sprite> Star();
    /// An empty star, a dim silhouette.
    static std::shared_ptr<engine::Sprite> StarBackground();
    /// A white cloud (the cloud cover).
    static std::shared_ptr<engine::Sprite> Cloud();
    /// A hand pointing up with its index finger (the hints): white with a dark outline, its
    /// fingertip at 40 % across and 5 % down the picture.
    static std::shared_ptr<engine::Sprite> Hand();
};

}  // namespace Norvex::UI
