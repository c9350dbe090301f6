#pragma once
// The sounds of the game's course: a rising chime for each finish segment reached, the win
// jingle and the lose sting, the click of every button and the chime of a purchase.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/core/UpgradeType.h"

class FlowSounds : public engine::Component {
public:
    static constexpr const char* SegmentSound = "segment";
    static constexpr const char* WinSound = "win";
    static constexpr const char* LoseSound = "lose";
    static constexpr const char* ClickSound = "click";
    static constexpr const char* PurchaseSound = "purchase";

    /// Listens while enabled.
    void OnEnable() override;

private:
    void Finish_OnAnySegmentReached(float multiplier);
    void GameC_OnLevelEnd(bool playerWin);
    void Button_OnAnyClick();
    void UpgradeButtonUI_OnAnyPurchaseSuccessful(UpgradeType type);
};
