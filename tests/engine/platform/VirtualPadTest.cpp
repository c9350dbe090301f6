// A pad plugged in and out while a headless shell runs: its buttons and sticks reach Input
// through SDL's controller layer, and pulling it out lets go of whatever it held.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/GameControllers.h"
#include "engine/platform/Input.h"
#include "engine/platform/VirtualPad.h"

namespace {

using engine::Input;
using engine::PadAxis;
using engine::PadButton;

TEST(VirtualPadTest, APadPluggedInWhileRunningPlaysAndUnpluggingLetsGo) {
    engine::Runtime rt;
    engine::ShellOptions options;
    options.headless = true;
    options.render = false;
    engine::AppShell shell(options);
    ASSERT_TRUE(shell.Open(rt)) << shell.Error();
    shell.RunFrame();
    ASSERT_EQ(engine::controllers::OpenCount(), 0);

    auto pad = std::make_unique<engine::VirtualPad>();
    ASSERT_TRUE(pad->Attached());
    shell.RunFrame();
    EXPECT_EQ(engine::controllers::OpenCount(), 1);

    pad->Set(PadButton::South, true);
    pad->Move(PadAxis::LeftX, -1.0f);
    pad->Move(PadAxis::LeftY, 0.5f);
    shell.RunFrame();
    EXPECT_TRUE(Input::PadDown(PadButton::South));
    EXPECT_NEAR(Input::PadAxisValue(PadAxis::LeftX), -1.0f, 1e-3f);
    EXPECT_NEAR(Input::PadAxisValue(PadAxis::LeftY), 0.5f, 1e-3f);  // up is positive, as on the screen
    shell.RunFrame();
    EXPECT_TRUE(Input::PadHeld(PadButton::South));
    EXPECT_FALSE(Input::PadDown(PadButton::South));

    pad->Set(PadButton::Start, true);
    shell.RunFrame();
    EXPECT_TRUE(Input::PadDown(PadButton::Start));

    pad->Detach();
    shell.RunFrame();
    EXPECT_EQ(engine::controllers::OpenCount(), 0);
    EXPECT_FALSE(Input::PadHeld(PadButton::South));
    EXPECT_FALSE(Input::PadHeld(PadButton::Start));
    EXPECT_EQ(Input::PadAxisValue(PadAxis::LeftX), 0.0f);

    // Plugged in again: it plays again.
    pad = std::make_unique<engine::VirtualPad>();
    shell.RunFrame();
    pad->Set(PadButton::Back, true);
    shell.RunFrame();
    EXPECT_TRUE(Input::PadDown(PadButton::Back));
    pad.reset();
    shell.Close();
}

}  // namespace
