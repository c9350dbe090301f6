#pragma once
// Builds the developer panel: the small "QA" button and the console panel it opens, hidden
// until a tester unlocks it from the settings panel.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/qa/QAConsole.h"

namespace Norvex::UI {

/// What BuildQAConsole made.
struct QAConsoleParts {
    /// The console, on an object that stays on.
    QAConsole* console = nullptr;
    /// The developer panel under it, switched off.
    engine::GameObject* developerPanel = nullptr;
};

/// The console and its developer panel under `parent`, wired to their own buttons.
QAConsoleParts BuildQAConsole(engine::Transform* parent);

/// Name of the developer panel's root object.
inline constexpr const char* DeveloperPanelName = "DeveloperPanel";

}  // namespace Norvex::UI
