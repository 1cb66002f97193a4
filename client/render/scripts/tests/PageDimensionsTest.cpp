#include "client/render/scripts/PageDimensions.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Docoutput;

namespace {

struct TSheetCase
{
    double Width;
    double Height;
    bool A5;
    bool A4;
};

class PaperChecks : public testing::TestWithParam<TSheetCase>
{
};

} // namespace

TEST_P(PaperChecks, TellWhetherTheSheetHoldsThePaper)
{
    const TSheetCase& c = GetParam();
    const TFixedSheetSizeSource source({c.Width, c.Height});
    EXPECT_EQ(IsPaperA5(source), c.A5) << c.Width << " x " << c.Height;
    EXPECT_EQ(IsPaperA4(source), c.A4) << c.Width << " x " << c.Height;
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PaperChecks,
    testing::Values(TSheetCase{210, 297, true, true}, TSheetCase{148, 210, true, false},
                    TSheetCase{297, 210, true, true}, TSheetCase{210, 148, true, false},
                    TSheetCase{145, 300, false, false}, TSheetCase{146, 208, true, false},
                    TSheetCase{208, 295, true, true}, TSheetCase{207, 295, true, false},
                    // Fractions of a millimetre are cut off first.
                    TSheetCase{208.9, 295.9, true, true}, TSheetCase{145.99, 208, false, false},
                    // Square and empty sheets are no paper at all.
                    TSheetCase{300, 300, false, false}, TSheetCase{0, 0, false, false},
                    TSheetCase{0, 297, false, false}, TSheetCase{-210, -297, false, false},
                    TSheetCase{std::numeric_limits<double>::quiet_NaN(), 297, false, false}));

TEST(PageDimensions, AreWholeMillimetresRoundedDown)
{
    double width = -1;
    double height = -1;
    GetPrintablePageDimensionsMm(TFixedSheetSizeSource({215.9, 279.4}), width, height);
    EXPECT_EQ(width, 215);
    EXPECT_EQ(height, 279);
    GetPrintablePageDimensionsMm(TFixedSheetSizeSource({-3, std::numeric_limits<double>::quiet_NaN()}), width,
                                 height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(PageDimensions, FixedSourceDefaultsToA4)
{
    const TSheetSize size = TFixedSheetSizeSource().SheetSizeMm();
    EXPECT_EQ(size.WidthMm, 210);
    EXPECT_EQ(size.HeightMm, 297);
}
