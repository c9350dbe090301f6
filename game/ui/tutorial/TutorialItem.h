#pragma once
// A hint that teaches a gesture: played while the player should do it, stopped when they do.
// By default playing shows the hint's own object and stopping hides it, which also ends every
// routine the hint runs on it.

#include "engine/core/Component.h"

namespace Norvex::UI {

class TutorialItem : public engine::Component {
public:
    /// Shows the hint (its own object active).
    virtual void Play();
    /// Hides the hint (its own object inactive).
    virtual void Stop();
};

}  // namespace Norvex::UI
