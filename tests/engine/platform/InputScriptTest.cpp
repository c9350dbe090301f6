/*
 * Feeds short scripts to InputScript::Parse and checks what comes back. A line gives a frame
 * number, an action and its arguments, and the result holds pairs of frame and event along with an
 * optional error. Two tests follow good lines into events; the last checks that a bad line yields
 * a message and no events.
 */
#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"

namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

TEST(InputScriptTest, LinesBecomeEventsByFrame) {
    const auto script = engine::InputScript::Parse(
        "# a comment\n"
        "\n"
        "30 tap 360 140\n"
        "  40 move 1.5 2\n"
        "50 key Backquote\n"
        "60 keyup space\n"
        "70 text hello there\n");
    // The message after << is evaluated only when the assertion fails, so the error is
    // dereferenced only when there is one.
    ASSERT_FALSE(script.error) << *script.error;
    // Five action lines give seven events, because tap and key each make a press and a release one
    // frame later: "30 tap" goes down at 30 and up at 31. The comment and the blank line give
    // none. The count is asserted since the loop below indexes by it.
    ASSERT_EQ(script.events.size(), 7u);
    const std::pair<std::uint64_t, Kind> expected[] = {{30, Kind::PointerDown}, {31, Kind::PointerUp}, {40, Kind::PointerMove},
                                                       {50, Kind::KeyDown},     {51, Kind::KeyUp},     {60, Kind::KeyUp},
                                                       {70, Kind::Text}};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(script.events[i].first, expected[i].first) << i;
        EXPECT_EQ(script.events[i].second.kind, expected[i].second) << i;
    }
    EXPECT_EQ(script.events[0].second.position, glm::vec2(360, 140));
    EXPECT_EQ(script.events[2].second.position, glm::vec2(1.5f, 2.0f));
    EXPECT_EQ(script.events[3].second.key, engine::Key::Backquote);
    // The script spells this key "space" in lower case and it still finds Key::Space.
    EXPECT_EQ(script.events[5].second.key, engine::Key::Space);
    EXPECT_EQ(script.events[6].second.text, "hello there");
}

TEST(InputScriptTest, PadAndFocusLinesBecomeEvents) {
    const auto script = engine::InputScript::Parse(
        "10 pad start\n"
        "20 paddown South\n"
        "25 padaxis LeftX -0.5\n"
        "30 padup South\n"
        "40 focus off\n"
        "41 focus on\n");
    ASSERT_FALSE(script.error) << *script.error;
    // Six lines give seven events: "pad" presses at 10 and releases at 11, while "paddown" and
    // "padup" make one event each.
    ASSERT_EQ(script.events.size(), 7u);
    const std::pair<std::uint64_t, Kind> expected[] = {{10, Kind::PadDown}, {11, Kind::PadUp}, {20, Kind::PadDown}, {25, Kind::PadMove},
                                                       {30, Kind::PadUp},   {40, Kind::Focus}, {41, Kind::Focus}};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(script.events[i].first, expected[i].first) << i;
        EXPECT_EQ(script.events[i].second.kind, expected[i].second) << i;
    }
    EXPECT_EQ(script.events[0].second.button, engine::PadButton::Start);
    EXPECT_EQ(script.events[2].second.button, engine::PadButton::South);
    EXPECT_EQ(script.events[3].second.axis, engine::PadAxis::LeftX);
    EXPECT_FLOAT_EQ(script.events[3].second.value, -0.5f);
    // A focus event carries its state in value: 0 for off, 1 for on.
    EXPECT_EQ(script.events[5].second.value, 0.0f);
    EXPECT_EQ(script.events[6].second.value, 1.0f);
}

TEST(InputScriptTest, ABadLineNamesItsNumberAndWhatIsWrong) {
    // In the two-line cases the first line is good, so they check both the line count and that
    // events already read are not handed back.
    const std::pair<const char*, const char*> cases[] = {
        {"10 tap 1 2\nx tap 1 2\n", "line 2: expected a frame number"},
        {"-4 tap 1 2\n", "line 1: expected a frame number"},
        {"5 tap 1\n", "line 1: 'tap' expects x and y"},
        {"5 key Hyper\n", "line 1: unknown key 'Hyper'"},
        {"5 jump\n", "line 1: unknown action 'jump'"},
        {"5\n", "line 1: expected an action"},
        {"5 tap 1 2 3\n", "line 1: unexpected '3' after 'tap'"},
        {"1 up 4 4\n5 key F1 tap\n", "line 2: unexpected 'tap' after 'key'"},
        {"5 pad Turbo\n", "line 1: unknown pad button 'Turbo'"},
        {"5 padaxis LeftX 3\n", "line 1: 'padaxis' expects a value from -1 to 1"},
        {"5 padaxis Wheel 0.5\n", "line 1: unknown pad axis 'Wheel'"},
        {"5 focus maybe\n", "line 1: 'focus' expects on or off"},
    };
    for (const auto& [text, message] : cases) {
        const auto script = engine::InputScript::Parse(text);
        ASSERT_TRUE(script.error) << text;
        // rfind from position 0 can match only at the start, so this asks whether the error begins
        // with the expected text; more may follow it.
        EXPECT_EQ(script.error->rfind(message, 0), 0u) << *script.error;
        EXPECT_TRUE(script.events.empty());
    }
}

}  // namespace
