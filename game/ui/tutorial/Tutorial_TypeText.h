#pragma once
// A text that types itself: the label's own text is cleared and written again one character
// at a time.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class Tutorial_TypeText : public TutorialItem {
public:
    /// How `time` is meant.
    enum class TimeType { TimeForEachChar = 0, FullTime = 1 };

    engine::Ref<engine::Text> text;
    /// Seconds per character, or for the whole text with FullTime.
    float time = 0.0f;
    TimeType timeType = TimeType::TimeForEachChar;

    /// Shows the hint and types the label's current text anew.
    void Play() override;
    /// Hides the hint with the label's whole text back in place, so the next play (the next
    /// level's) types all of it again even when this one was stopped halfway.
    void Stop() override;

private:
    std::string typing;  // the whole text of the play in progress
};

}  // namespace Norvex::UI
