// What the window hands the game, through a headless shell's real SDL window: a click lands in
// play-area pixels whatever bars stand beside the play area, y counted up from the bottom; the
// full-screen keys stay with the window; losing the focus lets go of held keys.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "support/HeadlessShell.h"

namespace {

using engine::Input;
using engine::Key;

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&e);
}

void PushKey(Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&e);
}

void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&e);
}

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell = std::make_unique<engine::AppShell>(imagetest::LetterboxedOptions());
        if (!shell->Open(rt)) GTEST_SKIP() << shell->Error();
    }
    void TearDown() override {
        shell.reset();
    }
    engine::Runtime rt;
    std::unique_ptr<engine::AppShell> shell;
};

TEST_F(WindowInputTest, AClickLandsInPlayAreaPixelsCountedFromTheBottom) {
    ASSERT_TRUE(engine::Screen::Letterboxed());
    const int left = engine::Screen::OffsetX();
    PushMouse(SDL_MOUSEBUTTONDOWN, left + 100, 60);
    shell->RunFrame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 300));
    PushMouse(SDL_MOUSEBUTTONUP, left - 20, 60);  // let go over a bar: left of the play area
    shell->RunFrame();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(-20, 300));
}

TEST_F(WindowInputTest, FullScreenKeysStayWithTheWindowAndALostFocusLetsGoOfKeys) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    shell->RunFrame();
    EXPECT_FALSE(Input::KeyHeld(Key::F11));
    EXPECT_FALSE(Input::KeyHeld(Key::Enter));
    EXPECT_TRUE(Input::KeyDown(Key::Space));

    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    shell->RunFrame();
    EXPECT_TRUE(Input::KeyUp(Key::Space));
    EXPECT_FALSE(Input::HasFocus());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    shell->RunFrame();
    EXPECT_TRUE(Input::HasFocus());
}

}  // namespace
