/*
 * Assembles the tester's console in code: an always-on holder with the QAConsole component, under
 * it the developer panel root, and under that the open button and the panel of rows. Rows are
 * measured from the panel's top left corner through RowTop, AddButton and AddPair. BuildQAConsole
 * only stores the widgets in the console's references; QAConsole::Start subscribes the handlers to
 * them, so the references must be filled before it runs. Both the root and the inner panel are
 * handed back switched off.
 */
#include "game/ui/qa/QAConsoleBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"

namespace Norvex::UI {

namespace {

// A tester's tool, drawn in a cool grey-blue so nobody takes it for part of the game.
const engine::Color Tool = engine::ColorFromBytes(70, 92, 140);
const engine::Color Field = engine::ColorFromBytes(14, 18, 36, 230);
const engine::Color Backdrop = engine::ColorFromBytes(20, 24, 44, 235);

constexpr float PanelWidth = 620.0f;
constexpr float RowHeight = 96.0f;
constexpr float RowGap = 18.0f;
constexpr float Margin = 24.0f;

// Top edge of a row, counted down from the panel's top edge, so y is negative. A row takes 96 plus
// a gap of 18: rows 0 to 3 start at -110, -224, -338 and -452, and the space above row 0 holds the
// header.
float RowTop(int row) { return -110.0f - static_cast<float>(row) * (RowHeight + RowGap); }

// The label is kept beside the button because some show/hide handlers rewrite its words after a
// switch; callers with a fixed caption drop it.
struct LabelledButton {
    engine::Button* button;
    engine::Text* label;
};

LabelledButton AddButton(const std::string& name, engine::Transform* parent, glm::vec2 position, float width,
                         const std::string& text, engine::Color color = Tool) {
    engine::RectTransform* rect = UiBuilder::Element(name, parent, {0.0f, 1.0f}, {0.0f, 1.0f}, position, {width, RowHeight});
    engine::Button* button = UiBuilder::Button(rect, GameSprites::ButtonPlate(), color);
    engine::RectTransform* label = UiBuilder::Stretched("Text", rect);
    engine::Text* text_ = UiBuilder::Label(label, text, 36.0f, Palette::Paper);
    text_->SetWrap(false);
    return {button, text_};
}

// One row of two equal buttons.
std::pair<LabelledButton, LabelledButton> AddPair(engine::Transform* panel, int row, const char* leftName,
                                                  const std::string& left, const char* rightName, const std::string& right) {
    // Three margins come off, left, middle and right, and the rest is halved: (620 - 72) / 2 =
    // 274. The right button then starts at 48 + 274 = 322 and ends at 596, one margin short of the
    // edge.
    const float width = (PanelWidth - 3.0f * Margin) * 0.5f;
    return {AddButton(leftName, panel, {Margin, RowTop(row)}, width, left),
            AddButton(rightName, panel, {2.0f * Margin + width, RowTop(row)}, width, right)};
}

}  // namespace

QAConsoleParts BuildQAConsole(engine::Transform* parent) {
    // The console sits on an object that is always on, so it follows every level load even
    // while the developer panel under it is hidden.
    engine::RectTransform* holder = UiBuilder::Stretched("QAConsole", parent);
    auto* console = holder->GetGameObject().AddComponent<QAConsole>();
    engine::RectTransform* root = UiBuilder::Stretched(DeveloperPanelName, holder);

    // Under the header, beside the column the settings panel opens into and clear of the coin
    // counter and of the console panel, so it stays reachable to close the panel again.
    engine::RectTransform* open = UiBuilder::Element("ShowQAConsoleButton", root, {0.0f, 1.0f}, {0.0f, 1.0f}, {160.0f, -150.0f}, {100.0f, 70.0f});
    console->showQAConsoleButton = UiBuilder::Button(open, GameSprites::ButtonPlate(), Tool);
    UiBuilder::Label(UiBuilder::Stretched("Text", open), "QA", 34.0f, Palette::Paper);

    // Reaches from the top to the bottom of row 3 plus one margin: 452 + 96 + 24 = 572. The 3 is
    // the last row's index, so a row added below must raise it or it hangs out of the plate.
    const float height = -RowTop(3) + RowHeight + Margin;
    engine::RectTransform* panel = UiBuilder::Element("QAPanel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {PanelWidth, height});
    // The plate takes every press on the panel, so a miss between buttons never reaches the game.
    UiBuilder::Image(panel, GameSprites::Panel(), Backdrop);
    console->qaPanel = &panel->GetGameObject();

    engine::RectTransform* title = UiBuilder::Element("Title", panel, {0.0f, 1.0f}, {0.0f, 1.0f}, {Margin, -18.0f}, {200.0f, 72.0f});
    UiBuilder::Label(title, "QA", 44.0f, Palette::Gold, engine::Alignment::MiddleLeft);
    engine::RectTransform* name = UiBuilder::Element("LevelName", panel, {0.0f, 1.0f}, {0.0f, 1.0f}, {120.0f, -18.0f}, {340.0f, 72.0f});
    console->levelName = UiBuilder::Label(name, "-", 34.0f, Palette::Paper, engine::Alignment::MiddleLeft, false);
    engine::RectTransform* num = UiBuilder::Element("LevelNum", panel, {1.0f, 1.0f}, {1.0f, 1.0f}, {-Margin, -18.0f}, {120.0f, 72.0f});
    console->levelNum = UiBuilder::Label(num, "-", 40.0f, Palette::Gold, engine::Alignment::MiddleRight);

    // Row 0: the level box and its button.
    const float loadWidth = 200.0f;
    // The box takes what three margins and the Load button leave: 620 - 72 - 200 = 348. The button
    // then starts at 396 and ends at 596, in line with the pairs below.
    const float fieldWidth = PanelWidth - 3.0f * Margin - loadWidth;
    engine::RectTransform* fieldRect = UiBuilder::Element("LevelInputField", panel, {0.0f, 1.0f}, {0.0f, 1.0f}, {Margin, RowTop(0)}, {fieldWidth, RowHeight});
    UiBuilder::Image(fieldRect, GameSprites::ButtonPlate(), Field);
    auto* field = fieldRect->GetGameObject().AddComponent<TextInputField>();
    engine::RectTransform* fieldText = UiBuilder::Stretched("Text", fieldRect);
    fieldText->SetSizeDelta({-48.0f, 0.0f});
    field->textComponent = UiBuilder::Label(fieldText, "", 40.0f, Palette::Paper, engine::Alignment::MiddleLeft, false);
    field->textComponent->SetWrap(false);
    field->placeholder = "Level number";
    // Comes after the label and the hint are set, since it redraws the field: empty and unfocused,
    // it shows the hint at once.
    field->SetText("");
    console->levelInputField = field;
    console->loadLevelButton = AddButton("LoadLevelButton", panel, {2.0f * Margin + fieldWidth, RowTop(0)}, loadWidth, "Load", Palette::Action).button;

    const auto coins = AddPair(panel, 1, "AddCoinsButton", "+" + std::to_string(console->coinAmount) + " Coins", "RemoveCoinsButton", "Clear Coins");
    console->addCoinsButton = coins.first.button;
    console->removeCoinsButton = coins.second.button;

    const auto fpsUi = AddPair(panel, 2, "ShowFPSButton", "FPS", "ShowHideUIButton", "Hide UI");
    console->showFPSButton = fpsUi.first.button;
    console->showHideUIButton = fpsUi.second.button;
    console->showHideUIText = fpsUi.second.label;

    const auto praiseWorld = AddPair(panel, 3, "ShowHidePerfectButton", "Hide Perfect", "ShowHideWorldUIButton", "Hide World UI");
    console->showHidePerfectButton = praiseWorld.first.button;
    console->showHidePerfectText = praiseWorld.first.label;
    console->showHideWorldUIButton = praiseWorld.second.button;
    console->showHideWorldUIText = praiseWorld.second.label;

    // Matches isOpen starting as false; a panel left on would need two presses of the QA button to
    // close.
    panel->GetGameObject().SetActive(false);
    root->GetGameObject().SetActive(false);
    return {console, &root->GetGameObject()};
}

}  // namespace Norvex::UI
