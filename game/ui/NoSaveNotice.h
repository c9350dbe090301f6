#pragma once
// The line that tells the player this copy of the game saves nothing, because another copy
// holds the data folder: shown for the whole run.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class NoSaveNotice : public engine::Component {
public:
    /// The notice line.
    engine::Ref<engine::GameObject> content;

    /// Shows the line when progress cannot be saved, hides it otherwise.
    void Start() override;
};
