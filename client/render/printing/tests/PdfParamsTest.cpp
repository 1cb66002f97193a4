/*
 * Checks the plain calculations behind a PDF run: the default parameters, the page size in
 * millimetres and dots, and the file name proposed to the user. The last two are table-driven, so
 * a new case is one more row.
 */
#include "client/render/printing/PdfParams.h"

#include <gtest/gtest.h>

using namespace Docoutput;

TEST(PdfParams, InitGivesPortraitA4At300DpiAndKeepsTheUsersPath)
{
    // The fields start with values other than the defaults, so a field that InitPDFParams leaves
    // alone shows up.
    TPDFParams params;
    params.Orientation = TPrinterOrientation::poLandscape;
    params.PageWidth = 1;
    params.Resolution = 72;
    params.AsGraphics = params.AskForPath = true;
    params.UsersPath = "/home/ala/faktura.pdf";
    InitPDFParams(params);
    EXPECT_EQ(params.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(params.PageWidth, 210u);
    EXPECT_EQ(params.PageHeight, 297u);
    EXPECT_EQ(params.Resolution, 300u);
    EXPECT_FALSE(params.AsGraphics);
    EXPECT_FALSE(params.AskForPath);
    EXPECT_EQ(params.UsersPath, "/home/ala/faktura.pdf");
}

struct TPageCase
{
    TPrinterOrientation Orientation;
    unsigned WidthMm, HeightMm, Dpi;
    TPdfPage Expected;
};

class PdfPageOfCases : public testing::TestWithParam<TPageCase>
{
};

TEST_P(PdfPageOfCases, SwapsLandscapeAndFloorsTheDots)
{
    const TPageCase& c = GetParam();
    TPDFParams params;
    params.Orientation = c.Orientation;
    params.PageWidth = c.WidthMm;
    params.PageHeight = c.HeightMm;
    params.Resolution = c.Dpi;
    const TPdfPage page = PdfPageOf(params);
    EXPECT_EQ(page.WidthMm, c.Expected.WidthMm);
    EXPECT_EQ(page.HeightMm, c.Expected.HeightMm);
    EXPECT_EQ(page.WidthDots, c.Expected.WidthDots);
    EXPECT_EQ(page.HeightDots, c.Expected.HeightDots);
}

// Dots are millimetres / 25.4 * dpi, rounded down: 210 mm at 300 dpi is 2480.3, so 2480, and 297
// mm is 3507.9, so 3507. Landscape swaps the sides first. Portrait keeps them as given, even when
// the width is larger, as in the last row.
INSTANTIATE_TEST_SUITE_P(
    Pages, PdfPageOfCases,
    testing::Values(TPageCase{TPrinterOrientation::poLandscape, 210, 297, 300, {297, 210, 3507, 2480}},
                    TPageCase{TPrinterOrientation::poPortrait, 210, 297, 300, {210, 297, 2480, 3507}},
                    TPageCase{TPrinterOrientation::poPortrait, 210, 297, 96, {210, 297, 793, 1122}},
                    // 25.4 mm is exactly one inch: no rounding down below the whole dot.
                    TPageCase{TPrinterOrientation::poPortrait, 254, 127, 600, {254, 127, 6000, 3000}}));

struct TNameCase
{
    const char* FileName;
    const char* Title;
    const char* Expected;
};

class ProposedPdfFileNameCases : public testing::TestWithParam<TNameCase>
{
};

TEST_P(ProposedPdfFileNameCases, TakesTheNameOrTheCleanedTitle)
{
    const TNameCase& c = GetParam();
    EXPECT_EQ(ProposedPdfFileName(c.FileName, c.Title), c.Expected);
}

// A name of blanks counts as none, so the title is used, with slash, backslash and colon turned
// into underscores. A title always gains ".pdf", even after ".PDF". A given name wins over the
// title, keeps its folder and gains the suffix only when it lacks one.
INSTANTIATE_TEST_SUITE_P(Names, ProposedPdfFileNameCases,
                         testing::Values(TNameCase{"", "Faktura VAT 7/2026: kopia",
                                                   "Faktura VAT 7_2026_ kopia.pdf"},
                                         TNameCase{" \t", "a\\b", "a_b.pdf"},
                                         TNameCase{"", "Zestawienie.PDF", "Zestawienie.PDF.pdf"},
                                         TNameCase{"/tmp/zażółć.pdf", "tytuł", "/tmp/zażółć.pdf"},
                                         TNameCase{"raport", "tytuł", "raport.pdf"}));
