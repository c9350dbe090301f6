#pragma once
// A row of stages: the one being played, the ones done and the ones ahead.

#include <vector>

#include "engine/core/Component.h"
#include "game/ui/Stage.h"

namespace Norvex::UI {

class StageProgress : public engine::Component {
public:
    /// The stages, first to last.
    std::vector<Stage> stages;

    /// Every stage not reached, then the first one being played.
    void ResetStages();
    /// Stage number `stage` (1-based) done, the one after it being played. Numbers outside
    /// 1 .. count - 1 touch only the stages that exist.
    void EndStage(int stage);
};

}  // namespace Norvex::UI
