/*
 * Turns script text into timed input events and hands them to an InputPump. Load reads a whole
 * file into memory and passes it to Parse, which splits each line into a frame, an action and
 * arguments; the short forms tap, key and pad become a press and a release one frame later.
 * Parsing stops at the first bad line with the error set and the events emptied, so ScheduleOn on
 * a failed script schedules nothing.
 */
#include "engine/platform/InputScript.h"

#include <fstream>
#include <sstream>

#include "engine/platform/InputPump.h"

namespace engine {

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    // Captures the line counter by reference, so the message names the line being read when it is
    // called.
    auto fail = [&](const std::string& what) {
        script.error = "line " + std::to_string(number) + ": " + what;
        script.events.clear();
        return script;
    };
    while (std::getline(lines, line)) {
        ++number;
        // A stream per line keeps an absent argument from being taken from the line below.
        std::istringstream in(line);
        std::string first;
        if (!(in >> first) || first[0] == '#') continue;
        std::uint64_t frame = 0;
        try {
            std::size_t used = 0;
            // stoull throws on non-digits and on overflow, but accepts a valid start and a minus
            // sign. The check below refuses "30x", where 2 of 3 characters are used, and "-5",
            // which would wrap to a huge frame.
            frame = std::stoull(first, &used);
            if (used != first.size() || first[0] == '-') throw std::invalid_argument(first);
        } catch (const std::exception&) {
            return fail("expected a frame number, not '" + first + "'");
        }
        std::string action;
        if (!(in >> action)) return fail("expected an action after the frame number");
        auto point = [&](glm::vec2& p) { return static_cast<bool>(in >> p.x >> p.y); };
        glm::vec2 at(0.0f);
        if (action == "tap" || action == "down" || action == "move" || action == "up") {
            if (!point(at)) return fail("'" + action + "' expects x and y");
            if (action == "tap") {
                script.events.emplace_back(frame, InputEvent::PointerDownAt(at));
                script.events.emplace_back(frame + 1, InputEvent::PointerUpAt(at));
            } else {
                script.events.emplace_back(frame, action == "down" ? InputEvent::PointerDownAt(at)
                                                  : action == "up" ? InputEvent::PointerUpAt(at)
                                                                   : InputEvent::PointerMoveTo(at));
            }
        } else if (action == "key" || action == "keydown" || action == "keyup") {
            std::string name;
            if (!(in >> name)) return fail("'" + action + "' expects a key name");
            const Key key = KeyFromName(name);
            if (key == Key::None) return fail("unknown key '" + name + "'");
            // The two conditions overlap for "key", which adds both events; "keydown" passes this
            // one and "keyup" the next.
            if (action != "keyup") script.events.emplace_back(frame, InputEvent::KeyPress(key));
            if (action != "keydown") script.events.emplace_back(action == "key" ? frame + 1 : frame, InputEvent::KeyRelease(key));
        } else if (action == "pad" || action == "paddown" || action == "padup") {
            std::string name;
            if (!(in >> name)) return fail("'" + action + "' expects a pad button name");
            const PadButton button = PadButtonFromName(name);
            if (button == PadButton::None) return fail("unknown pad button '" + name + "'");
            if (action != "padup") script.events.emplace_back(frame, InputEvent::PadPress(button));
            if (action != "paddown") script.events.emplace_back(action == "pad" ? frame + 1 : frame, InputEvent::PadRelease(button));
        } else if (action == "padaxis") {
            std::string name;
            float value = 0.0f;
            if (!(in >> name >> value)) return fail("'padaxis' expects an axis name and a value");
            const PadAxis axis = PadAxisFromName(name);
            if (axis == PadAxis::Count) return fail("unknown pad axis '" + name + "'");
            // The pump would clamp the value silently; here it is an error. Written as a negated
            // range, it also refuses a NaN.
            if (!(value >= -1.0f && value <= 1.0f)) return fail("'padaxis' expects a value from -1 to 1");
            script.events.emplace_back(frame, InputEvent::PadAxisTo(axis, value));
        } else if (action == "focus") {
            std::string state;
            if (!(in >> state) || (state != "on" && state != "off")) return fail("'focus' expects on or off");
            script.events.emplace_back(frame, InputEvent::FocusChange(state == "on"));
        } else if (action == "text") {
            std::string rest;
            // Takes the rest of the line, inner spaces included, after skipping the blanks before
            // it. With nothing left, an event with empty text is added.
            std::getline(in >> std::ws, rest);
            script.events.emplace_back(frame, InputEvent::Typed(rest));
        } else {
            return fail("unknown action '" + action + "' (tap, down, move, up, key, keydown, keyup, pad, paddown, padup, padaxis, focus, text)");
        }
        // A word left over is a mistake (a third coordinate, two actions on one line), not a note.
        if (std::string extra; action != "text" && in >> extra)
            return fail("unexpected '" + extra + "' after '" + action + "'");
    }
    return script;
}

// A file that opens but is empty gives a script with no events and no error.
InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        InputScript script;
        script.error = "cannot read '" + file.string() + "'";
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// Events are copied, so one script can be scheduled on several pumps. Frames are absolute, not
// counted from this call.
void InputScript::ScheduleOn(InputPump& pump) const {
    for (const auto& [frame, event] : events) pump.Schedule(frame, event);
}

}  // namespace engine
