#include "game/ui/qa/QAConsole.h"

#include <charconv>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/core/GameC.h"
#include "game/core/SLS.h"
#include "game/presentation/CameraController.h"
#include "game/ui/MenuUI.h"
#include "game/ui/FPSCounter.h"
#include "game/ui/PerfectTextController.h"

namespace {

void Attach(const engine::Ref<engine::Button>& button, QAConsole* console, void (QAConsole::*handler)()) {
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(console, handler);
}

void SetLabel(const engine::Ref<engine::Text>& label, const char* text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

// Flips an object's own active state; returns whether it was active before.
std::optional<bool> Flip(engine::GameObject* object) {
    if (!object) return std::nullopt;
    const bool wasActive = object->ActiveSelf();
    object->SetActive(!wasActive);
    return wasActive;
}

// The scene's frame-rate readout, or a hidden one of the console's own when the scene has none.
engine::GameObject* FindOrMakeReadout(engine::Transform& console) {
    if (::FPSCounter* readout = engine::FindObjectOfType<::FPSCounter>(true)) return &readout->GetGameObject();
    ::FPSCounter* own = BuildFPSCounter(&console);
    if (!own) return nullptr;
    own->GetGameObject().SetActive(false);
    return &own->GetGameObject();
}

}  // namespace

void QAConsole::Start() {
    Attach(loadLevelButton, this, &QAConsole::LoadLevel);
    Attach(showQAConsoleButton, this, &QAConsole::OpenCloseConsole);
    Attach(addCoinsButton, this, &QAConsole::AddCoins);
    Attach(removeCoinsButton, this, &QAConsole::ClearCoins);
    Attach(showFPSButton, this, &QAConsole::ShowHideFPSCounter);
    Attach(showHideUIButton, this, &QAConsole::ShowHideUI);
    Attach(showHidePerfectButton, this, &QAConsole::ShowHidePerfect);
    Attach(showHideWorldUIButton, this, &QAConsole::ShowHideWorldUI);
    if (GameC* game = GameC::Instance()) game->OnLevelLoaded.Subscribe(this, &QAConsole::WriteLevelName);
    // Looked up on the first frame, once every screen of the main scene is built, whatever
    // order they were built in.
    if (!FPSCounter) FPSCounter = FindOrMakeReadout(GetTransform());
}

std::optional<int> QAConsole::ParseWholeNumber(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void QAConsole::LoadLevel() {
    const TextInputField* field = levelInputField.Get();
    if (!field) return;
    const std::optional<int> number = ParseWholeNumber(field->Text());
    // Level numbers start at 1: the sequencer maps 0 onto the main scene and negative numbers
    // onto no scene at all, so those are refused like any other text that is no level.
    if (!number || *number < 1) return;
    SaveLoadData* data = SLS::Data();
    GameC* game = GameC::Instance();
    if (!data || !game) return;
    isOpen = false;
    ShowPanel(false);
    data->Game.Level.SetValue(*number);
    game->LoadLevel();
}

void QAConsole::OpenCloseConsole() {
    isOpen = !isOpen;
    ShowPanel(isOpen);
}

void QAConsole::AddCoins() {
    if (SaveLoadData* data = SLS::Data()) data->Game.Coins.SetValue(data->Game.Coins.Value() + coinAmount);
}

void QAConsole::ClearCoins() {
    if (SaveLoadData* data = SLS::Data()) data->Game.Coins.SetValue(0);
}

void QAConsole::ShowHideFPSCounter() { Flip(FPSCounter.Get()); }

void QAConsole::ShowHideUI() {
    MenuUI* menu = MenuUI::Instance();
    if (const auto wasActive = Flip(menu ? menu->UIHolder() : nullptr))
        SetLabel(showHideUIText, *wasActive ? "Show UI" : "Hide UI");
}

void QAConsole::ShowHidePerfect() {
    PerfectTextController* praise = PerfectTextController::Instance();
    if (const auto wasActive = Flip(praise ? &praise->GetGameObject() : nullptr))
        SetLabel(showHidePerfectText, *wasActive ? "Show Perfect" : "Hide Perfect");
}

void QAConsole::ShowHideWorldUI() {
    CameraController* rig = CameraController::Instance();
    engine::Camera* camera = rig ? rig->UICamera() : nullptr;
    if (!camera) return;
    const bool wasEnabled = camera->Enabled();
    camera->SetEnabled(!wasEnabled);
    SetLabel(showHideWorldUIText, wasEnabled ? "Show World UI" : "Hide World UI");
}

void QAConsole::WriteLevelName(int) {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (runtime.LoadedSceneCount() < 2) return;
    const engine::Scene* level = runtime.GetSceneAt(1);
    if (!level) return;
    if (engine::Text* name = levelName.Get()) name->SetText(level->Name());
    if (engine::Text* num = levelNum.Get()) num->SetText(std::to_string(level->BuildIndex()));
}

void QAConsole::ShowPanel(bool shown) {
    if (engine::GameObject* panel = qaPanel.Get()) panel->SetActive(shown);
    // Opening puts the keyboard in the level box, so a tester types the number straight away.
    if (TextInputField* field = levelInputField.Get(); field && shown) field->SetFocused(true);
}
