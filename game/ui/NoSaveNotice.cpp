/*
 * Picks the notice's text and visibility once, from the state of the preferences at start.
 */
#include "game/ui/NoSaveNotice.h"

#include "engine/core/Prefs.h"

void NoSaveNotice::Start() {
    // Preferences that are not open leave the line hidden.
    const bool shown = engine::Prefs::IsOpen() && !engine::Prefs::CanSave();
    if (engine::Text* label = text.Get(); label && shown) label->SetText(engine::Prefs::HeldElsewhere() ? AnotherCopy : NoFolder);
    if (content) content->SetActive(shown);
}
