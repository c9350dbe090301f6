#pragma once
// A row of stars: the first `count` won, the rest empty.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

namespace Norvex::UI {

class StarsUI : public engine::Component {
public:
    /// The star images, left to right.
    std::vector<engine::Ref<engine::UiImage>> stars;
    /// Look of a won star.
    std::shared_ptr<engine::Sprite> starIcon;
    /// Look of an empty star.
    std::shared_ptr<engine::Sprite> starBackgroundIcon;

    /// Stars before index `count` won, the others empty (any count is valid).
    void SetCount(int count);
};

}  // namespace Norvex::UI
