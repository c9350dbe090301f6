/*
 * Passes Play and Stop on to the members in list order, skipping empty references.
 */
#include "game/ui/tutorial/TutorialGroup.h"

namespace Norvex::UI {

void TutorialGroup::Play() {
    TutorialItem::Play();
    for (const engine::Ref<TutorialItem>& member : members)
        if (TutorialItem* hint = member.Get()) hint->Play();
}

void TutorialGroup::Stop() {
    for (const engine::Ref<TutorialItem>& member : members)
        if (TutorialItem* hint = member.Get()) hint->Stop();
    // Hidden last, as members may be children of this object.
    TutorialItem::Stop();
}

}  // namespace Norvex::UI
