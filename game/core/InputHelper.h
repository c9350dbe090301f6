#pragma once
// Whether the finger is on the screen UI rather than on the game: the input surface is
// always under it, so a second element under the finger means a button or a panel.

class InputHelper {
public:
    /// True when more than one UI element lies under the pointer.
    static bool IsPointerOverUIObject();
};
