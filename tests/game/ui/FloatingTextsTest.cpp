// The praise word and the pop-up message: both play on real time, so slow motion does not
// stretch them; a new pop-up replaces the running one where it stands.

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/FloatingAnimationUI.h"
#include "game/ui/PerfectTextController.h"
#include "game/ui/PopUpTextController.h"

namespace uigametest {
namespace {

using engine::Haptics;
using engine::HapticPulse;

// A praise controller on a screen-sized holder, with its word and effect wired by hand and chance
// taken out of the settings, so the tests can expect exact words, scales and angles.
class PraiseWord : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        engine::RectTransform* holder = Element("praise", {720.0f, 1280.0f});
        praise = holder->GetGameObject().AddComponent<PerfectTextController>();
        praise->perfectText = Label("word", holder);
        // The word starts hidden, so a visible word in a test can only come from a Show call.
        praise->perfectText->GetGameObject().SetActive(false);
        praise->perfectTextContent = {"PERFECT!"};
        praise->normalTextContent = {"GOOD"};
        praise->jumpScale = 1.5f;
        // Both values of each pair are equal, which leaves one tilt angle per side whichever value
        // is used.
        praise->leftZRotate = {10.0f, 10.0f};
        praise->rightZRotate = {-10.0f, -10.0f};
        auto* effectObject = engine::GameObject::Create("effect");
        effect = effectObject->AddComponent<engine::ParticleSystem>();
        // Without this the effect could already be playing by itself, and the IsPlaying checks
        // would say nothing about the controller.
        effect->SetPlayOnAwake(false);
        praise->perfectEffect = effect;
        Frames(1);
    }
    engine::Text& Word() const { return *praise->perfectText; }

    PerfectTextController* praise = nullptr;
    engine::ParticleSystem* effect = nullptr;
};

TEST_F(PraiseWord, PopsTiltsStaysAndFadesAtFullSpeedInSlowMotion) {
    // At a tenth of the speed, an animation on scaled time would have covered a tenth of its way
    // at each check below, so the frame counts only fit real time.
    engine::Time::SetTimeScale(0.1f);
    Frames(1);
    praise->ShowPerfect();
    EXPECT_TRUE(Word().GetGameObject().ActiveSelf());
    EXPECT_EQ(Word().GetText(), "PERFECT!") << "a list of one always gives that word";
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Light), 1);
    Frames(6);
    // The wide tolerance (1.4 to 1.6) allows for a frame that lands a little before or after the
    // peak.
    EXPECT_NEAR(Word().GetTransform().LocalScale().x, 1.5f, 0.1f) << "at the top of the pop after one step";
    Frames(30);
    EXPECT_NEAR(Word().GetTransform().LocalScale().x, 1.0f, 1e-4f);
    const float tilt = Word().GetTransform().LocalEulerAngles().z;
    // An angle a hair below zero may be read as just under 360: -0.005 comes back as 359.995. Both
    // ends of the circle therefore count as straight.
    EXPECT_TRUE(tilt < 0.01f || tilt > 359.99f) << "straight again after three tilt steps, got " << tilt;
    EXPECT_FLOAT_EQ(Word().Color().a, 1.0f) << "stays a second before fading";
    Frames(60);
    EXPECT_FALSE(Word().GetGameObject().ActiveSelf()) << "gone about 1.4 real seconds after it came";
}

TEST_F(PraiseWord, ASwitchedOffControllerShowsNoWordButStillPlaysTheEffectAndThePulse) {
    praise->GetGameObject().SetActive(false);
    praise->ShowPerfect();
    praise->ShowNormal();
    // ActiveSelf reads the word's own flag, not its switched-off parent's, so this proves that
    // neither call turned the word on.
    EXPECT_FALSE(Word().GetGameObject().ActiveSelf());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Light), 2);
}

TEST_F(UiGameTest, PopUpDriftsAndFadesOnRealTimeAndANewMessageReplacesTheRunningOne) {
    engine::RectTransform* holder = Element("popup", {720.0f, 1280.0f});
    // The label has to exist before the controller is added, because the controller looks for it
    // among its children and the test checks the result before a frame has run.
    engine::Text* label = Label("message", holder);
    auto* popUp = holder->GetGameObject().AddComponent<PopUpTextController>();
    popUp->moveOffset = {0.0f, 120.0f, 0.0f};
    EXPECT_EQ(popUp->popUpText.Get(), label) << "found in its children";
    Frames(1);
    EXPECT_FLOAT_EQ(label->Color().a, 0.0f);
    engine::Time::SetTimeScale(0.1f);
    Frames(1);

    popUp->Show("Not enough coins", {200.0f, 300.0f, 0.0f});
    // No frame runs between Show and these checks: text, place and full opacity are all set by the
    // call itself.
    EXPECT_EQ(label->GetText(), "Not enough coins");
    EXPECT_EQ(label->GetTransform().Position(), glm::vec3(200.0f, 300.0f, 0.0f));
    EXPECT_FLOAT_EQ(label->Color().a, 1.0f);
    Frames(16);
    // The end of the drift is the asked-for height plus moveOffset: 300 + 120 = 420.
    EXPECT_NEAR(label->GetTransform().Position().y, 420.0f, 1e-3f) << "drifted in 0.25 real seconds";
    EXPECT_FLOAT_EQ(label->Color().a, 1.0f) << "the fade waits half a second";
    Frames(16);
    EXPECT_LT(label->Color().a, 1.0f);

    // The first message is half faded here. If its animations went on beside the new ones, they
    // would pull the label away from the new place or keep fading it.
    popUp->Show("Maxed out", {500.0f, 500.0f, 0.0f});
    EXPECT_EQ(label->GetTransform().Position(), glm::vec3(500.0f, 500.0f, 0.0f));
    EXPECT_FLOAT_EQ(label->Color().a, 1.0f);
    Frames(61);
    // The drift counts from the new place, 500 + 120 = 620, and nothing of the first message's
    // path is left in it.
    EXPECT_NEAR(label->GetTransform().Position().y, 620.0f, 1e-3f);
    EXPECT_FLOAT_EQ(label->Color().a, 0.0f);
}

TEST_F(UiGameTest, APopUpAskedForNearAnEdgeIsMovedInUntilItReadsWhole) {
    engine::RectTransform* holder = Element("popup", {720.0f, 1280.0f});
    engine::Text* label = Label("message", holder);
    label->SetFontSize(44.0f);
    auto* popUp = holder->GetGameObject().AddComponent<PopUpTextController>();
    Frames(1);
    // The first two places lie 40 units from the left and right edges, and 360 is the middle of
    // the 720 wide screen, where no shift is needed.
    for (float x : {40.0f, 680.0f, 360.0f}) {
        SCOPED_TRACE(x);
        popUp->Show("Not Enough Money", {x, 300.0f, 0.0f});
        // The width is measured after Show, since it depends on the text just set. It is the width
        // of the text itself, not of the 400 unit box around it.
        const float half = 0.5f * label->PreferredSize().x;
        const float centre = label->GetTransform().Position().x;
        EXPECT_GE(centre - half, 0.0f) << "not cut at the left edge of the screen";
        EXPECT_LE(centre + half, 720.0f) << "not cut at the right edge";
        if (x == 360.0f) {
            EXPECT_FLOAT_EQ(centre, x) << "a message with room stays where it was asked for";
        }
    }
}

TEST_F(UiGameTest, FloatingElementFloatsOnceAndEasesBackToWhereItStood) {
    engine::RectTransform* rect = Element("badge");
    // The element is placed before the component is added, so 40 is the resting height that each
    // later return is measured against.
    rect->SetAnchoredPosition({0.0f, 40.0f});
    auto* floating = rect->GetGameObject().AddComponent<FloatingAnimationUI>();
    floating->Stop();
    Frames(16);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, 40.0f)) << "Stop without a float still eases to the origin";
    floating->Play();
    Frames(30);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0.0f, 1e-3f) << "half a float reaches the anchor";
    // This call comes halfway through the float. A restart would begin a new way down from here,
    // and the element would not be back at 40 after the next 30 frames.
    floating->Play();
    Frames(30);
    EXPECT_NEAR(rect->AnchoredPosition().y, 40.0f, 1e-3f) << "a second Play does not restart the loop";
    // Ten frames take the element off its resting place again, so that Stop has a way to ease
    // back.
    Frames(10);
    floating->Stop();
    Frames(16);
    EXPECT_NEAR(rect->AnchoredPosition().y, 40.0f, 1e-3f);
    // The ease back must also have ended, not merely have reached 40, or a live tween would go on
    // writing the position.
    EXPECT_FALSE(floating->tween.IsActive());
}

}  // namespace
}  // namespace uigametest
