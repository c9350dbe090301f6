/*
 * Shows and hides a hint by switching its own game object on and off.
 */
#include "game/ui/tutorial/TutorialItem.h"

#include "engine/core/GameObject.h"

namespace Norvex::UI {

void TutorialItem::Play() { GetGameObject().SetActive(true); }

void TutorialItem::Stop() { GetGameObject().SetActive(false); }

}  // namespace Norvex::UI
