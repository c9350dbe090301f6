#pragma once
// The screen hub: holds the panels of the screen UI so that other parts of the game reach
// them through one singleton, and shows the win or the lose screen when a level ends.
//
// The coin counter, the pull-power bar, the upgrade menu and the finish bar are panels of
// their own features; the hub only keeps their places (handles the content builders fill).

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace Norvex::UI {
class SettingsUI;
class WinUI;
class LoseUI;
class LevelUI;
class CoinsUI;
}  // namespace Norvex::UI
class PullPowerProgressUI;
class UpgradeMenuUI;
class FinishProgressUI;

class MenuUI : public MonoSingleton<MenuUI> {
public:
    /// A hub with no panels yet (the content builder hands them over).
    MenuUI() = default;
    // The hub is one per scene and never copied: copying would also need the complete types
    // of the panels it only keeps handles to.
    MenuUI(const MenuUI&) = delete;
    MenuUI& operator=(const MenuUI&) = delete;

    /// The settings gear and panel.
    engine::Ref<Norvex::UI::SettingsUI> settingsUI;
    /// The win screen.
    engine::Ref<Norvex::UI::WinUI> winUI;
    /// The lose screen.
    engine::Ref<Norvex::UI::LoseUI> loseUI;
    /// The level header.
    engine::Ref<Norvex::UI::LevelUI> levelUI;
    /// The coin counter.
    engine::Ref<Norvex::UI::CoinsUI> coinsUI;
    /// The launch power bar.
    engine::Ref<::PullPowerProgressUI> pullPowerProgressUI;
    /// The upgrade menu.
    engine::Ref<::UpgradeMenuUI> upgradeMenuUI;
    /// The tap-tap bar of the finish.
    engine::Ref<::FinishProgressUI> finishProgressUI;
    /// The object holding the whole screen UI.
    engine::Ref<engine::GameObject> uiHolder;

    /// The coin counter, or nullptr.
    Norvex::UI::CoinsUI* CoinsUI() const { return coinsUI.Get(); }
    /// The launch power bar, or nullptr.
    ::PullPowerProgressUI* PullPowerProgressUI() const { return pullPowerProgressUI.Get(); }
    /// The upgrade menu, or nullptr.
    ::UpgradeMenuUI* UpgradeMenuUI() const { return upgradeMenuUI.Get(); }
    /// The finish bar, or nullptr.
    ::FinishProgressUI* FinishProgressUI() const { return finishProgressUI.Get(); }
    /// The object holding the whole screen UI (switched off to hide all of it).
    engine::GameObject* UIHolder() const { return uiHolder.Get(); }

    /// Subscribes Init to the game controller's OnInitCompleted.
    void Start() override;
    /// Subscribes OnLevelEnd to the game controller's OnLevelEnd.
    void Init();
    /// Shows the win screen for a win, the lose screen otherwise.
    void OnLevelEnd(bool playerWon);
};
