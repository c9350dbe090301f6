#pragma once
// The hidden door to the developer panel: a press held for five seconds on its element while
// the settings panel is open shows or hides the panel. Letting go earlier cancels the wait, so
// a player's ordinary taps never find it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/SettingsUI.h"

class DeveloperPanelEnabler : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    /// The settings panel whose open state allows the hold.
    engine::Ref<Norvex::UI::SettingsUI> settingsUI;
    /// The panel shown or hidden by a full hold.
    engine::Ref<engine::GameObject> developerPanel;
    /// Scaled seconds the press must last.
    float timeToOpen = 5.0f;

    /// Starts the wait when the settings panel is open.
    void OnPointerDown(const engine::PointerEventData& event) override;
    /// Cancels a wait that has not run out.
    void OnPointerUp(const engine::PointerEventData& event) override;

private:
    engine::Routine OpenAfterHold();

    engine::RoutineHandle openRoutine;
};
