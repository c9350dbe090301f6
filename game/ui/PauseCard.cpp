/*
 * Mirrors the application's pause state onto the card's active flag.
 */
#include "game/ui/PauseCard.h"

#include "engine/core/Application.h"

void PauseCard::OnEnable() {
    Listen(engine::Application::PauseChanged(), &PauseCard::Application_OnPauseChanged);
    // Picks up a pause that began before this component was enabled.
    Application_OnPauseChanged(engine::Application::Paused());
}

bool PauseCard::Showing() const { return content && content->ActiveSelf(); }

void PauseCard::Application_OnPauseChanged(bool paused) {
    if (content) content->SetActive(paused);
}
