/*
 * Fixes how a save becomes text and how stored text becomes a save again. Most tests give text to
 * ReadSaveDocument, write the resulting tree with WriteSaveDocument and compare strings, so one
 * comparison covers the values, the member names and their order. Reading ends in one of three
 * ways: a tree as stored, a tree with defaults in place of bad members and a problem text that
 * names them, or no tree at all and a problem that starts with "the document". Both functions work
 * on strings and a tree alone, so no runtime or scene is set up here.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../GameTestSupport.h"
#include "game/core/SaveDocument.h"
#include "game/core/SaturatedSum.h"

namespace {

using gametest::DefaultDocument;

// A default-constructed tree is the new player's. A changed default, a renamed member or a
// different order shows up here first.
TEST(SaveDocument, NewPlayerTreeWritesTheDefaultDocumentByteForByte) {
    SaveLoadData data;
    EXPECT_EQ(WriteSaveDocument(data), DefaultDocument);
}

struct MergeCase {
    const char* what;
    const char* stored;
    const char* expected;  // the document the merged tree writes back
};

class SaveDocumentMerge : public ::testing::TestWithParam<MergeCase> {};

// Reading starts from the defaults and lays the stored members over them, so the text written back
// is complete even when the stored one held a single cell.
TEST_P(SaveDocumentMerge, MembersOverwriteDefaultsAndTheRestStays) {
    std::string problem;
    auto data = ReadSaveDocument(GetParam().stored, problem);
    ASSERT_TRUE(data) << problem;
    EXPECT_EQ(WriteSaveDocument(*data), GetParam().expected);
}

// The cells are taken one by one and not checked against each other: in the third case Mass gets
// the cost 900 while its level stays at the default 0, and Size gets level 2 while its cost stays
// at 100. An unknown upgrade such as Speed does not add an entry to the map.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDocumentMerge,
    ::testing::Values(
        MergeCase{"no Settings member: sound and vibration stay on",
                  R"({"Game":{"Level":{"Value":7},"Coins":{"Value":30}}})",
                  R"({"Game":{"Level":{"Value":7},"Coins":{"Value":30},"Upgrades":{"Mass":{"Level":{"Value":0},"Cost":{"Value":100}},"Power":{"Level":{"Value":0},"Cost":{"Value":100}},"Size":{"Level":{"Value":0},"Cost":{"Value":100}}}},"Settings":{"SoundEnabled":{"Value":true},"VibrationEnabled":{"Value":true}}})"},
        MergeCase{"only Power stored: Mass and Size keep their defaults and their places",
                  R"({"Game":{"Upgrades":{"Power":{"Level":{"Value":3},"Cost":{"Value":400}}}}})",
                  R"({"Game":{"Level":{"Value":1},"Coins":{"Value":0},"Upgrades":{"Mass":{"Level":{"Value":0},"Cost":{"Value":100}},"Power":{"Level":{"Value":3},"Cost":{"Value":400}},"Size":{"Level":{"Value":0},"Cost":{"Value":100}}}},"Settings":{"SoundEnabled":{"Value":true},"VibrationEnabled":{"Value":true}}})"},
        MergeCase{"upgrades stored out of order: the map order stays Mass, Power, Size",
                  R"({"Game":{"Upgrades":{"Size":{"Level":{"Value":2}},"Mass":{"Cost":{"Value":900}}}}})",
                  R"({"Game":{"Level":{"Value":1},"Coins":{"Value":0},"Upgrades":{"Mass":{"Level":{"Value":0},"Cost":{"Value":900}},"Power":{"Level":{"Value":0},"Cost":{"Value":100}},"Size":{"Level":{"Value":2},"Cost":{"Value":100}}}},"Settings":{"SoundEnabled":{"Value":true},"VibrationEnabled":{"Value":true}}})"},
        MergeCase{"unknown members, an unknown upgrade and a cell without Value are ignored",
                  R"({"Extra":1,"Game":{"Bonus":{"Value":3},"Level":{},"Coins":{"Value":5,"Old":1},"Upgrades":{"Speed":{"Level":{"Value":9}}}},"Settings":{"Music":{"Value":false},"VibrationEnabled":{"Value":false}}})",
                  R"({"Game":{"Level":{"Value":1},"Coins":{"Value":5},"Upgrades":{"Mass":{"Level":{"Value":0},"Cost":{"Value":100}},"Power":{"Level":{"Value":0},"Cost":{"Value":100}},"Size":{"Level":{"Value":0},"Cost":{"Value":100}}}},"Settings":{"SoundEnabled":{"Value":true},"VibrationEnabled":{"Value":false}}})"}));

// problemPath is only the beginning of the problem text; what was expected there follows after it.
struct DamagedCase {
    const char* stored;
    const char* problemPath;
};

class SaveDocumentDamaged : public ::testing::TestWithParam<DamagedCase> {};

// A document that is no tree is refused; a bad member takes its default (each case holds one
// member, so what is read is the new player's tree) and names its path.
TEST_P(SaveDocumentDamaged, TakesTheDefaultOfTheBadMemberAndNamesItsPath) {
    std::string problem;
    const auto data = ReadSaveDocument(GetParam().stored, problem);
    // rfind with position 0 can match only at the very start, so this asks whether the problem
    // begins with the path.
    EXPECT_EQ(problem.rfind(GetParam().problemPath, 0), 0u) << problem;
    // This path marks the cases in which the whole text is refused: there is no tree to write
    // back, and the test ends here.
    if (std::string(GetParam().problemPath) == "the document") {
        EXPECT_EQ(data, nullptr);
        return;
    }
    ASSERT_NE(data, nullptr) << problem;
    EXPECT_EQ(WriteSaveDocument(*data), WriteSaveDocument(SaveLoadData{}));
}

// Mixes three bad members with good ones. Level 0 lies below 1 and becomes 1, the Size level 99
// lies above 20 and becomes 0, and VibrationEnabled is a number instead of an object and becomes
// true. The Size cost 300, next to the bad level, is kept, and the absent Power takes its defaults
// without being reported.
TEST(SaveDocument, BadValuesTakeTheirDefaultsAndEveryGoodValueIsKept) {
    std::string problem;
    const auto data = ReadSaveDocument(
        R"({"Game":{"Level":{"Value":0},"Coins":{"Value":500},"Upgrades":{"Mass":{"Level":{"Value":3},"Cost":{"Value":400}},)"
        R"("Size":{"Level":{"Value":99},"Cost":{"Value":300}}}},"Settings":{"SoundEnabled":{"Value":false},"VibrationEnabled":7}})",
        problem);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(WriteSaveDocument(*data),
              R"({"Game":{"Level":{"Value":1},"Coins":{"Value":500},"Upgrades":{"Mass":{"Level":{"Value":3},"Cost":{"Value":400}},)"
              R"("Power":{"Level":{"Value":0},"Cost":{"Value":100}},"Size":{"Level":{"Value":0},"Cost":{"Value":300}}}},)"
              R"("Settings":{"SoundEnabled":{"Value":false},"VibrationEnabled":{"Value":true}}})");
    // Problems are joined with "; " in the order of the document. A path stops at the member that
    // has the wrong kind: VibrationEnabled itself is the number here, so its path has no ".Value".
    EXPECT_EQ(problem,
              "Game.Level.Value: expected a whole number from 1 up; Game.Upgrades.Size.Level.Value: expected a whole "
              "number from 0 to 20; Settings.VibrationEnabled: expected an object");
}

// Values are not converted to fit: 1.5 coins are not rounded, 1 does not count as true, and
// 3000000000, above the int limit of 2147483647, is refused instead of wrapping to a negative
// level. Text cut off in the middle and a list at the top give no tree, while a null Game still
// gives one, filled with defaults.
INSTANTIATE_TEST_SUITE_P(Cases, SaveDocumentDamaged,
                         ::testing::Values(DamagedCase{R"({"Game":{"Level":)", "the document"},
                                           DamagedCase{R"([1,2])", "the document"},
                                           DamagedCase{R"({"Game":null})", "Game"},
                                           DamagedCase{R"({"Game":{"Coins":{"Value":"many"}}})", "Game.Coins.Value"},
                                           DamagedCase{R"({"Game":{"Coins":{"Value":1.5}}})", "Game.Coins.Value"},
                                           DamagedCase{R"({"Game":{"Level":{"Value":3000000000}}})",
                                                       "Game.Level.Value"},
                                           DamagedCase{R"({"Game":{"Upgrades":{"Mass":{"Cost":7}}}})",
                                                       "Game.Upgrades.Mass.Cost"},
                                           DamagedCase{R"({"Settings":{"SoundEnabled":{"Value":1}}})",
                                                       "Settings.SoundEnabled.Value"}));

// Values of the right kind that the game can never reach: each would load a scene that is
// not a level, show a negative balance or index past the upgrade tables.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, SaveDocumentDamaged,
    ::testing::Values(DamagedCase{R"({"Game":{"Level":{"Value":0}}})", "Game.Level.Value"},
                      DamagedCase{R"({"Game":{"Level":{"Value":-1}}})", "Game.Level.Value"},
                      DamagedCase{R"({"Game":{"Level":{"Value":-2147483648}}})", "Game.Level.Value"},
                      DamagedCase{R"({"Game":{"Level":{"Value":1e300}}})", "Game.Level.Value"},
                      DamagedCase{R"({"Game":{"Coins":{"Value":-1}}})", "Game.Coins.Value"},
                      DamagedCase{R"({"Game":{"Coins":{"Value":2147483648}}})", "Game.Coins.Value"},
                      DamagedCase{R"({"Game":{"Upgrades":{"Mass":{"Level":{"Value":21}}}}})", "Game.Upgrades.Mass.Level.Value"},
                      DamagedCase{R"({"Game":{"Upgrades":{"Size":{"Level":{"Value":-1}}}}})", "Game.Upgrades.Size.Level.Value"},
                      DamagedCase{R"({"Game":{"Upgrades":{"Power":{"Cost":{"Value":0}}}}})", "Game.Upgrades.Power.Cost.Value"},
                      DamagedCase{R"({"Game":{"Upgrades":{"Power":{"Cost":{"Value":150}}}}})", "Game.Upgrades.Power.Cost.Value"},
                      DamagedCase{R"({"Game":{"Upgrades":{"Power":{"Cost":{"Value":2200}}}}})", "Game.Upgrades.Power.Cost.Value"},
                      DamagedCase{R"({"Game":{"Upgrades":{"Mass":{"Cost":{"Value":-100}}}}})", "Game.Upgrades.Mass.Cost.Value"}));

// What no document the game writes looks like: too deep to copy or write back safely, a
// number no double holds, more bytes than a save can have.
INSTANTIATE_TEST_SUITE_P(
    Hostile, SaveDocumentDamaged,
    ::testing::Values(DamagedCase{"", "the document"},
                      DamagedCase{R"({"Game":{"Level":{"Value":1e400}}})", "the document"},
                      DamagedCase{"[", "the document"}));

// Each text must give no tree and a problem that is fit to print as one line, however long or odd
// the text is.
TEST(SaveDocument, HostileTextIsRefusedInOneShortLine) {
    // The brackets are balanced, so this is well-formed JSON and its depth of 50000 is what gets
    // it refused. The problem has to blame the document, not the Game member, which a shallow list
    // in the same place would do.
    const std::string deep = "{\"Game\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
    // 2u << 20 is 2097152, so the string alone takes two mebibytes. It sits in an unknown member,
    // which a text of ordinary size could hold without harm.
    const std::string huge = R"({"Extra":")" + std::string(2u << 20, 'x') + R"("})";
    // Control characters, a byte that is not valid UTF-8 and about a thousand line breaks: a
    // message that quoted the text as it stands would break over many lines.
    const std::string binary = std::string("{\"Game\":\x01\x02\xff\n\n") + std::string(1000, '\n');
    for (const std::string* text : {&deep, &huge, &binary}) {
        std::string problem;
        EXPECT_EQ(ReadSaveDocument(*text, problem), nullptr);
        EXPECT_EQ(problem.rfind("the document", 0), 0u) << problem.substr(0, 200);
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem.substr(0, 200);
        // The limit keeps a message from carrying a long piece of the text along.
        EXPECT_LT(problem.size(), 200u);
    }
}

TEST(SaveDocument, TheEdgesOfEveryRangeAreAccepted) {
    // Already in the order and spacing of the writer, so the result can be compared with the input
    // itself. Each cost here is 100 * (level + 1): level 20 goes with 2100, 19 with 2000 and 0
    // with 100. One step further, level 21 or cost 2200, is among the refused cases above.
    const std::string top =
        R"({"Game":{"Level":{"Value":2147483647},"Coins":{"Value":2147483647},"Upgrades":{"Mass":{"Level":{"Value":20},"Cost":{"Value":2100}},)"
        R"("Power":{"Level":{"Value":0},"Cost":{"Value":100}},"Size":{"Level":{"Value":19},"Cost":{"Value":2000}}}},)"
        R"("Settings":{"SoundEnabled":{"Value":false},"VibrationEnabled":{"Value":true}}})";
    std::string problem;
    auto data = ReadSaveDocument(top, problem);
    ASSERT_TRUE(data) << problem;
    EXPECT_EQ(WriteSaveDocument(*data), top);
}

// A save may hold the largest balance an int can: every payment on top of it stays there.
TEST(SaveDocument, CoinsAtTheTopOfTheRangeStayThereWhenMoreArePaid) {
    constexpr int Max = std::numeric_limits<int>::max();
    // Checked while compiling, where a signed overflow is an error: a sum that overflowed inside
    // would stop the build instead of giving a wrong number. Max - 5 plus 3 is Max - 2, so a sum
    // that still fits is left exact.
    static_assert(SaturatedSum(Max, 1) == Max && SaturatedSum(Max - 5, 3) == Max - 2 && SaturatedSum(0, 0) == 0);
    // The lower end holds in the same way: one less than the smallest int stays the smallest int.
    static_assert(SaturatedSum(std::numeric_limits<int>::min(), -1) == std::numeric_limits<int>::min());
    std::string problem;
    auto data = ReadSaveDocument(R"({"Game":{"Coins":{"Value":2147483647}}})", problem);
    ASSERT_TRUE(data) << problem;
    // The balance comes from a document that was read, so this also shows that reading keeps the
    // largest value. A plain int addition of 2100 would overflow here.
    EXPECT_EQ(SaturatedSum(data->Game.Coins.Value(), 2100), Max);
}

}  // namespace
