// The stocktaking sheet's markup: the form and the report of one stocktaking pinned as golden files
// (KV_UPDATE_GOLDEN=1 rewrites them): eight columns, decimal and h:mm quantities, a deleted row
// skipped without a number, "<" in a name escaped; the signature line's width by the margins; the
// book quantity frozen at finalising.
#include "client/printouts/warehouse/StockTakingScript.h"

#include "client/render/scripts/SheetSizeSource.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/datamodel/ShellValues.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Docoutput::TStockTakingScript;
using Gxdataspace::TStockTaking;
using Gxdataspace::TStockTakingItem;

// Holds a stocktaking of four items, one of them deleted, built anew for each test.
class StockTakingScriptTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        // Fixes separators and date form, so that texts such as "2,25" and "28.12.2026" do not
        // depend on which shell is active. One setting serves the whole suite.
        TestSupport::SetShellValue("NUMBERS", "DecimalSeparator", ",");
        TestSupport::SetShellValue("NUMBERS", "ThousandSeparator", " ");
        TestSupport::SetShellValue("NUMBERS", "DateFormat", "dd.mm.yyyy");
    }

    // The deleted item stands second on purpose: the two after it must be numbered 2 and 3, which
    // would not show if it came last.
    void SetUp() override
    {
        stockTaking.Header<"serial_no">().SetValue("INW/3/2026");
        stockTaking.Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2026, 12, 28));
        Add("Śruba M8 <ocynk>", "5901234123457", "M8-Z", "szt.", "10", "12,5");
        Add("Usunięty", "", "", "szt.", "1", "1").SetDeleted(true);
        Add("Montaż „na miejscu”", "", "USL-1", "h", "1:00", "1:30");
        Add("Farba biała", "5900000000017", "FB-10", "l", "2,25", "2");
    }

    // Quantities are given as text, so one helper takes decimals such as "2,25" and durations such
    // as "1:30". The item belongs to the stocktaking's list; the reference returned lets the
    // caller mark it deleted.
    TStockTakingItem& Add(const char* name, const char* ean, const char* symbol, const char* unit, const char* stock,
                          const char* actual)
    {
        auto* item = static_cast<TStockTakingItem*>(stockTaking.GetItems()->AddNew());
        Gxdataspace::TProduct& product = *item->GetStockItem()->GetProduct();
        product.Prop<"name">().SetValue(name);
        product.Prop<"ean">().SetValue(ean);
        product.Prop<"symbol">().SetValue(symbol);
        product.Prop<"unit_type">().SetValue(unit);
        item->GetStockItem()->GetQuantity()->SetFromText(stock, true);
        item->GetActualQuantity()->SetFromText(actual, true);
        return *item;
    }

    // Uses a new script for each call and the same margin on all four sides.
    std::vector<std::string> Make(TStockTakingScript::TMode mode, unsigned margins = 10)
    {
        TStockTakingScript script(sheets);
        script.StockTaking = &stockTaking;
        script.Mode = mode;
        script.SetFontName("Arial");
        script.SetBaseFontSize(8);
        script.SetMarginLeft(margins);
        script.SetMarginTop(margins);
        script.SetMarginRight(margins);
        script.SetMarginBottom(margins);
        std::vector<std::string> lines;
        script.Make(lines);
        // Read after Make, because the width is 0 in a new script.
        signatureWidth = script.SignatureWidth();
        return lines;
    }

    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    Docoutput::TFixedSheetSizeSource sheets;
    TStockTaking stockTaking;
    unsigned signatureWidth = 0;
};

TEST_F(StockTakingScriptTest, TheFormAndTheReportMatchTheirGoldenMarkup)
{
    TestSupport::ExpectMatchesGoldenFile(Joined(Make(TStockTakingScript::TMode::Form)),
                                         TestSupport::SourceFolder() + "/StockTakingScriptTest.form.markup");
    TestSupport::ExpectMatchesGoldenFile(Joined(Make(TStockTakingScript::TMode::Report)),
                                         TestSupport::SourceFolder() + "/StockTakingScriptTest.report.markup");
}

// Prints the same items in both modes and compares whole rows, so a column moved or left out is
// noticed.
TEST_F(StockTakingScriptTest, TheReportShowsCountsAndDifferencesTheFormLeavesThemEmpty)
{
    const std::vector<std::string> report = Make(TStockTakingScript::TMode::Report);
    const std::vector<std::string> form = Make(TStockTakingScript::TMode::Form);
    // Returns the first line with the given start, or an empty string if there is none. The "<"
    // after the number belongs to the start, so that "1" cannot match row 10.
    const auto row = [](const std::vector<std::string>& lines, const std::string& start) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); });
        return found == lines.end() ? std::string() : *found;
    };
    // The difference is counted minus book: 12,5 - 10 = 2,5. A shortage is therefore negative, as
    // in row 3, where 2 - 2,25 = -0,25.
    EXPECT_EQ(row(report, "<trow><tcell>1<"),
              "<trow><tcell>1</tcell><tcell>Śruba M8 &lt;ocynk&gt;</tcell><tcell>5901234123457</tcell><tcell>M8-Z"
              "</tcell><tcell>szt.</tcell><tcell>10</tcell><tcell>12,5</tcell><tcell>2,5</tcell></trow>");
    // The deleted row takes no number; the duration's difference reads as one.
    EXPECT_EQ(row(report, "<trow><tcell>2<"),
              "<trow><tcell>2</tcell><tcell>Montaż „na miejscu”</tcell><tcell></tcell><tcell>USL-1</tcell><tcell>h"
              "</tcell><tcell>1:00</tcell><tcell>1:30</tcell><tcell>0:30</tcell></trow>");
    EXPECT_EQ(row(report, "<trow><tcell>3<"),
              "<trow><tcell>3</tcell><tcell>Farba biała</tcell><tcell>5900000000017</tcell><tcell>FB-10</tcell><tcell>l"
              "</tcell><tcell>2,25</tcell><tcell>2</tcell><tcell>-0,25</tcell></trow>");
    // An empty result means there is no fourth row: four items less the deleted one leave three.
    EXPECT_EQ(row(report, "<trow><tcell>4<"), "");
    EXPECT_EQ(row(form, "<trow><tcell>3<"),
              "<trow><tcell>3</tcell><tcell>Farba biała</tcell><tcell>5900000000017</tcell><tcell>FB-10</tcell><tcell>l"
              "</tcell><tcell>2,25</tcell><tcell></tcell><tcell></tcell></trow>");
    EXPECT_EQ(row(report, "<p>"), "<p>Sporządzono: 28.12.2026</p>");
    // The stocktaking has a date, but the form leaves its place blank after the caption.
    EXPECT_EQ(row(form, "<p>"), "<p>Sporządzono: </p>");
}

// On a sheet 210 mm wide, margins of 25 leave 160; half is 80 and 80 % of that is 64. Margins of
// 11 leave 188, half is 94 and 80 % is 75.2, expected as 76, so the fraction is rounded up.
TEST_F(StockTakingScriptTest, TheSignatureLineIsFourFifthsOfHalfThePrintableWidth)
{
    const struct
    {
        unsigned margins;
        unsigned width;
    } cases[] = {{25, 64}, {10, 76}, {0, 84}, {11, 76}};
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Make(TStockTakingScript::TMode::Form, c.margins);
        EXPECT_EQ(signatureWidth, c.width) << c.margins;
        // Looks for the same number in the markup, so the accessor and the printed line cannot
        // drift apart.
        const std::string expected = "width=\"" + std::to_string(c.width) + "mm\" align=\"center\">sporządził (podpis)";
        EXPECT_NE(Joined(lines).find(expected), std::string::npos) << c.margins;
    }
}

// The first item has a book quantity of 10 and a frozen one of 11. Once accepted, the sheet must
// show 11 and take the difference from it: 12,5 - 11 = 1,5. With the live quantity the cells would
// read 10 and 2,5.
TEST_F(StockTakingScriptTest, AFinalisedStocktakingPrintsTheFrozenBookQuantity)
{
    TStockTakingItem& first = *stockTaking.GetItems()->GetItem(0);
    first.GetAcceptedInventoryQuantity()->SetFromText("11", true);
    stockTaking.GetStockTakingData()->Prop<"accepted">().SetValue(true);
    const std::string text = Joined(Make(TStockTakingScript::TMode::Report));
    EXPECT_NE(text.find("<tcell>szt.</tcell><tcell>11</tcell><tcell>12,5</tcell><tcell>1,5</tcell>"), std::string::npos);
}

} // namespace
