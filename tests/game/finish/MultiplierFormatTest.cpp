// Multipliers read with one digit after a point, on every device.

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

#include "game/gameplay/finish/MultiplierFormat.h"

namespace {

// Checks the text made from bonus multipliers: FormatOneDecimal is run over a table of values and
// expected strings, and FormatMultiplier is run under a global locale that writes a decimal comma.
struct Case {
    float value;
    const char* text;
};

TEST(MultiplierFormat, OneDigitAfterThePointRoundedAsWritten) {
    float summed = 1.0f;
    for (int i = 0; i < 5; ++i) summed += 0.2f;  // 2.0000002, as the segments sum it
    // Halves round away from zero, so 1.25 gives 1.3 and -1.25 gives -1.3. The float 1.15f lies
    // slightly below 1.15 yet must read 1.2, and -0.04 must lose its minus sign.
    for (const Case& c : {Case{1.0f, "1.0"}, Case{1.2f, "1.2"}, Case{summed, "2.0"}, Case{0.0f, "0.0"}, Case{1.25f, "1.3"},
                          Case{1.15f, "1.2"}, Case{9.96f, "10.0"}, Case{0.04f, "0.0"}, Case{0.05f, "0.1"},
                          Case{12.34f, "12.3"}, Case{-1.25f, "-1.3"}, Case{-0.04f, "0.0"}})
        EXPECT_EQ(FormatOneDecimal(c.value), c.text) << c.value;
}

TEST(MultiplierFormat, FormatsKeepTheirTextAndShowAPointUnderACommaLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // A stream copies the global locale when constructed, so the probe has to be created after the
    // switch.
    std::ostringstream probe;
    probe << 1.5;
    EXPECT_EQ(probe.str(), "1,5") << "the comma locale is in force";
    EXPECT_EQ(FormatMultiplier("X{0:0.0}", 1.2f), "X1.2");
    EXPECT_EQ(FormatMultiplier("x{0:0.0}", 1.5f), "x1.5");
    EXPECT_EQ(FormatMultiplier("x{0:0.0}", 0.0f), "x0.0");
    EXPECT_EQ(FormatMultiplier("{0:0.0} or {0}", 2.5f), "2.5 or 2.5");
    std::locale::global(previous);
}

}  // namespace
