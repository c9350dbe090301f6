/*
 * Checks that input frames survive being written as differences from the frame before and read
 * back. InputChanges turns two neighbouring frames into JSON, and ApplyInputChanges lays that JSON
 * over a running frame that ClearFrameChanges has prepared. ExpectSame judges both tests: a
 * rebuilt frame must equal its source, and a refused change must leave its frame as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/InputChanges.h"

namespace {

using engine::InputFrame;
using engine::Key;
using Json = nlohmann::ordered_json;

InputFrame Frame(glm::vec2 at, bool down, bool held, bool up) {
    InputFrame f;
    f.pointerPosition = at;
    f.pointerDown = down;
    f.pointerHeld = held;
    f.pointerUp = up;
    return f;
}

void ClearPerFrame(InputFrame& f) { engine::ClearFrameChanges(f); }

// Uses EXPECT throughout, so one run reports every field that differs. A field added to InputFrame
// needs a line here, or losing it in the round trip goes unnoticed.
void ExpectSame(const InputFrame& a, const InputFrame& b) {
    EXPECT_EQ(a.pointerPosition, b.pointerPosition);
    EXPECT_EQ(a.pointerDown, b.pointerDown);
    EXPECT_EQ(a.pointerHeld, b.pointerHeld);
    EXPECT_EQ(a.pointerUp, b.pointerUp);
    EXPECT_EQ(a.keysHeld, b.keysHeld);
    EXPECT_EQ(a.keysDown, b.keysDown);
    EXPECT_EQ(a.keysUp, b.keysUp);
    EXPECT_EQ(a.scroll, b.scroll);
    EXPECT_EQ(a.typed, b.typed);
    EXPECT_EQ(a.padHeld, b.padHeld);
    EXPECT_EQ(a.padDown, b.padDown);
    EXPECT_EQ(a.padUp, b.padUp);
    EXPECT_EQ(a.padAxes, b.padAxes);
    EXPECT_EQ(a.focused, b.focused);
    EXPECT_EQ(a.focusChanged, b.focusChanged);
    EXPECT_EQ(a.pointerFromKeys, b.pointerFromKeys);
}

// Frames written as changes and read back from an empty start are the frames again, bit for
// bit, through the text a replay file holds.
TEST(InputChanges, FramesRebuildExactlyFromTheirChanges) {
    std::vector<InputFrame> frames;
    frames.push_back(InputFrame{});
    frames.push_back(Frame({360.0f, 520.0f}, true, true, false));
    frames.push_back(Frame({360.1f, 519.3333f}, false, true, false));  // floats that print long
    frames.push_back(Frame({360.1f, 519.3333f}, false, true, false));  // nothing changed
    InputFrame keys = Frame({540.0f, 460.0f}, false, false, true);
    keys.keysDown.set(static_cast<std::size_t>(Key::F1));
    keys.keysDown.set(static_cast<std::size_t>(Key::LeftShift));
    keys.keysHeld = keys.keysDown;
    keys.scroll = -1.5f;
    // The text is "a" and an accented e in UTF-8, two characters in three bytes, so characters
    // outside ASCII must survive the dump and the parse too.
    keys.typed = "a\xc3\xa9";
    frames.push_back(keys);
    InputFrame release = keys;
    ClearPerFrame(release);
    release.keysUp.set(static_cast<std::size_t>(Key::F1));
    release.keysHeld.reset(static_cast<std::size_t>(Key::F1));
    frames.push_back(release);
    InputFrame pad = release;
    ClearPerFrame(pad);
    pad.padDown.set(static_cast<std::size_t>(engine::PadButton::South));
    pad.padHeld = pad.padDown;
    pad.padAxes[static_cast<std::size_t>(engine::PadAxis::LeftX)] = -0.8f;
    pad.pointerDown = pad.pointerHeld = pad.pointerFromKeys = true;  // the pad's finger went down
    pad.focused = false;
    pad.focusChanged = true;
    frames.push_back(pad);
    InputFrame padUp = pad;
    ClearPerFrame(padUp);
    padUp.padUp.set(static_cast<std::size_t>(engine::PadButton::South));
    padUp.padHeld.reset();
    padUp.padAxes[static_cast<std::size_t>(engine::PadAxis::LeftX)] = 0.0f;
    padUp.pointerUp = true;
    padUp.pointerHeld = padUp.pointerFromKeys = false;
    frames.push_back(padUp);

    InputFrame rebuilt;
    // Starts at 1 because each step needs a frame before it; frames[0] is a default frame, the
    // same state rebuilt starts in.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        // The changes are taken between the source frames but applied to rebuilt, so a mistake in
        // one step carries on into the later ones.
        const Json written = Json::parse(engine::InputChanges(frames[i - 1], frames[i]).dump());
        // Frames 2 and 3 are built from the same values, so their difference must be an empty JSON
        // value.
        if (i == 3) {
            EXPECT_TRUE(written.empty());
        }
        ClearPerFrame(rebuilt);
        ASSERT_EQ(engine::ApplyInputChanges(written, rebuilt), std::nullopt);
        ExpectSame(rebuilt, frames[i]);
    }
}

TEST(InputChanges, MalformedChangesAreRefusedAndChangeNothing) {
    const char* cases[] = {
        R"({"pointer":[1]})",
        R"({"press":false})",
        R"({"keysDown":["NoSuchKey"]})",
        R"({"press":true,"release":true})",
        R"({"keysDown":["A"],"keysUp":["A"]})",
        R"({"pad":{"a":true}})",
        R"({"padDown":["NoSuchButton"]})",
        R"({"padAxes":{"Sideways":0.5}})",
        R"({"focus":1})",
        R"([1,2])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The frame starts held and away from the origin so that a half-applied change shows. With
        // press and release both true, setting pointerDown before refusing would make ExpectSame
        // fail.
        InputFrame frame = Frame({5.0f, 6.0f}, false, true, false);
        EXPECT_NE(engine::ApplyInputChanges(Json::parse(text), frame), std::nullopt);
        ExpectSame(frame, Frame({5.0f, 6.0f}, false, true, false));
    }
}

}  // namespace
