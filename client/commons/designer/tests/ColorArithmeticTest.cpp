// The colour arithmetic and the template dialogs' numbers by table: the designer's colour
// functions at their documented values, image sizes at 300 and 600 dpi and kept proportions, and
// spacing percents that survive a round trip.
#include "client/commons/designer/ColorArithmetic.h"
#include "client/commons/designer/TemplateDialogRules.h"

#include <gtest/gtest.h>

namespace ColorArithmeticTest {
namespace {

using namespace Clientcommons;

struct TColorCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* Name;
    // Computed while the table is built, so the test body only compares two finished values.
    Docoutput::TColor Result;
    Docoutput::TColor Expected;
};

class ColorFunctions : public testing::TestWithParam<TColorCase>
{
};

TEST_P(ColorFunctions, GiveTheDocumentedChannels)
{
    EXPECT_EQ(GetParam().Result, GetParam().Expected) << std::hex << GetParam().Result;
}

// Lightening moves a channel towards 255 by the percentage: 100 + 155 x 0.8 = 224. Darkening
// scales it down, and 255 x 0.5 = 127.5 is expected as 128. Gray takes the mean of the channels,
// where 61 / 3 = 20.33 is expected as 21. Dimming adds the percentage: 200 + 50% = 300 stops at
// 255, while 300% turns 10 into 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorFunctions,
    testing::Values(TColorCase{"LightenBlack80", LightenColor(0, 80), RgbColor(204, 204, 204)},
                    TColorCase{"LightenBlack150IsWhite", LightenColor(0, 150), RgbColor(255, 255, 255)},
                    TColorCase{"Lighten80", LightenColor(RgbColor(100, 150, 200), 80), RgbColor(224, 234, 244)},
                    TColorCase{"LightenSilver80", LightenColor(RgbColor(192, 192, 192), 80), RgbColor(243, 243, 243)},
                    TColorCase{"Darken50", DarkenColor(RgbColor(255, 128, 1), 50), RgbColor(128, 64, 1)},
                    TColorCase{"Darken150IsBlack", DarkenColor(RgbColor(255, 128, 1), 150), 0},
                    TColorCase{"Gray", GrayColor(RgbColor(10, 20, 31)), RgbColor(21, 21, 21)},
                    TColorCase{"GrayOfWhite", GrayColor(RgbColor(255, 255, 255)), RgbColor(255, 255, 255)},
                    TColorCase{"Dim50", DimColor(RgbColor(100, 200, 1), 50), RgbColor(150, 255, 2)},
                    TColorCase{"DimIsNotLimited", DimColor(RgbColor(10, 20, 30), 300), RgbColor(40, 80, 120)}),
    [](const testing::TestParamInfo<TColorCase>& testInfo) { return std::string(testInfo.param.Name); });

struct TImageCase
{
    int Pixels, Dpi, Millimetres;
};

class ImageSizes : public testing::TestWithParam<TImageCase>
{
};

TEST_P(ImageSizes, AreOneToOneAtTheResolution)
{
    EXPECT_EQ(ImageMillimetresAtDpi(GetParam().Pixels, GetParam().Dpi), GetParam().Millimetres);
}

// 1181 pixels at 300 dpi are 99.99 mm, so 100. The pair 5 and 6 lies on either side of the
// rounding step: 0.42 mm gives 0 and 0.51 mm gives 1. A dpi of 0 gives 0 instead of a division.
INSTANTIATE_TEST_SUITE_P(Cases, ImageSizes,
                         testing::Values(TImageCase{1181, 300, 100}, TImageCase{591, 300, 50},
                                         TImageCase{1181, 600, 50}, TImageCase{591, 600, 25},
                                         TImageCase{5, 300, 0}, TImageCase{6, 300, 1}, TImageCase{100, 0, 0}));

// Shares its name with the parameterized suite without a clash, as that one is registered as
// Cases/ImageSizes.
TEST(ImageSizes, KeepTheProportionsWithinTheFields)
{
    EXPECT_EQ(ProportionalSide(100, 1181, 591), 50);
    EXPECT_EQ(ProportionalSide(50, 591, 1181), 100);
    // 900 x 200 / 100 = 1800 is cut to the upper limit of 1000.
    EXPECT_EQ(ProportionalSide(900, 100, 200), 1000);
    // 0.001 mm rounds to 0 and is raised to the lower limit of 1.
    EXPECT_EQ(ProportionalSide(1, 1000, 1), 1);
    EXPECT_EQ(ProportionalSide(40, 0, 0), 40);
}

TEST(SpacingPercent, SurvivesEveryRoundTrip)
{
    for (int percent = 0; percent <= 500; ++percent) {
        double stored = SpacingFraction(percent);
        // Saving repeatedly shows that an error does not build up from one save to the next.
        for (int save = 0; save < 3; ++save)
            stored = SpacingFraction(SpacingPercent(stored));
        EXPECT_EQ(SpacingPercent(stored), percent);
    }
    // Not the floor or the ceiling of the binary product: 0.29 x 100 floors to 28, 0.07 x 100 ceils to 8.
    EXPECT_EQ(SpacingPercent(0.29), 29);
    EXPECT_EQ(SpacingPercent(0.07), 7);
    EXPECT_EQ(SpacingPercent(2.0), 200);
}

} // namespace
} // namespace ColorArithmeticTest
