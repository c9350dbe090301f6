// The upgrade effects: on a level's first frame the saved levels set the wheel's mass, the
// slingshot's power ceiling (and the power bar's marker) and the wheel's size (and the start
// view makes room), without animation; a purchase applies its one effect at once.

#include <gtest/gtest.h>

#include "../launch/LaunchTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/economy/UpgradeController.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"

namespace {

// Runs an upgrade controller against a headless launch level and checks its effect on wheel mass,
// slingshot power and wheel size. Each test calls BuildWithLevels, which writes the saved levels,
// builds the level and runs one frame, so the controller has applied them before the first check.
// Later purchases are simulated in two steps: SetLevel stores the new level, then Upgrade applies
// it, since writing the level alone is not the purchase. Expected values come from the same tuning
// object the controller was built with.
class UpgradeControllerTest : public launchtest::LaunchTest {
protected:
    // The level is built with the saved levels given; the controller comes last, as in a level scene.
    void BuildWithLevels(int mass, int power, int size) {
        // The screens come first because they create the save system and the power bar; the levels
        // must be stored before the frame that applies them.
        BuildScreens();
        SetLevel(UpgradeType::Mass, mass);
        SetLevel(UpgradeType::Power, power);
        SetLevel(UpgradeType::Size, size);
        BuildLevel();
        // Taken before any frame runs, because the first frame already scales the wheel and every
        // expected size is measured from the unscaled one.
        initialScale = wheel.wheel->GetTransform().LocalScale();
        upgrades = BuildUpgradeController(*engine::GameObject::Create("UpgradeController", &level->GetTransform()),
                                          *wheel.wheel, *sling.slingshot, tuning);
        Run(1);
    }
    static void SetLevel(UpgradeType type, int value) { SLS::Data()->Game.Upgrades[type].Level.SetValue(value); }
    float Mass() const { return wheel.wheel->Body()->Mass(); }
    glm::vec3 Scale() const { return wheel.wheel->GetTransform().LocalScale(); }
    // Growth is linear in the level and leaves x alone: level 4 adds four times
    // wheelScaleMultiplier to y and z.
    glm::vec3 SizeScale(int sizeLevel) const {
        const float growth = tuning.wheelScaleMultiplier * static_cast<float>(sizeLevel);
        return initialScale + glm::vec3(0.0f, growth, growth);
    }
    float MarkerHeight() const { return bar->maxPowerTipRectTransfrom->AnchoredPosition().y; }

    UpgradeTuning tuning;
    // Hides the fixture base's member of the same name, which points to the upgrade menu; in these
    // tests the name means the controller.
    UpgradeController* upgrades = nullptr;
    glm::vec3 initialScale{0.0f};
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(UpgradeControllerTest, TheFirstFrameAppliesTheSavedLevelsWithoutAnimation) {
    BuildWithLevels(10, 5, 4);
    EXPECT_EQ(upgrades->InitialWheelSize(), initialScale);
    EXPECT_FLOAT_EQ(Mass(), (tuning.wheelMassMinMax.x + tuning.wheelMassMinMax.y) / 2.0f) << "level 10 is the midpoint";
    EXPECT_FLOAT_EQ(upgrades->GetMassUpgradePercent(), 0.5f);
    Slingshot& slingshot = *sling.slingshot;
    EXPECT_FLOAT_EQ(slingshot.CurrentMaxForcePower(), slingshot.startForcePower + 5.0f * tuning.slignshotPower);
    // The marker stands at the ceiling's share of the bar: a ceiling at half of MaxForcePower
    // would put it at half of maxBarWidth.
    EXPECT_NEAR(MarkerHeight(), bar->maxBarWidth * slingshot.CurrentMaxForcePower() / slingshot.MaxForcePower(), 1e-3f);
    EXPECT_GT(MarkerHeight(), 0.0f);
    ExpectNear(Scale(), SizeScale(4));
    EXPECT_EQ(Scale().x, initialScale.x) << "the axle keeps its width";
    EXPECT_NEAR(glm::length(rig->MetaOffset()), 1.0f, 1e-4f) << "size 4 sits the start view one unit back";
    for (engine::Ref<engine::ParticleSystem>& effect : upgrades->levelUpEffects) {
        ASSERT_NE(effect.Get(), nullptr);
        EXPECT_LT(glm::distance(effect->GetTransform().Position(), wheel.wheel->GetTransform().Position()), 1e-4f);
        EXPECT_FALSE(effect->IsPlaying());
    }
    // Ten more frames would expose a size animation still running after the first frame.
    Run(10);
    ExpectNear(Scale(), SizeScale(4));
}

TEST_F(UpgradeControllerTest, MassAndPowerFollowTheirLevelsUpToTheCeilings) {
    BuildWithLevels(0, 0, 0);
    Slingshot& slingshot = *sling.slingshot;
    EXPECT_FLOAT_EQ(Mass(), tuning.wheelMassMinMax.x);
    EXPECT_FLOAT_EQ(slingshot.CurrentMaxForcePower(), slingshot.startForcePower);
    struct Case {
        int level;
        float share;
    };
    // The share is the level over 20, so level 1 adds a twentieth of the mass range and level 20
    // reaches its upper end.
    for (const Case& c : {Case{1, 0.05f}, Case{10, 0.5f}, Case{20, 1.0f}}) {
        SetLevel(UpgradeType::Mass, c.level);
        upgrades->Upgrade(UpgradeType::Mass);
        EXPECT_FLOAT_EQ(Mass(), tuning.wheelMassMinMax.x + (tuning.wheelMassMinMax.y - tuning.wheelMassMinMax.x) * c.share);
    }
    SetLevel(UpgradeType::Power, 20);
    upgrades->Upgrade(UpgradeType::Power);
    EXPECT_FLOAT_EQ(slingshot.CurrentMaxForcePower(),
                    std::min(slingshot.startForcePower + 20.0f * tuning.slignshotPower, slingshot.MaxForcePower()));
    // Set on the controller, not on the tuning. The level is still 20, so the uncapped sum would
    // be the start power plus 2000.
    upgrades->slignshotPower = 100.0f;  // a sum past the absolute ceiling is capped there
    upgrades->Upgrade(UpgradeType::Power);
    EXPECT_FLOAT_EQ(slingshot.CurrentMaxForcePower(), slingshot.MaxForcePower());
}

TEST_F(UpgradeControllerTest, ASizePurchaseGrowsTheWheelAndMassAndPowerPopIt) {
    BuildWithLevels(0, 0, 2);
    ExpectNear(Scale(), SizeScale(2));
    const glm::vec3 offsetBefore = rig->MetaOffset();

    SetLevel(UpgradeType::Size, 3);
    upgrades->Upgrade(UpgradeType::Size);
    // The effects are indexed by the upgrade type's numeric value, so the enum order and the array
    // order must agree.
    EXPECT_TRUE(upgrades->levelUpEffects[static_cast<int>(UpgradeType::Size)]->IsPlaying());
    EXPECT_GT(glm::length(rig->MetaOffset()), glm::length(offsetBefore)) << "the camera makes room";
    ExpectNear(Scale(), SizeScale(2));  // it grows from where it was: no pop
    // At 1/64 s a frame, 40 frames last 0.625 s, enough for the spring to settle within the looser
    // tolerance.
    Run(40);  // 0.5 s of springing
    ExpectNear(Scale(), SizeScale(3), 1e-4f);

    SetLevel(UpgradeType::Mass, 1);
    upgrades->Upgrade(UpgradeType::Mass);
    ExpectNear(Scale(), SizeScale(2));  // the pop jumps one size step down at once
    Run(40);
    ExpectNear(Scale(), SizeScale(3), 1e-4f);
    EXPECT_FLOAT_EQ(Mass(), tuning.wheelMassMinMax.x + (tuning.wheelMassMinMax.y - tuning.wheelMassMinMax.x) / 20.0f);

    // A power purchase leaves the size level at 3, so the wheel drops to size 2 and springs back
    // just as it did for mass.
    SetLevel(UpgradeType::Power, 1);
    upgrades->Upgrade(UpgradeType::Power);
    ExpectNear(Scale(), SizeScale(2));
    EXPECT_TRUE(upgrades->levelUpEffects[static_cast<int>(UpgradeType::Power)]->IsPlaying());
    Run(40);
    ExpectNear(Scale(), SizeScale(3), 1e-4f);
}

}  // namespace
