#include "game/ui/qa/DeveloperPanelEnabler.h"

void DeveloperPanelEnabler::OnPointerDown(const engine::PointerEventData&) {
    if (!developerPanel) return;
    const Norvex::UI::SettingsUI* settings = settingsUI.Get();
    if (!settings || !settings->SettingsOpened()) return;
    // One wait at a time: a second finger down before the first was let go starts afresh.
    StopRoutine(openRoutine);
    openRoutine = StartRoutine(OpenAfterHold());
}

void DeveloperPanelEnabler::OnPointerUp(const engine::PointerEventData&) {
    if (openRoutine) StopRoutine(openRoutine);
}

engine::Routine DeveloperPanelEnabler::OpenAfterHold() {
    co_await engine::WaitSeconds(timeToOpen);
    if (engine::GameObject* panel = developerPanel.Get()) panel->SetActive(!panel->ActiveSelf());
}
