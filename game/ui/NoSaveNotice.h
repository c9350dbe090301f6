#pragma once
// The line that tells the player this copy of the game saves nothing, and why: another copy
// holds the data folder, or the folder cannot be written. Shown for the whole run.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class NoSaveNotice : public engine::Component {
public:
    /// The notice line.
    engine::Ref<engine::GameObject> content;
    /// Its text.
    engine::Ref<engine::Text> text;

    /// What it says when another copy holds the data folder.
    static constexpr const char* AnotherCopy = "Another copy of Road Wreck is open:\nprogress made here is not saved";
    /// What it says when the data folder cannot be written.
    static constexpr const char* NoFolder = "The data folder cannot be written:\nprogress made here is not saved";

    /// Shows the line when progress cannot be saved, hides it otherwise.
    void Start() override;
};
