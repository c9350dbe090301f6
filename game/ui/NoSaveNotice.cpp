#include "game/ui/NoSaveNotice.h"

#include "engine/core/Prefs.h"

void NoSaveNotice::Start() {
    if (content) content->SetActive(engine::Prefs::IsOpen() && !engine::Prefs::CanSave());
}
