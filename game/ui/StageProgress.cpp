/*
 * Moves a row of stages along without storing the current one, so callers pass the stage number.
 */
#include "game/ui/StageProgress.h"

namespace Norvex::UI {

void StageProgress::ResetStages() {
    for (Stage& stage : stages) stage.Inactive();
    if (!stages.empty()) stages.front().InProgress();
}

void StageProgress::EndStage(int stage) {
    const auto count = static_cast<int>(stages.size());
    // With three stages, 3 finishes the last and starts none, while 0 only starts the first.
    if (stage >= 1 && stage <= count) stages[static_cast<std::size_t>(stage - 1)].Done();
    if (stage >= 0 && stage < count) stages[static_cast<std::size_t>(stage)].InProgress();
}

}  // namespace Norvex::UI
