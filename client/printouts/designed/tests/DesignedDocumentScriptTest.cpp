// The designed-document base over real layout templates: metrics, pictures, columns, the page
// footer and the walk over the grid above and below the item table, with each kind-specific block
// written as a marker.

#include "client/printouts/designed/DesignedDocumentScript.h"

#include "shared/companysettings/layouts/LayoutTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Docoutput;

namespace {

// A minimal document kind whose blocks are fixed markers, so that the expected strings show only
// the order and the framing that the base class gives them.
class TMarkerScript final : public TDesignedDocumentScript
{
public:
    explicit TMarkerScript(const TSheetSizeSource& sheets) : TDesignedDocumentScript(sheets) {}

    std::vector<TDocItemType> Hidden; // blocks the kind does not print

    std::string GetTitle(int) const override { return "VAT"; }
    std::string GenerateDocHeader() override { return "[header]"; }
    std::string GenerateIssuer() override { return "[issuer]"; }
    std::string GenerateDateAndPlace() override { return "[dates]"; }
    std::string GenerateRecipient() override { return "[recipient]"; }
    std::string GenerateForeText() override { return "[fore]"; }
    std::string GenerateAfterText() override { return "[after]"; }
    std::string GenerateIssuerSignature() override { return "[issuer signature]"; }
    std::string GenerateRecipientSignature() override { return "[recipient signature]"; }
    bool IsCellPrintable(int column, int row) const override
    {
        // Goes through the item's type, so hiding a type also hides the cell that holds it, and a
        // cell with diNone is refused.
        return IsItemPrintable(FTemplate->GetMatrix(column, row));
    }
    bool IsItemPrintable(TDocItemType type) const override
    {
        return type != diNone && std::find(Hidden.begin(), Hidden.end(), type) == Hidden.end();
    }

    // The frame a kind's Make writes, with a marker for its item table.
    void Make(std::vector<std::string>& output) override
    {
        // When the spacing cannot be made, the run ends before output is cleared, so lines from an
        // earlier run stay in it.
        if (!MakeSpacing()) {
            return;
        }
        output.clear();
        // The table methods write through this pointer, so it is set before the first of them is
        // called.
        FOutput = &output;
        SetMetrics();
        MakeTwoColumnTable();
        output.push_back("[items]");
        MakeTwoColumnTableWithPadding();
    }

    // Keeps only the address, so the layout must outlive the script's use of it. Enough before
    // Make, which does the measuring itself.
    void SetLayout(const TDocumentTemplate& layout) { FTemplate = &layout; }
    // For tests that call single methods without Make. The result of MakeSpacing is ignored, so
    // SetMetrics runs even for a layout that it refuses.
    void Use(const TDocumentTemplate& layout)
    {
        FTemplate = &layout;
        MakeSpacing();
        SetMetrics();
    }
    // Directs the output into a vector for a test that calls a writing method directly; the vector
    // must outlive those calls.
    std::vector<std::string>& Output(std::vector<std::string>& output)
    {
        FOutput = &output;
        return output;
    }
};

class DesignedDocumentScriptTest : public testing::Test
{
protected:
    // A grid of the given rows (left, right), everything else empty.
    void Grid(std::initializer_list<std::pair<TDocItemType, TDocItemType>> rows)
    {
        Layout.ClearItems();
        int row = 0;
        for (const auto& [left, right] : rows) {
            // The same type on both sides becomes one centred item across two columns. A pair of
            // diNone goes to the other branch and adds nothing, yet the row number still rises,
            // which leaves an empty row in the grid.
            if (left == right && left != diNone) {
                Layout.AddItem(left, TAlignment::taCenter, 0, row, 2, 0);
            } else {
                if (left != diNone)
                    Layout.AddItem(left, TAlignment::taLeftJustify, 0, row, 1, 0);
                if (right != diNone)
                    Layout.AddItem(right, TAlignment::taRightJustify, 1, row, 1, 0);
            }
            ++row;
        }
    }

    std::string Made()
    {
        Script.SetLayout(Layout);
        // Make clears Lines itself, so a test may call Made more than once.
        Script.Make(Lines);
        std::string text;
        for (const std::string& line : Lines)
            text += line + "\n";
        // Every line gets a newline, so a line break inside a line and a border between two lines
        // look alike in the result.
        return text;
    }

    TFixedSheetSizeSource A4;
    Companysettings::TInvoiceTemplate Layout;
    // Must stay declared after A4: members are initialised in order of declaration, and the
    // constructor takes a reference to it.
    TMarkerScript Script{A4};
    std::vector<std::string> Lines;
};

// BaseSize, Interline and Margin go into the layout, the rest is expected back. Interlines is 100
// + 100 x Interline, so 0.25 gives 125. With margins of 15 the signature takes ((210 - 30) / 2 -
// 5) x 0.8 = 68.
struct TMetricsCase
{
    int BaseSize;
    double Interline;
    int Margin;
    unsigned Table, Interlines, Signature;
    int Small, Big;
};

class DesignedMetrics : public testing::TestWithParam<TMetricsCase>
{
};

TEST_P(DesignedMetrics, ComeFromTheTemplate)
{
    const TMetricsCase& c = GetParam();
    TFixedSheetSizeSource a4;
    Companysettings::TInvoiceTemplate layout;
    layout.DocumentFont().BaseSize = c.BaseSize;
    layout.DocumentSpacing().Interline = c.Interline;
    layout.DocumentSpacing().LeftMargin = layout.DocumentSpacing().RightMargin = c.Margin;
    TMarkerScript script(a4);
    script.Use(layout);
    EXPECT_EQ(script.TableFontSize(), c.Table);
    EXPECT_EQ(script.SmallFontSize(), c.Small);
    EXPECT_EQ(script.BigFontSize(), c.Big);
    EXPECT_EQ(script.InterlinePercent(), c.Interlines);
    EXPECT_EQ(script.SignatureWidth(), c.Signature);
}

// The big size is the base plus 2 in each case. The table size is one below the base at 10 and 12
// but stays 7 at base 7, where the small size is also just one below instead of two.
INSTANTIATE_TEST_SUITE_P(Templates, DesignedMetrics,
                         testing::Values(TMetricsCase{10, 0.25, 15, 9, 125, 68, 8, 12},
                                         TMetricsCase{7, 0, 15, 7, 100, 68, 6, 9},
                                         // (210 - 2 x 20) / 2 - 5 = 80; x 0.8 = 64
                                         TMetricsCase{12, 1, 20, 11, 200, 64, 10, 14},
                                         // Margins wider than the sheet: nothing printable, no wrap.
                                         TMetricsCase{10, 0.25, 150, 9, 125, 0, 8, 12}));

// The requested 500 x 400 exceeds the sheet. With vertical margins of 15 the printable height is
// 297 - 30 = 267 and the picture gets 266, one less; its width is likewise 179 rather than 180.
// The quotes in the path must come out escaped, or they would end the src attribute.
TEST_F(DesignedDocumentScriptTest, PicturesNeverReachThePrintableSize)
{
    Layout.DocumentSpacing().TopMargin = Layout.DocumentSpacing().BottomMargin = 15;
    Script.Use(Layout);
    EXPECT_EQ(
        Script.MakeImage("C:\\logo \"firmy\".png", 500, 400, 1, TAlignment::taRightJustify),
        "<img src=\"C:\\logo &quot;firmy&quot;.png\" width=\"179mm\" height=\"266mm\" scaling=\"quality\" "
        "align=\"right\"/>");
    // A picture that fits keeps its size. The value 3 is no alignment with a word, so the align
    // attribute is left out, and 0 in place of 1 selects fast scaling.
    EXPECT_EQ(Script.MakeImage("a.png", 40, 20, 0, TAlignment(3)),
              "<img src=\"a.png\" width=\"40mm\" height=\"20mm\" scaling=\"fast\" />");
}

// Widths are relative shares: 1 + 2 + 1 = 4, which gives 25, 50 and 25 percent. The caller's
// vector is changed too, so the middle width reads 0.5 afterwards.
TEST_F(DesignedDocumentScriptTest, ColumnsAreNormalisedAndWrittenBack)
{
    Script.Use(Layout);
    std::vector<std::string> lines;
    std::vector<TDesignedDocumentScript::TColumnDescription> columns{
        {1, TAlignment::taLeftJustify}, {2, TAlignment::taRightJustify}, {1, TAlignment::taCenter}};
    (void)Script.Output(lines);
    Script.MakeColumnsDefinition(columns);
    // ASSERT rather than EXPECT, because the indexing below would run past a shorter vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "<col width=\"25%\" textalign=\"left\" />");
    EXPECT_EQ(lines[1], "<col width=\"50%\" textalign=\"right\" />");
    EXPECT_EQ(lines[2], "<col width=\"25%\" textalign=\"center\" />");
    EXPECT_DOUBLE_EQ(columns[1].Width, 0.5);
}

// The diTable row splits the grid: rows before it go into the table above the items, rows after it
// into the one below. A spanning item takes colspan 2, and paired cells get 0.5cm of padding on
// their inner sides. Above, the spacing of 1.5 is written on each cell; below, once on the table.
TEST_F(DesignedDocumentScriptTest, GridAboveAndBelowTheTable)
{
    Grid({{diDocHeader, diDocHeader},
          {diIssuer, diRecipient},
          {diTable, diTable},
          {diIssuerSignature, diRecipientSignature},
          {diAfterText, diStamp}});
    Layout.DocumentSpacing().VertSpacing = 1.5;
    // The stamp shares its row with the closing text, so hiding it must leave an empty cell there
    // and not drop the row.
    Script.Hidden = {diStamp};
    EXPECT_EQ(Made(),
              "<table transparent=\"on\"><columns><col width=\"50%\" /><col width=\"50%\" /></columns>\n"
              "<trow>\n"
              "<tcell textalign=\"center\" colspan=\"2\" padding-bottom=\"1.5ln\"  >\n[header]\n</tcell>\n"
              "</trow>\n"
              "<trow>\n"
              "<tcell textalign=\"left\"  padding-bottom=\"1.5ln\" padding-right=\"0.5cm\" >\n[issuer]\n"
              "</tcell>\n"
              "<tcell textalign=\"right\"  padding-bottom=\"1.5ln\" padding-left=\"0.5cm\" >\n[recipient]\n"
              "</tcell>\n"
              "</trow>\n"
              "</table>\n"
              "[items]\n"
              "<table transparent=\"on\" cellpadding-bottom=\"1.5ln\" margin-top=\"1.5ln\"><columns><col "
              "width=\"50%\" /><col width=\"50%\" /></columns>\n"
              "<trow>\n<tcell>\n[issuer signature]\n</tcell>\n<tcell>\n[recipient signature]\n</tcell>\n"
              "</trow>\n"
              "<trow>\n<tcell>\n[after]\n</tcell>\n<tcell/>\n</trow>\n"
              "</table>\n"
              "\n");
}

// The walk above the items ends at the first empty row: issuer and recipient stand in row 1, still
// before the item table, and yet are not written.
TEST_F(DesignedDocumentScriptTest, AnEmptyFirstRowWritesAnUpperTableWithoutRows)
{
    Grid({{diNone, diNone}, {diIssuer, diRecipient}, {diTable, diTable}});
    const std::string made = Made();
    // Compares only the text before the marker; what follows the items is not fixed here.
    EXPECT_EQ(made.substr(0, made.find("[items]")), "<table transparent=\"on\"><columns><col width=\"50%\" "
                                                    "/><col width=\"50%\" /></columns>\n</table>\n");
}

// The logo's height of 77 is there to be ignored: the footer must use its own 12. Its top of 282
// lies 15 above the sheet's end at 297, so the picture ends at 294.
TEST_F(DesignedDocumentScriptTest, PageFooterTakesItsOwnPictureHeight)
{
    Grid({{diLogo, diNone}, {diTable, diTable}, {diPageFooter, diPageFooter}});
    Layout.FindItem(diLogo)->Image.Height = 77;
    TDocumentTemplateItem* footer = Layout.FindItem(diPageFooter);
    footer->Image.Path = "stopka.png";
    footer->Image.Width = 150;
    footer->Image.Height = 12;
    footer->PrintAsImage = true;
    const std::string made = Made();
    // Searches for a fragment because the footer is just one part of the output; on failure the
    // whole text is printed.
    EXPECT_NE(
        made.find(
            "<div transparent=\"on\" position=\"absolute\" left=\"15mm\" width=\"180mm\" height=\"12mm\" "
            "top=\"282mm\"><img src=\"stopka.png\" width=\"150mm\" height=\"12mm\" scaling=\"quality\" "
            "align=\"center\"/></div>"),
        std::string::npos)
        << made;

    // The same item now prints its text and no longer its picture. The block keeps its position
    // and the height of 12, and the characters special to markup are escaped while the Polish
    // letters pass unchanged.
    footer->PrintAsImage = false;
    footer->Text = "Sklep <Zażółć> & syn";
    Script.Use(Layout);
    EXPECT_EQ(Script.GenerateTemplateTexts(),
              "<div transparent=\"on\" position=\"absolute\" left=\"15mm\" width=\"180mm\" height=\"12mm\" "
              "top=\"282mm\"><text fontsize=\"8pt\" textalign=\"center\">Sklep &lt;Zażółć&gt; &amp; "
              "syn</text></div>");
    // footer points into Layout, whose address the script holds, so the change takes effect
    // without another Use.
    footer->Print = false;
    EXPECT_EQ(Script.GenerateTemplateTexts(), "");
}

// Two pictures of 40 and a gap of 10 make the table 90 wide. The first argument is a heading; one
// of white space alone, as here, writes no paragraph.
TEST_F(DesignedDocumentScriptTest, SignatureTableHoldsTwoCaptionedPictures)
{
    Script.Use(Layout);
    EXPECT_EQ(
        Script.MakeSignatureTable(" \r\n", "a.png", "Kod <1>", "b.png", "Kod 2"),
        "<div breakable=\"off\" margin-top=\"1ln\" ><table width=\"90mm\"><columns><col width=\"40mm\" "
        "/><col "
        "width=\"10mm\" /><col width=\"40mm\" /></columns><trow><tcell><img src=\"a.png\" width=\"40mm\" "
        "height=\"40mm\" scaling=\"quality\" align=\"left\"/><p textalign=\"center\">Kod "
        "&lt;1&gt;</p></tcell>"
        "<tcell /><tcell><img src=\"b.png\" width=\"40mm\" height=\"40mm\" scaling=\"quality\" "
        "align=\"left\"/><p textalign=\"center\">Kod 2</p></tcell></trow></table></div>");
    // A lone picture's caption (a KSeF number) has the whole width, from the picture's left edge.
    EXPECT_EQ(Script.MakeSignatureTable(" \r\n", "a.png", "Kod <1>", "", ""),
              "<div breakable=\"off\" margin-top=\"1ln\" ><table width=\"100%\"><columns><col "
              "width=\"100%\" /></columns><trow><tcell><img src=\"a.png\" width=\"40mm\" height=\"40mm\" "
              "scaling=\"quality\" align=\"left\"/><p textalign=\"left\">Kod &lt;1&gt;</p></tcell></trow>"
              "</table></div>");
    // Checks just the beginning, where the heading stands in bold; the markup after it is left
    // open.
    EXPECT_TRUE(
        Script.MakeSignatureTable("KSeF", "", "", "", "")
            .starts_with("<div breakable=\"off\" margin-top=\"1ln\" ><p textalign=\"left\" fontbold=\"on\" "
                         "margin-bottom=\"0.25ln\">KSeF</p>"));
}

// A code without a caption gives an empty string and not an error; 0 and 12 are the two tried
// here.
TEST_F(DesignedDocumentScriptTest, RoleCaptionsOnlyForKnownCodes)
{
    EXPECT_EQ(Script.ThirdPartyRoleText(0), "");
    EXPECT_EQ(Script.ThirdPartyRoleText(12), "");
}

} // namespace
