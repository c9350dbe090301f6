#pragma once
// A one-line text box for the tester's console: a press on it takes the keyboard, typed text
// is appended, Backspace takes the last character away, Enter or Escape lets the keyboard go.
// While it has the keyboard a caret blinks after the text; empty and idle, it shows a hint.

#include <cstddef>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

class TextInputField : public engine::Component, public engine::IPointerClickHandler {
public:
    /// The label that shows the text (or the hint).
    engine::Ref<engine::Text> textComponent;
    /// Shown while the field is empty and idle.
    std::string placeholder = "Level";
    /// Longest text the field takes, in bytes.
    std::size_t characterLimit = 9;
    /// Colour of the text.
    engine::Color textColor = engine::Colors::White;
    /// Colour of the hint.
    engine::Color placeholderColor{1.0f, 1.0f, 1.0f, 0.45f};

    /// What was typed.
    const std::string& Text() const { return text; }
    /// Replaces the text (cut to the limit).
    void SetText(std::string value);
    /// True while typing goes into this field.
    bool IsFocused() const { return focused; }
    /// Takes or lets go of the keyboard.
    void SetFocused(bool value);

    /// A press on the field takes the keyboard.
    void OnPointerClick(const engine::PointerEventData& event) override;
    /// Takes this frame's typing.
    void Update() override;
    /// A hidden field never keeps the keyboard.
    /// A focused field takes the typed keys while it runs (engine::Input::SetTyping).
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string text;
    bool focused = false;
    bool caretShown = false;
};
