/*
 * Checks which elements a raycast returns for a point and in what order. The tests place
 * overlapping images and labels around the centre of the canvas and compare the names that NamesAt
 * collects. They cover nesting, hidden or switched-off elements, canvas groups that let the
 * pointer through, and the order among several canvases.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using engine::EventSystem;
using engine::GameObject;

namespace {

using RaycastTest = uitest::UiTest;

// Keeps the order of the hits, so comparing the result checks the order, topmost first, as well as
// the members.
std::vector<std::string> NamesAt(glm::vec2 point) {
    std::vector<std::string> names;
    for (const engine::UiRaycastHit& hit : EventSystem::Current().RaycastAll(point)) names.push_back(hit.gameObject->Name());
    return names;
}

TEST_F(RaycastTest, ReturnsEverythingUnderThePointTopmostFirst) {
    engine::UiImage* back = AddImage("back", {0, 0}, {400, 400});
    AddImage("child", {0, 0}, {100, 100}, &back->GetTransform());
    AddImage("front", {50, 0}, {100, 100});
    AddImage("elsewhere", {300, 0}, {50, 50});

    // From the centre, back spans -200 to 200, child -50 to 50 and front 0 to 100. So x = 40 lies
    // in all three, -40 misses front and -180 is left to back alone.
    EXPECT_EQ(NamesAt(uitest::FromCentre(40, 0)), (std::vector<std::string>{"front", "child", "back"}));
    EXPECT_EQ(NamesAt(uitest::FromCentre(-40, 0)), (std::vector<std::string>{"child", "back"}));
    EXPECT_EQ(NamesAt(uitest::FromCentre(-180, 0)), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(NamesAt(uitest::FromCentre(0, 300)).empty());
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUI(uitest::FromCentre(0, 300)));
}

TEST_F(RaycastTest, SkipsWhatIsInactiveDisabledOrNotATarget) {
    AddImage("back", {0, 0}, {400, 400});
    AddImage("inactive", {0, 0}, {100, 100})->GetGameObject().SetActive(false);
    AddImage("disabled", {0, 0}, {100, 100})->SetEnabled(false);
    AddImage("decoration", {0, 0}, {100, 100})->SetRaycastTarget(false);
    engine::UiImage* hiddenParent = AddImage("hiddenParent", {300, 300}, {10, 10});
    // The offset cancels the parent's, which puts this image at the tested point. It is active
    // itself and drops out because its parent is not.
    AddImage("underHidden", {-300, -300}, {100, 100}, &hiddenParent->GetTransform());
    hiddenParent->GetGameObject().SetActive(false);

    EXPECT_EQ(NamesAt(uitest::FromCentre(0, 0)), (std::vector<std::string>{"back"}));
}

TEST_F(RaycastTest, CanvasGroupsThatDoNotBlockLetThePointThrough) {
    AddImage("below", {0, 0}, {400, 400});
    engine::UiImage* panel = AddImage("panel", {0, 0}, {200, 200});
    AddImage("button", {0, 0}, {50, 50}, &panel->GetTransform());
    auto* group = panel->GetGameObject().AddComponent<engine::CanvasGroup>();

    EXPECT_EQ(NamesAt(uitest::FromCentre(0, 0)), (std::vector<std::string>{"button", "panel", "below"}));
    // The group sits on the panel but also covers the button inside it, so both vanish from the
    // result.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(NamesAt(uitest::FromCentre(0, 0)), (std::vector<std::string>{"below"}));
    // A disabled group has no say, even though its blocking flag is still off, so all three images
    // are hit again.
    group->SetEnabled(false);
    EXPECT_EQ(NamesAt(uitest::FromCentre(0, 0)).size(), 3u);
}

TEST_F(RaycastTest, LaterCanvasesAndHigherSortOrdersAreOnTop) {
    AddImage("first", {0, 0}, {100, 100});
    engine::Canvas* overlay = engine::Canvas::Create("overlay");
    AddImage("second", {0, 0}, {100, 100}, &overlay->GetTransform());
    EXPECT_EQ(NamesAt(uitest::FromCentre(0, 0)), (std::vector<std::string>{"second", "first"}));
    // Until now the later canvas won. A sort order of -1 puts it beneath the first, whatever the
    // order of creation.
    overlay->SetSortOrder(-1);
    EXPECT_EQ(NamesAt(uitest::FromCentre(0, 0)), (std::vector<std::string>{"first", "second"}));
}

TEST_F(RaycastTest, TextLabelsAreHitOverTheirWholeRectangle) {
    engine::RectTransform* rt = engine::RectTransform::Create("label", Root());
    rt->SetSizeDelta({300, 60});
    rt->GetGameObject().AddComponent<engine::Text>()->SetText("");
    // The label reaches 150 sideways and 30 up from its centre, so this point is just inside a
    // corner. The rectangle decides the hit, not the glyphs.
    EXPECT_EQ(NamesAt(uitest::FromCentre(140, 25)), (std::vector<std::string>{"label"}));
}

}  // namespace
