#pragma once
// The in-game rate prompt: a card near the top of the screen asking for a rating, with a
// rate button and a "not now" button. Either button closes it and calls the closing action
// it was opened with, once. It sits above the road, clear of the middle of the screen, so
// the player can still aim while it is open. Once the wheel rolls, and while a level's end
// screen shows, an open prompt is out of sight until the next level has loaded: the run's
// praise words and the finish's multipliers show where the card sits.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Norvex::UI {

class RateUsPopupUI : public engine::Component {
public:
    /// The card; shown while the prompt is open.
    engine::Ref<engine::GameObject> content;
    /// Closes the prompt as rated.
    engine::Ref<engine::Button> rateButton;
    /// Closes the prompt without a rating.
    engine::Ref<engine::Button> laterButton;

    /// Listens to both buttons and to the level's end and the next level's load (again on the
    /// first frame: the builder sets the buttons after the component's creation).
    void OnEnable() override;
    void Start() override;
    /// Puts an open prompt out of sight for the end screen.
    void GameC_OnLevelEnd(bool playerWin);
    /// Shows the prompt again if it is still open.
    void GameC_OnLevelLoaded(int sceneId);
    /// Puts an open prompt out of sight once the level's wheel rolls.
    void Update() override;

    /// Shows the card; `onClosed` runs when the player closes it. Opening an open prompt
    /// keeps it open and replaces the closing action.
    void Open(std::function<void()> onClosed);
    /// Hides the card and runs the closing action (once); nothing when it is not open.
    void Close();
    /// True while the card is shown.
    bool IsOpen() const { return open; }

private:
    void ListenToEvents();
    void SetCardShown(bool shown);

    std::function<void()> closed;
    bool open = false;
};

/// The prompt under `parent` (the screen canvas), closed.
RateUsPopupUI* BuildRateUsPopup(engine::Transform* parent);

}  // namespace Norvex::UI
