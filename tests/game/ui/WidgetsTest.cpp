// The ready-made widgets a scene may place: the loading caption, the progress bar, the stage
// tracker and the row of stars, and the stars a won level earns.

#include "UiTestSupport.h"
#include "engine/ui/SpriteMaker.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/StageProgress.h"
#include "game/ui/StarsUI.h"
#include "game/ui/TextFormat.h"
#include "game/ui/WinStars.h"

namespace uigametest {
namespace {

using Norvex::UI::FormatText;
using Norvex::UI::LoadingScreen;

// Placeholders may repeat and come in any order. What cannot be filled is copied unchanged: with
// one argument, {2} has no value, {x} is no number and the last brace is never closed.
TEST(TextFormat, FillsNumberedPlaceholdersAndLeavesUnknownOnesAsWritten) {
    EXPECT_EQ(FormatText("Level {0}", {"12"}), "Level 12");
    EXPECT_EQ(FormatText("{1} of {0} {0}", {"5", "3"}), "3 of 5 5");
    EXPECT_EQ(FormatText("{2} {x} {", {"a"}), "{2} {x} {");
    EXPECT_EQ(Norvex::UI::FormatNumber(50.0f), "50");
    EXPECT_EQ(Norvex::UI::FormatNumber(12.5f), "12.5");
}

TEST_F(UiGameTest, LoadingCaptionCountsItsDotsOnScaledTimeOnlyWhileActive) {
    engine::Text* label = Label("caption");
    auto* loading = label->GetGameObject().AddComponent<LoadingScreen>();
    loading->loadingLabel = label;
    loading->dotsSpeed = 2.0f;
    std::vector<std::string> shown;
    // The caption moves on dotsSpeed times a second, here every half second. Reading in mid-step,
    // at about 0.5, 1.5, 2.5, 3.5 and 4.5 steps, keeps a small timing error from changing the dots
    // seen.
    Frames(15);  // then every half second: in the middle of each dot step
    for (int i = 0; i < 5; ++i) {
        shown.push_back(label->GetText());
        Frames(30);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
    EXPECT_EQ(LoadingScreen::DotsAt(0.0, 1.0f), 0);
    // The step is rounded down and wraps after four: 3.99 still gives three dots, 4.0 starts again
    // with none.
    EXPECT_EQ(LoadingScreen::DotsAt(3.99, 1.0f), 3);
    EXPECT_EQ(LoadingScreen::DotsAt(4.0, 1.0f), 0);
    label->GetGameObject().SetActive(false);
    // The text is set by hand while the object is inactive; a caption that still updated would
    // overwrite it within these frames.
    label->SetText("kept");
    Frames(30);
    EXPECT_EQ(label->GetText(), "kept");
}

TEST_F(UiGameTest, ProgressBarFillsWithATweenAndSaysHowFarItIs) {
    engine::RectTransform* rect = Element("bar");
    auto* bar = rect->GetGameObject().AddComponent<Norvex::UI::ProgressBar>();
    bar->bar = Image("fill", rect);
    bar->bar->SetType(engine::ImageType::Filled);
    bar->bar->SetFillAmount(0.0f);
    bar->text = Label("label", rect);

    bar->SetProgress(0.5f);
    // The text changes in the call itself, while the fill needs frames to get there.
    EXPECT_EQ(bar->text->GetText(), "50 %");
    Frames(16);
    EXPECT_FLOAT_EQ(bar->bar->FillAmount(), 0.5f);

    bar->format = "{0}/{1}";
    // With two numbers, {0} is the value and {1} the total, and the fill heads for 3 / 4 = 0.75.
    bar->SetProgress(3, 4);
    EXPECT_EQ(bar->text->GetText(), "3/4");
    EXPECT_FLOAT_EQ(bar->bar->FillAmount(), 0.5f) << "the fill tweens, it does not jump";
    Frames(16);
    EXPECT_FLOAT_EQ(bar->bar->FillAmount(), 0.75f);

    // Back to a format with one placeholder, since the reset is expected to write a percentage.
    bar->format = "{0} %";
    bar->ResetProgress();
    EXPECT_EQ(bar->text->GetText(), "0 %");
}

TEST(WinStars, CountTheShareOfTheLevelsCarsWrecked) {
    struct Case {
        int wrecked, cars, stars;
    };
    // The share of wrecked cars times the stars in the row, rounded down: 3 of 4 gives 2.25, so 2
    // stars, and 1 of 4 gives 0.75, so none. Counts outside the range are held to it (6 of 4 gives
    // 3, -1 gives 0), and a level without cars gives the full row.
    for (const Case& c : {Case{0, 4, 0}, Case{1, 4, 0}, Case{2, 4, 1}, Case{3, 4, 2}, Case{4, 4, 3}, Case{1, 3, 1},
                          Case{2, 3, 2}, Case{3, 3, 3}, Case{1, 1, 3}, Case{0, 1, 0}, Case{0, 0, 3}, Case{6, 4, 3},
                          Case{-1, 4, 0}})
        EXPECT_EQ(Norvex::UI::StarsForWreckedCars(c.wrecked, c.cars, 3), c.stars) << c.wrecked << " of " << c.cars;
    EXPECT_EQ(Norvex::UI::StarsForWreckedCars(2, 4, 0), 0) << "a row without stars";
}

TEST_F(UiGameTest, StagesAndStarsShowTheirLooks) {
    // Circles of three sizes give three separate sprites. The comparisons below are by pointer, so
    // the looks must not share one.
    auto inactive = engine::SpriteMaker::Circle(4), current = engine::SpriteMaker::Circle(5), done = engine::SpriteMaker::Circle(6);
    auto* stages = Element("stages")->GetGameObject().AddComponent<Norvex::UI::StageProgress>();
    for (int i = 0; i < 3; ++i) stages->stages.push_back({Image("stage"), inactive, current, done});
    auto look = [&] {
        std::vector<std::shared_ptr<engine::Sprite>> out;
        for (auto& stage : stages->stages) out.push_back(stage.image->Sprite());
        return out;
    };
    stages->ResetStages();
    EXPECT_EQ(look(), (std::vector<std::shared_ptr<engine::Sprite>>{current, inactive, inactive}));
    // Stages are numbered from 1: ending stage 1 marks the first entry done and makes the second
    // current.
    stages->EndStage(1);
    EXPECT_EQ(look(), (std::vector<std::shared_ptr<engine::Sprite>>{done, current, inactive}));
    stages->EndStage(2);
    EXPECT_EQ(look(), (std::vector<std::shared_ptr<engine::Sprite>>{done, done, current}));

    auto* stars = Element("stars")->GetGameObject().AddComponent<Norvex::UI::StarsUI>();
    stars->starIcon = done;
    stars->starBackgroundIcon = inactive;
    for (int i = 0; i < 3; ++i) stars->stars.emplace_back(Image("star"));
    // A star counts as won when it shows starIcon, which is the done sprite here.
    auto won = [&] {
        int count = 0;
        for (auto& star : stars->stars) count += star->Sprite() == done;
        return count;
    };
    // Counts past the row are held to it: 5 fills the three stars, -1 none. The order matters too,
    // as -1 follows a full row and so shows that SetCount also takes stars away.
    for (auto [count, expected] : {std::pair{0, 0}, {2, 2}, {5, 3}, {-1, 0}}) {
        stars->SetCount(count);
        EXPECT_EQ(won(), expected) << "SetCount(" << count << ")";
    }
}

}  // namespace
}  // namespace uigametest
