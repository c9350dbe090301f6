/*
 * Converts one frame's input to a small JSON object and back, so that a sequence of frames can be
 * stored as differences. InputChanges writes what changed or happened, and ApplyInputChanges
 * checks such an object and puts it onto the frame before. Held keys, buttons and pointer are not
 * written, since they follow from the earlier frame and the presses and releases. A frame must go
 * through ClearFrameChanges before changes are applied to it.
 */
#include "engine/platform/InputChanges.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

std::string NameOf(Key key) { return std::string(KeyName(key)); }
std::string NameOf(PadButton button) { return std::string(PadButtonName(button)); }
// The unnamed pointer is never read; its type picks the overload, so that ReadNames can look up
// names for either enum.
Key FromName(std::string_view name, Key*) { return KeyFromName(name); }
PadButton FromName(std::string_view name, PadButton*) { return PadButtonFromName(name); }

// Keys and pad buttons by name, in their order.
template <class T, std::size_t N>
Json Names(const std::bitset<N>& set) {
    Json names = Json::array();
    // Starts at 1 so that slot 0 is never written; reading likewise refuses None.
    for (std::size_t i = 1; i < N; ++i)
        if (set.test(i)) names.push_back(NameOf(static_cast<T>(i)));
    return names;
}

// Adds the named items to `set` and returns a problem text, or nullopt when the whole list was
// good. An empty list is valid. On a bad name the set may already hold earlier ones, which does no
// harm because the caller then gives up.
template <class T, std::size_t N>
std::optional<std::string> ReadNames(const Json& value, const std::string& field, std::bitset<N>& set) {
    if (!value.is_array()) return field + " must be a list of names";
    for (const Json& name : value) {
        const T item = name.is_string() ? FromName(name.get<std::string>(), static_cast<T*>(nullptr)) : T::None;
        if (item == T::None) return field + " names one that does not exist";
        set.set(static_cast<std::size_t>(item));
    }
    return std::nullopt;
}

}  // namespace

// Resets what lasts a single frame. Held keys and buttons, positions, axes and focus are states
// that carry over, so they stay.
void ClearFrameChanges(InputFrame& f) {
    f.pointerDown = f.pointerUp = false;
    f.keysDown.reset();
    f.keysUp.reset();
    f.padDown.reset();
    f.padUp.reset();
    f.focusChanged = false;
    f.scroll = 0.0f;
    f.typed.clear();
}

// States are compared with `before`, while presses, releases, scroll and text are taken from
// `after` alone. A pointer that moves from (100, 200) to (100, 250) and goes down gives pointer
// [100, 250] and press true; a frame with no news gives an empty object.
nlohmann::ordered_json InputChanges(const InputFrame& before, const InputFrame& after) {
    nlohmann::ordered_json changes = nlohmann::ordered_json::object();
    if (after.pointerPosition != before.pointerPosition)
        changes["pointer"] = {after.pointerPosition.x, after.pointerPosition.y};
    if (after.pointerDown) changes["press"] = true;
    if (after.pointerUp) changes["release"] = true;
    if (after.keysDown.any()) changes["keysDown"] = Names<Key>(after.keysDown);
    if (after.keysUp.any()) changes["keysUp"] = Names<Key>(after.keysUp);
    if (after.padDown.any()) changes["padDown"] = Names<PadButton>(after.padDown);
    if (after.padUp.any()) changes["padUp"] = Names<PadButton>(after.padUp);
    // The padAxes object comes into being with the first changed axis, so it is absent when none
    // moved.
    for (std::size_t a = 0; a < PadAxisCount; ++a)
        if (after.padAxes[a] != before.padAxes[a]) changes["padAxes"][std::string(PadAxisName(static_cast<PadAxis>(a)))] = after.padAxes[a];
    if (after.focusChanged) changes["focus"] = after.focused;
    if (after.pointerFromKeys != before.pointerFromKeys) changes["fromKeys"] = after.pointerFromKeys;
    if (after.scroll != 0.0f) changes["scroll"] = after.scroll;
    if (!after.typed.empty()) changes["text"] = after.typed;
    return changes;
}

// Works on a copy and assigns it at the end, so `frame` is untouched when a problem is returned.
// Press, release, scroll, text and focus change keep the value already in `frame` when the object
// does not name them, which is why it must be cleared first.
std::optional<std::string> ApplyInputChanges(const Json& changes, InputFrame& frame) {
    if (!changes.is_object()) return std::string("the input must be an object");
    InputFrame next = frame;
    // Collected apart from the frame and applied after the loop, so the order of the fields does
    // not matter.
    std::bitset<KeyCount> down, up;
    std::bitset<PadButtonCount> padDown, padUp;
    for (const auto& [field, value] : changes.items()) {
        if (field == "pointer") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                return std::string("pointer must be [x, y]");
            next.pointerPosition = {value[0].get<float>(), value[1].get<float>()};
        } else if (field == "press" || field == "release") {
            if (value != true) return field + " must be true";
            (field == "press" ? next.pointerDown : next.pointerUp) = true;
        } else if (field == "keysDown" || field == "keysUp") {
            if (auto problem = ReadNames<Key>(value, field, field == "keysDown" ? down : up)) return problem;
        } else if (field == "padDown" || field == "padUp") {
            if (auto problem = ReadNames<PadButton>(value, field, field == "padDown" ? padDown : padUp)) return problem;
        } else if (field == "padAxes") {
            if (!value.is_object()) return std::string("padAxes must map axis names to numbers");
            for (const auto& [name, amount] : value.items()) {
                const PadAxis axis = PadAxisFromName(name);
                // PadAxis::Count is the answer for an unknown name and must not be used as an
                // index.
                if (axis == PadAxis::Count || !amount.is_number()) return "padAxes: '" + name + "' is not an axis and a number";
                next.padAxes[static_cast<std::size_t>(axis)] = amount.get<float>();
            }
        } else if (field == "focus" || field == "fromKeys") {
            if (!value.is_boolean()) return field + " must be true or false";
            if (field == "focus") {
                // The field's presence alone marks the change, even if the value equals the old
                // one, just as InputChanges writes it whenever focusChanged is set.
                next.focusChanged = true;
                next.focused = value.get<bool>();
            } else {
                next.pointerFromKeys = value.get<bool>();
            }
        } else if (field == "scroll") {
            if (!value.is_number()) return std::string("scroll must be a number");
            next.scroll = value.get<float>();
        } else if (field == "text") {
            if (!value.is_string()) return std::string("text must be a string");
            next.typed = value.get<std::string>();
        } else {
            return "unknown input '" + field + "'";
        }
    }
    if (next.pointerDown && next.pointerUp) return std::string("the pointer cannot go down and up in one frame");
    // With both in one frame the order would be lost, and the held state below would always come
    // out as released.
    if ((down & up).any() || (padDown & padUp).any()) return std::string("a key or button cannot go down and up in one frame");
    if (next.pointerDown) next.pointerHeld = true;
    if (next.pointerUp) next.pointerHeld = false;
    next.keysDown = down;
    next.keysUp = up;
    // Rebuilds the held sets: with A held before, B going down and A going up, the first step
    // gives A and B, the second leaves B.
    next.keysHeld |= down;
    next.keysHeld &= ~up;
    next.padDown = padDown;
    next.padUp = padUp;
    next.padHeld |= padDown;
    next.padHeld &= ~padUp;
    frame = std::move(next);
    return std::nullopt;
}

}  // namespace engine
