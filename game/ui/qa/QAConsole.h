#pragma once
// The tester's console on the game canvas: jump to any level, add or clear coins, and show or
// hide the frame-rate readout, the whole screen interface, the praise words and the
// world-space interface. A small "QA" button opens and closes its panel; the panel's header
// names the level scene that is loaded.

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/qa/TextInputField.h"

class QAConsole : public engine::Component {
public:
    engine::Ref<engine::Button> showQAConsoleButton;
    engine::Ref<engine::Button> loadLevelButton;
    engine::Ref<engine::Button> addCoinsButton;
    engine::Ref<engine::Button> removeCoinsButton;
    engine::Ref<engine::Button> showFPSButton;
    engine::Ref<engine::Button> showHideUIButton;
    engine::Ref<engine::Button> showHidePerfectButton;
    engine::Ref<engine::Button> showHideWorldUIButton;
    /// The panel of buttons.
    engine::Ref<engine::GameObject> qaPanel;
    /// Where the level number is typed.
    engine::Ref<TextInputField> levelInputField;
    /// The loaded level scene's name.
    engine::Ref<engine::Text> levelName;
    /// The loaded level scene's number.
    engine::Ref<engine::Text> levelNum;
    engine::Ref<engine::Text> showHideUIText;
    engine::Ref<engine::Text> showHidePerfectText;
    engine::Ref<engine::Text> showHideWorldUIText;
    /// The frame-rate readout; when unset, the scene's readout is looked up on the first frame
    /// (and the console makes a hidden one of its own when there is none).
    engine::Ref<engine::GameObject> FPSCounter;
    /// Coins one press of the add button gives.
    int coinAmount = 1000;
    /// Whether the panel is open.
    bool isOpen = false;

    /// Attaches the button handlers and listens to level loads.
    void Start() override;

    /// Jumps to the typed level; anything but a level number (a whole number from 1) is ignored.
    void LoadLevel();
    /// Opens a closed panel, closes an open one.
    void OpenCloseConsole();
    /// Adds coinAmount coins.
    void AddCoins();
    /// Sets the coins to 0.
    void ClearCoins();
    /// Shows or hides the frame-rate readout.
    void ShowHideFPSCounter();
    /// Shows or hides the whole screen interface.
    void ShowHideUI();
    /// Shows or hides the praise words.
    void ShowHidePerfect();
    /// Switches the world-space interface's camera on or off.
    void ShowHideWorldUI();
    /// Names the level scene at position 1 in the header.
    void WriteLevelName(int sceneId);

    /// The whole number `text` reads as (spaces around and a sign allowed), or nothing.
    static std::optional<int> ParseWholeNumber(std::string_view text);

private:
    void ShowPanel(bool shown);
};
