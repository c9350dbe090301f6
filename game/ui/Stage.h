#pragma once
// One step of a stage tracker: an image and the three looks it takes.

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

namespace Norvex::UI {

class Stage {
public:
    /// The image that shows the stage.
    engine::Ref<engine::UiImage> image;
    /// Look of a stage not reached yet.
    std::shared_ptr<engine::Sprite> inactiveSprite;
    /// Look of the stage being played.
    std::shared_ptr<engine::Sprite> inProgressSprite;
    /// Look of a finished stage.
    std::shared_ptr<engine::Sprite> doneSprite;

    /// Shows the not-reached look.
    void Inactive() { Put(inactiveSprite); }
    /// Shows the being-played look.
    void InProgress() { Put(inProgressSprite); }
    /// Shows the finished look.
    void Done() { Put(doneSprite); }

private:
    void Put(const std::shared_ptr<engine::Sprite>& sprite) {
        if (engine::UiImage* shown = image.Get()) shown->SetSprite(sprite);
    }
};

}  // namespace Norvex::UI
