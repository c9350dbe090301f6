/*
 * Play saves the label's text in typing, clears the label and lets a routine append one character
 * at a time; Stop ends the routine and writes the saved text back. The next Play reads its text
 * from the label, so it depends on that restore.
 */
#include "game/ui/tutorial/Tutorial_TypeText.h"

#include <algorithm>
#include <vector>

#include "game/core/CoroutineTemplate.h"

namespace Norvex::UI {

namespace {

// The text cut into whole characters, so a letter of several bytes is never shown in halves.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length in UTF-8: 0xC3 gives 2, while a stray continuation byte
        // such as 0x80 counts as 1.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        length = std::min(length, text.size() - i);
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

void Tutorial_TypeText::Play() {
    TutorialItem::Play();
    StopAllRoutines();
    engine::Text* label = text.Get();
    if (!label) return;
    typing = label->GetText();
    const std::vector<std::string> characters = Characters(typing);
    label->SetText("");
    if (characters.empty()) return;
    // With FullTime, 1.2 seconds over 12 characters gives 0.1 each.
    const float perChar = timeType == TimeType::FullTime ? time / static_cast<float>(characters.size()) : time;
    engine::Ref<engine::Text> target = text;
    StartRoutine(CoroutineTemplate::RepeatCoroutine(static_cast<int>(characters.size()), perChar, [target, characters](int i) {
        if (engine::Text* t = target.Get()) t->SetText(t->GetText() + characters[i]);
    }));
}

void Tutorial_TypeText::Stop() {
    StopAllRoutines();
    // Nothing is saved when no play came before, as when a level load stops every hint; the label
    // then keeps its text.
    if (engine::Text* label = text.Get(); label && !typing.empty()) label->SetText(typing);
    typing.clear();
    TutorialItem::Stop();
}

}  // namespace Norvex::UI
