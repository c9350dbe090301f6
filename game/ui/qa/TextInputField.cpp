/*
 * Keeps a byte-limited UTF-8 string and echoes it, with a blinking caret, into a label. Focus
 * lives in a flag that is passed on to engine::Input::SetTyping, so the two must change together.
 * Update gathers a frame's typing in a copy and hands it to SetText, which applies the limit and
 * redraws through Refresh.
 */
#include "game/ui/qa/TextInputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace {

// Drops a trailing partial UTF-8 sequence left by cutting at a byte limit.
void TrimBrokenTail(std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
    if (i == 0) return;
    const auto lead = static_cast<unsigned char>(s[i - 1]);
    // The lead byte tells how long the sequence should be. With a limit of 9, "12345678é" (10
    // bytes) is cut after 0xC3, which needs 2 bytes and has 1, so the text shrinks to 8.
    const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (s.size() - (i - 1) < need) s.resize(i - 1);
}

void EraseLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void TextInputField::SetText(std::string value) {
    if (value.size() > characterLimit) {
        value.resize(characterLimit);
        TrimBrokenTail(value);
    }
    text = std::move(value);
    Refresh();
}

void TextInputField::SetFocused(bool value) {
    focused = value;
    // Only a running field takes the keys: one focused while hidden takes them once shown.
    engine::Input::SetTyping(this, value && IsActiveAndEnabled());
    Refresh();
}

void TextInputField::OnEnable() { engine::Input::SetTyping(this, focused); }

void TextInputField::OnPointerClick(const engine::PointerEventData&) { SetFocused(true); }

void TextInputField::Update() {
    if (!focused) return;
    // Returns before the typed text is read, so characters arriving in the same frame are dropped.
    if (engine::Input::KeyDown(engine::Key::Enter) || engine::Input::KeyDown(engine::Key::Escape)) {
        SetFocused(false);
        return;
    }
    std::string next = text;
    if (engine::Input::KeyDown(engine::Key::Backspace)) EraseLastCharacter(next);
    // Control bytes and DEL are skipped; the unsigned cast lets bytes from 0x80 up through, which
    // keeps multi-byte characters whole.
    for (char c : engine::Input::TypedText())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) next.push_back(c);
    if (next != text) SetText(std::move(next));
    // The caret blinks on real time, so slow motion does not freeze it.
    const bool caret = std::fmod(engine::Time::UnscaledTime(), 1.0) < 0.5;
    if (caret != caretShown) Refresh();
}

void TextInputField::OnDisable() {
    // Clearing the flag means OnEnable will not claim the keyboard again when the field is next
    // shown.
    focused = false;
    engine::Input::SetTyping(this, false);
}

void TextInputField::Refresh() {
    engine::Text* label = textComponent.Get();
    // Recorded before the label check, so Update compares against the current blink phase even
    // with no label.
    caretShown = focused && std::fmod(engine::Time::UnscaledTime(), 1.0) < 0.5;
    if (!label) return;
    if (text.empty() && !focused) {
        label->SetText(placeholder);
        label->SetColor(placeholderColor);
        return;
    }
    label->SetText(caretShown ? text + "|" : text);
    label->SetColor(textColor);
}
