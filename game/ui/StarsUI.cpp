/*
 * Picks each star's sprite by comparing its index with the count: 2 of three gives won, won,
 * empty.
 */
#include "game/ui/StarsUI.h"

namespace Norvex::UI {

void StarsUI::SetCount(int count) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::UiImage* star = stars[i].Get())
            star->SetSprite(static_cast<int>(i) < count ? starIcon : starBackgroundIcon);
}

}  // namespace Norvex::UI
