#pragma once
// What the window tells the player about itself: the card shown while the game is paused
// because the window lost the focus, and the line that says this copy of the game will not
// save progress because another copy holds the data folder.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/GameObject.h"

/// Shows its content while the game is paused and hides it when the pause ends. Sound is
/// silenced by whoever plays it, from the same pause notice (engine::Application::PauseChanged).
class PauseCard : public engine::Component {
public:
    /// The card: a dimmed screen with "Paused" and how to go on.
    engine::Ref<engine::GameObject> content;

    void OnEnable() override;
    /// True while the card shows.
    bool Showing() const;

private:
    void Application_OnPauseChanged(bool paused);
};

/// Shows its content for the whole run when progress cannot be saved (the data folder belongs
/// to another copy of the game).
class NoSaveNotice : public engine::Component {
public:
    /// The notice line.
    engine::Ref<engine::GameObject> content;

    void Start() override;
};

struct MainSceneScreens;
struct MainSceneSettings;
/// Places the pause card, the no-save notice and the keyboard and pad controls with their focus ring.
void FillWindowNotices(const MainSceneScreens& screens, const MainSceneSettings& settings);
