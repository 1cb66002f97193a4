#include "client/render/scripts/PrintImageScript.h"
#include "client/render/scripts/StandardDocumentScript.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Docoutput;

namespace {

using TLines = std::vector<std::string>;

// A script with one paragraph as body, exposing the derived metrics.
class TParagraphScript : public TStandardDocumentScript
{
public:
    using TStandardDocumentScript::TStandardDocumentScript;

    void GenerateBody() override { FOutput->push_back("<p>body</p>"); }

    int BigFontSize() const { return FBigFontSize; }
    int SmallFontSize() const { return FSmallFontSize; }
    double LineOverflow() const { return FLineOverflow; }
    double CellPadding() const { return FCellPadding; }
    double FullLineHeight() const { return FFullLineHeight; }
};

class TFailingSheets final : public TSheetSizeSource
{
public:
    TSheetSize SheetSizeMm() const override { throw std::runtime_error("no printer"); }
};

const std::string DefaultPage =
    R"(</head><page autodimensions="off" adjustpadding="off" width="210mm" height="297mm" padding-left="25mm" )"
    R"(padding-top="25mm" padding-right="25mm" padding-bottom="25mm" interln="100%" fontface="Times New Roman" )"
    R"(fontsize="12" fontcolor="#000000" fontbold="off" fontitalic="off" fontunderline="off"/><body>)";

struct TFontCase
{
    unsigned Base;
    int Big;
    int Small;
};

struct TInterlineCase
{
    unsigned Interline;
    unsigned Kept;
    double Overflow;
    double Padding;
    double FullLine;
};

} // namespace

TEST(DocRendererScriptBase, DerivesFontSizesFromTheBaseSize)
{
    const TFixedSheetSizeSource sheets;
    for (const TFontCase c : {TFontCase{12, 16, 10}, TFontCase{10, 13, 8}, TFontCase{8, 10, 6},
                              TFontCase{0, 0, 0}, TFontCase{20, 26, 16}}) {
        TParagraphScript script(sheets);
        script.SetBaseFontSize(c.Base);
        script.SetMetrics();
        EXPECT_EQ(script.BigFontSize(), c.Big) << c.Base;
        EXPECT_EQ(script.SmallFontSize(), c.Small) << c.Base;
    }
}

TEST(DocRendererScriptBase, DerivesSpacingFromTheInterline)
{
    const TFixedSheetSizeSource sheets;
    for (const TInterlineCase c :
         {TInterlineCase{80, 100, 0, 0.1, 1.0}, TInterlineCase{100, 100, 0, 0.1, 1.0},
          TInterlineCase{150, 150, 0.5, 0.25, 1.5}, TInterlineCase{115, 115, 0.15, 0.15, 1.15},
          TInterlineCase{125, 125, 0.25, 0.25, 1.25}}) {
        TParagraphScript script(sheets);
        script.SetInterline(c.Interline);
        script.SetMetrics();
        EXPECT_EQ(script.Interline(), c.Kept);
        EXPECT_DOUBLE_EQ(script.LineOverflow(), c.Overflow) << c.Interline;
        EXPECT_DOUBLE_EQ(script.CellPadding(), c.Padding) << c.Interline;
        EXPECT_DOUBLE_EQ(script.FullLineHeight(), c.FullLine) << c.Interline;
    }
}

TEST(DocRendererScriptBase, TakesThePageSizeFromTheSheet)
{
    const TFixedSheetSizeSource letter({215.9, 279.4});
    TParagraphScript script(letter);
    script.SetPageWidth(100);
    script.SetPageHeight(100);
    script.SetMetrics();
    EXPECT_EQ(script.PageWidth(), 215U);
    EXPECT_EQ(script.PageHeight(), 279U);
}

TEST(DocRendererScriptBase, MakeWritesTheFrameAroundTheBody)
{
    const TFixedSheetSizeSource sheets;
    TParagraphScript script(sheets);
    TLines lines = {"left over"};
    script.Make(lines);
    EXPECT_EQ(lines,
              (TLines{"<document><head><title></title>", DefaultPage, "<p>body</p>", "</body></document>"}));
}

TEST(DocRendererScriptBase, HeaderCarriesTitleStylesAndPageSetUp)
{
    const TFixedSheetSizeSource sheets({148, 210});
    TParagraphScript script(sheets);
    script.SetTitle("Faktura \"A&B\" <1>");
    script.Styles() = {
        R"(<class name="h2" fontbold="on" fontsize="11pt" margin-top="1ln" margin-bottom="0.5ln" />)"};
    script.SetPageAutoDimensions(true);
    script.SetPageAdjustPadding(true);
    script.SetMarginLeft(10);
    script.SetMarginTop(11);
    script.SetMarginRight(12);
    script.SetMarginBottom(13);
    script.SetInterline(115);
    script.SetFontName("Arial");
    script.SetBaseFontSize(9);
    script.SetFontColor(0x0000FF);
    script.SetFontStyles(fsBold | fsUnderline | fsStrikeOut);
    TLines lines;
    script.Make(lines);
    EXPECT_EQ(
        lines,
        (TLines{"<document><head><title>Faktura &quot;A&amp;B&quot; &lt;1&gt;</title>", "<style>",
                R"(<class name="h2" fontbold="on" fontsize="11pt" margin-top="1ln" margin-bottom="0.5ln" />)",
                "</style>",
                R"(</head><page autodimensions="on" adjustpadding="on" width="148mm" height="210mm" )"
                R"(padding-left="10mm" padding-top="11mm" padding-right="12mm" padding-bottom="13mm" )"
                R"(interln="115%" fontface="Arial" fontsize="9" fontcolor="#ff0000" fontbold="on" )"
                R"(fontitalic="off" fontunderline="on"/><body>)",
                "<p>body</p>", "</body></document>"}));
}

TEST(DocRendererScriptBase, MakeFontStrWritesTheFontGroup)
{
    const TFixedSheetSizeSource sheets;
    const TParagraphScript script(sheets);
    EXPECT_EQ(script.MakeFontStr(0x808080, fsItalic),
              R"(fontcolor="#808080" fontbold="off" fontitalic="on" fontunderline="off")");
    EXPECT_EQ(script.MakeFontStr(0, fsBold | fsItalic | fsUnderline),
              R"(fontcolor="#000000" fontbold="on" fontitalic="on" fontunderline="on")");
}

TEST(DocRendererScriptBase, SheetErrorsPropagateOutOfMake)
{
    const TFailingSheets sheets;
    TParagraphScript script(sheets);
    TLines lines;
    EXPECT_THROW(script.Make(lines), std::runtime_error);
}

TEST(PrintImageScript, WritesOneImageFittedIntoTenMillimetreMargins)
{
    const TFixedSheetSizeSource sheets;
    TPrintImageScript script(sheets);
    script.SetPath("/home/jan/skany/umowa & aneks.png");
    TLines lines;
    script.Make(lines);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[1],
              R"(</head><page autodimensions="off" adjustpadding="off" width="210mm" height="297mm" )"
              R"(padding-left="10mm" padding-top="10mm" padding-right="10mm" padding-bottom="10mm" )"
              R"(interln="100%" fontface="Arial" fontsize="12" fontcolor="#000000" fontbold="off" )"
              R"(fontitalic="off" fontunderline="off"/><body>)");
    EXPECT_EQ(lines[2], R"(<img scaling="quality" proportions="fittoparent" align="center" valign="top" )"
                        R"(src="/home/jan/skany/umowa &amp; aneks.png" />)");
}

TEST(PrintImageScript, AlignmentCodesGiveTheirWords)
{
    struct TAlignCase
    {
        int Horz;
        int Vert;
        const char* Expected;
    };
    const TAlignCase cases[] = {
        {0, 0, R"(align="left" valign="top")"},     {1, 4, R"(align="center" valign="middle")"},
        {2, 8, R"(align="right" valign="bottom")"}, {3, 1, R"(align="" valign="")"},
        {-1, 2, R"(align="" valign="")"},
    };
    const TFixedSheetSizeSource sheets;
    for (const TAlignCase& c : cases) {
        TPrintImageScript script(sheets);
        script.SetHorzAlign(c.Horz);
        script.SetVertAlign(c.Vert);
        TLines lines;
        script.Make(lines);
        EXPECT_NE(lines.at(2).find(c.Expected), std::string::npos) << lines.at(2);
    }
}
