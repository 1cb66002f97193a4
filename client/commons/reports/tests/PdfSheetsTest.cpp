// The PDF parameters window's sheets and resolutions, and the choice that shows a stored page.
#include "client/commons/reports/PdfSheets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientcommons;

struct TSheetCase
{
    const char* name;
    unsigned width;
    unsigned height;
};

class PdfSheetTest : public testing::TestWithParam<TSheetCase>
{
};

TEST_P(PdfSheetTest, IsOfferedUprightAndFoundBySize)
{
    const int index = PdfSheetIndex(GetParam().width, GetParam().height);
    const TPdfSheet& sheet = PdfSheets()[static_cast<std::size_t>(index)];
    EXPECT_EQ(sheet.Name, GetParam().name);
    EXPECT_EQ(sheet.WidthMm, GetParam().width);
    EXPECT_EQ(sheet.HeightMm, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PdfSheetTest,
                         testing::Values(TSheetCase{"A2", 420, 594}, TSheetCase{"A3", 297, 420},
                                         TSheetCase{"A4", 210, 297}, TSheetCase{"A5", 148, 210},
                                         TSheetCase{"A6", 105, 148}, TSheetCase{"Legal", 216, 356},
                                         TSheetCase{"Letter", 216, 279}));

TEST(PdfSheets, AnotherSizeShowsA4AndALandscapeSheetIsNoSheet)
{
    EXPECT_EQ(PdfSheets()[static_cast<std::size_t>(PdfSheetIndex(200, 300))].Name, "A4");
    // Stored upright: A3 turned round is no sheet of the list.
    EXPECT_EQ(PdfSheets()[static_cast<std::size_t>(PdfSheetIndex(420, 297))].Name, "A4");
    EXPECT_EQ(PdfSheets().size(), 7U);
}

TEST(PdfSheets, AnotherResolutionShows600)
{
    EXPECT_EQ(PdfResolutions()[static_cast<std::size_t>(PdfResolutionIndex(150))], 150U);
    EXPECT_EQ(PdfResolutions()[static_cast<std::size_t>(PdfResolutionIndex(300))], 300U);
    EXPECT_EQ(PdfResolutions()[static_cast<std::size_t>(PdfResolutionIndex(200))], 600U);
    EXPECT_EQ(PdfResolutions()[static_cast<std::size_t>(PdfResolutionIndex(0))], 600U);
}

TEST(PdfSheets, TheRunStartsWithUprightA4At600Dpi)
{
    const TPdfReportPage page = PdfReportPage();
    EXPECT_FALSE(page.Landscape);
    EXPECT_EQ(page.WidthMm, 210U);
    EXPECT_EQ(page.HeightMm, 297U);
    EXPECT_EQ(page.Resolution, 600U);
}

} // namespace
