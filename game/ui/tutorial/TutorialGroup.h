#pragma once
// Several hints shown as one step of the tutorial: a hand, a caption and a marker that teach
// one gesture together. Playing the group plays each of them, stopping it stops each; the
// members may sit anywhere in the UI (a marker on the power bar, a caption over the road).

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class TutorialGroup : public TutorialItem {
public:
    /// The hints shown together, in the order they are played.
    std::vector<engine::Ref<TutorialItem>> members;

    /// Shows the group's own object, then plays every member.
    void Play() override;
    /// Stops every member, then hides the group's own object.
    void Stop() override;
};

}  // namespace Norvex::UI
