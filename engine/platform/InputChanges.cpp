#include "engine/platform/InputChanges.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

nlohmann::ordered_json KeyNames(const std::bitset<KeyCount>& keys) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (std::size_t k = 1; k < KeyCount; ++k)
        if (keys.test(k)) names.push_back(std::string(KeyName(static_cast<Key>(k))));
    return names;
}

std::optional<std::string> ReadKeys(const Json& value, const char* field, std::bitset<KeyCount>& keys) {
    if (!value.is_array()) return std::string(field) + " must be a list of key names";
    for (const Json& name : value) {
        const Key key = name.is_string() ? KeyFromName(name.get<std::string>()) : Key::None;
        if (key == Key::None) return std::string(field) + " names a key that does not exist";
        keys.set(static_cast<std::size_t>(key));
    }
    return std::nullopt;
}

}  // namespace

nlohmann::ordered_json InputChanges(const InputFrame& before, const InputFrame& after) {
    nlohmann::ordered_json changes = nlohmann::ordered_json::object();
    if (after.pointerPosition != before.pointerPosition)
        changes["pointer"] = {after.pointerPosition.x, after.pointerPosition.y};
    if (after.pointerDown) changes["press"] = true;
    if (after.pointerUp) changes["release"] = true;
    if (after.keysDown.any()) changes["keysDown"] = KeyNames(after.keysDown);
    if (after.keysUp.any()) changes["keysUp"] = KeyNames(after.keysUp);
    if (after.scroll != 0.0f) changes["scroll"] = after.scroll;
    if (!after.typed.empty()) changes["text"] = after.typed;
    return changes;
}

std::optional<std::string> ApplyInputChanges(const Json& changes, InputFrame& frame) {
    if (!changes.is_object()) return std::string("the input must be an object");
    InputFrame next = frame;
    std::bitset<KeyCount> down, up;
    for (const auto& [field, value] : changes.items()) {
        if (field == "pointer") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                return std::string("pointer must be [x, y]");
            next.pointerPosition = {value[0].get<float>(), value[1].get<float>()};
        } else if (field == "press" || field == "release") {
            if (value != true) return field + " must be true";
            (field == "press" ? next.pointerDown : next.pointerUp) = true;
        } else if (field == "keysDown" || field == "keysUp") {
            if (auto problem = ReadKeys(value, field.c_str(), field == "keysDown" ? down : up)) return problem;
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
    if ((down & up).any()) return std::string("a key cannot go down and up in one frame");
    if (next.pointerDown) next.pointerHeld = true;
    if (next.pointerUp) next.pointerHeld = false;
    next.keysDown = down;
    next.keysUp = up;
    next.keysHeld |= down;
    next.keysHeld &= ~up;
    frame = std::move(next);
    return std::nullopt;
}

}  // namespace engine
