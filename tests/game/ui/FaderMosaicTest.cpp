// The parts the cover animations make on creation, for the screen size of that moment.

#include "UiTestSupport.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/FaderRandomSquareAnimation.h"
#include "game/ui/FaderWaveAnimation.h"
#include "game/ui/FaderWaveSquareAnimation.h"

namespace uigametest {
namespace {

// One screen with the wanted square side and the share handled per frame, followed by the counts
// expected from them.
struct MosaicCase {
    float width, height, side, share;
    int columns, rows, perFrame;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MosaicCase; without it a failing case is printed as raw bytes.
void PrintTo(const MosaicCase& c, std::ostream* os) { *os << c.width << " x " << c.height << " by " << c.side; }

class MosaicLayout : public ::testing::TestWithParam<MosaicCase> {};

TEST_P(MosaicLayout, RoundsColumnsRowsAndSquaresPerFrameHalfToEven) {
    const MosaicCase& c = GetParam();
    // LayoutFor is called without an object, so these cases need no scene, canvas or real screen
    // size.
    const auto layout = FaderSquareAnimation::LayoutFor(c.width, c.height, c.side, c.share);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_EQ(layout.partsPerIteration, c.perFrame);
}

// The first two screens differ in size but not in proportion, so both give 9 by 16, and half of 16
// rows is 8. In the third, 250 / 100 = 2.5 goes down to 2 while 350 / 100 = 3.5 goes up to 4;
// rounding halves up would give 3 columns.
INSTANTIATE_TEST_SUITE_P(Screens, MosaicLayout,
                         ::testing::Values(MosaicCase{1080, 1920, 120, 0.5f, 9, 16, 8},
                                           MosaicCase{720, 1280, 80, 0.5f, 9, 16, 8},
                                           MosaicCase{250, 350, 100, 0.5f, 2, 4, 2},   // 2.5 and 3.5 to even
                                           MosaicCase{720, 1280, 80, 0.0f, 9, 16, 1}));  // never below one

class FaderParts : public UiGameTest {
protected:
    // The colour is what later tells which template a copied part came from.
    engine::UiImage* Template(engine::Color color) {
        engine::GameObject* prefab = engine::GameObject::CreatePrefab("part");
        prefab->AddComponent<engine::RectTransform>();
        auto* image = prefab->AddComponent<engine::UiImage>();
        image->SetColor(color);
        return image;
    }
};

TEST_F(FaderParts, SquaresAlternateLikeACheckerboardAndTheRippleStartsNearestThePoint) {
    engine::Screen::SetSize(400, 300);
    engine::GameObject* holder = engine::GameObject::Create("holder");
    // The parts are made on creation, so the holder stays off while the fields are filled in;
    // switching it on at the end builds them at once.
    holder->SetActive(false);
    auto* mosaic = holder->AddComponent<FaderWaveSquareAnimation>();
    engine::RectTransform* rows = Element("rows");
    rows->FillParent();
    auto* column = rows->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetControlChildWidth(true);
    column->SetControlChildHeight(true);
    mosaic->partParrent = &rows->GetGameObject();
    engine::GameObject* row = engine::GameObject::CreatePrefab("row");
    row->AddComponent<engine::RectTransform>();
    auto* line = row->AddComponent<engine::HorizontalLayoutGroup>();
    line->SetControlChildWidth(true);
    line->SetControlChildHeight(true);
    mosaic->verticalPartTemplate = line;
    const engine::Color a = engine::Colors::Red, b = engine::Colors::Blue;
    mosaic->horizontalPartTemplates = {Template(a), Template(b)};
    // Acts as the side of a square here: 400 / 100 gives 4 columns and 300 / 100 gives 3 rows.
    mosaic->partCountCoef = 100.0f;
    holder->SetActive(true);

    ASSERT_EQ(mosaic->parts.size(), 12u) << "4 columns x 3 rows";
    // Parts are stored row by row, so row 2, column 3 is index 11, the last. This holds only until
    // OrderFrom rearranges the same list.
    auto colourAt = [&](int r, int c) { return mosaic->parts[static_cast<std::size_t>(r * 4 + c)]->Color(); };
    EXPECT_EQ(colourAt(0, 0), b) << "even rows start with the second template";
    EXPECT_EQ(colourAt(0, 1), a);
    EXPECT_EQ(colourAt(1, 0), a);
    EXPECT_EQ(colourAt(2, 3), a);
    // The layout groups have to place the squares before OrderFrom, which ranks them by where they
    // stand.
    canvas->UpdateLayout();
    mosaic->OrderFrom({0.0f, 300.0f});
    const glm::vec3 first = mosaic->parts.front()->GetTransform().Position();
    const glm::vec3 last = mosaic->parts.back()->GetTransform().Position();
    // Squares are 100 wide and y grows upward, so these four limits pin the first one to the left
    // column and top row and the last one to the right column and bottom row.
    EXPECT_LT(first.x, 100.0f) << "the square at the top-left corner comes first";
    EXPECT_GT(first.y, 200.0f);
    EXPECT_GT(last.x, 300.0f);
    EXPECT_LT(last.y, 100.0f);
}

TEST_F(FaderParts, AFractionOfAWaveCountsAsOneMoreAndOriginsAlternateWithTheTemplates) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->SetActive(false);
    auto* waves = holder->AddComponent<FaderWaveAnimation>();
    waves->waveParrent = Element("waves", {720.0f, 1280.0f})->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    waves->waveTemplates = {Template(engine::Colors::Red), Template(engine::Colors::Blue)};
    // 5.5 becomes 6 parts, where cutting off the fraction would give 5.
    waves->waveCount = 5.5f;
    holder->SetActive(true);
    ASSERT_EQ(waves->parts.size(), 6u);
    for (std::size_t i = 0; i < waves->parts.size(); ++i) {
        EXPECT_EQ(waves->parts[i]->Type(), engine::ImageType::Filled);
        EXPECT_EQ(waves->parts[i]->FillOrigin(), static_cast<int>(i % 2 == 0 ? engine::OriginHorizontal::Right : engine::OriginHorizontal::Left));
    }
    // Awake is run a second time on a filled component: the six old parts must leave the list even
    // though no new ones replace them.
    waves->waveCount = 0.0f;
    waves->Awake();
    EXPECT_TRUE(waves->parts.empty());
}

}  // namespace
}  // namespace uigametest
