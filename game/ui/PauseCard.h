#pragma once
// The card over the game while the run is paused because the window lost the focus (the
// program holds every sound from the same notice, engine::Application::PauseChanged).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class PauseCard : public engine::Component {
public:
    /// The card: a dimmed screen with "Paused" and how to go on.
    engine::Ref<engine::GameObject> content;

    /// Follows the pause while enabled, and shows the state of the moment.
    void OnEnable() override;
    /// True while the card shows.
    bool Showing() const;

private:
    void Application_OnPauseChanged(bool paused);
};
