// The items section of invoice-like documents over a real VAT invoice: summary widths, the table
// element's thresholds, the VAT rows in rate order with their texts, the two summary forms and the
// reverse-charge texts; the caption and item rows by mode, layout and currencies.

#include "client/printouts/invoice/InvoiceLikeScript.h"

#include "client/render/scripts/ColorText.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"
#include "testsupport/datamodel/ShellValues.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

using namespace Docoutput;
using GxdataspaceTest::AddRow;

namespace {

// Runs the items section of an invoice-like document alone and lets the tests set what it depends
// on. Use binds the script to a template, a document and an output vector; GenerateRecordsTable
// then calls back into the overrides for the mode, the discount type and the rows. By default the
// caption and item rows are replaced by short markers, so the summary can be checked without them.
class TItemsScript final : public TInvoiceLikeScript
{
public:
    using TInvoiceLikeScript::TInvoiceLikeScript;

    // Returned by GetCalculationMode: 1 is net, 2 gross and 3 mixed, where net, VAT and gross are
    // all item columns. The document holds a mode of its own, so a test that leaves mode 1 sets
    // both to the same value.
    unsigned Mode = 1;
    // Returned by GetDiscountType. With 0 there is no discount column; another type gives one only
    // if ShowDiscount is set too and the table is not simplified.
    unsigned Discount = 0;
    bool RealRows = false; // markers in place of the header and item rows unless set

    // Keeps the addresses of the arguments, not copies. All three must outlive the calls made on
    // the script, and a change to the document after this call is seen by the next generated
    // section.
    void Use(const TDocumentTemplate& layout, const Gxdataspace::TBasicDocument& document,
             std::vector<std::string>& output)
    {
        FTemplate = &layout;
        FDocument = &document;
        FOutput = &output;
        MakeSpacing();
        SetMetrics();
    }

    std::string GetTitle(int) const override { return "VAT"; }
    // The parts around the items section are stubs from here on, as the tests call
    // GenerateRecordsTable directly and look at nothing else.
    std::string GenerateDocHeader() override { return {}; }
    std::string GenerateIssuer() override { return {}; }
    std::string GenerateDateAndPlace() override { return {}; }
    std::string GenerateRecipient() override { return {}; }
    std::string GenerateForeText() override { return {}; }
    std::string GenerateAfterText() override { return {}; }
    std::string GenerateIssuerSignature() override { return {}; }
    std::string GenerateRecipientSignature() override { return {}; }
    // Nothing is held back as unprintable, so the columns that appear follow from the mode, the
    // discount settings and the simplified form.
    bool IsCellPrintable(int, int) const override { return true; }
    bool IsItemPrintable(TDocItemType) const override { return true; }
    void Make(std::vector<std::string>&) override {}
    void GenerateCurrencyParagraph() override {}
    void GenerateHeaderRow(const TRecords& list, TRegularRecordsTableParams& params) override
    {
        // The qualified call runs the base version; an unqualified one would come back to this
        // override and recurse without end.
        if (RealRows)
            TInvoiceLikeScript::GenerateHeaderRow(list, params);
        else
            FOutput->push_back("[header]");
    }
    void GenerateItemRow(const TRecords& list, TRegularRecordsTableParams& params) override
    {
        // The marker holds no tcell tag on purpose of the searches: RateCells takes a line with
        // two plain cells for a summary row, and a real item row has such cells as well.
        if (RealRows)
            TInvoiceLikeScript::GenerateItemRow(list, params);
        else
            FOutput->push_back("[items]");
    }
    unsigned GetCalculationMode() const override { return Mode; }
    unsigned GetDiscountType() const override { return Discount; }

    // The start of a caption row and of an item row.
    std::string HeaderRowStart() const
    {
        // Needs Use to have run, since the colour is read through FTemplate. Building the start
        // from the script's own font and colours keeps the expected rows right if the template's
        // defaults change.
        return "<trow transparent=\"off\" " + FHeaderTextFont + " bcgcolor=\"" +
               VCLColorToHTMLColorStr(FTemplate->DocumentColors().HeaderBackground) + "\">";
    }
    std::string ItemRowStart() const
    {
        return "<trow transparent=\"off\" " + FCellTextFont + " bcgcolor=\"" +
               VCLColorToHTMLColorStr(FTemplate->DocumentColors().CellBackground) + "\">";
    }
};

// Fixture for one invoice and one script. A test adds rows to document.records, sets the switches
// in the params, calls Section and then reads both the lines written and the values the script put
// back into the params.
class InvoiceLikeScriptTest : public GxdataspaceTest::VatRowsTestBase
{
protected:
    // A static function with this name hides the inherited one, so the base version has to be
    // called explicitly. The texts set here are the ones the expected strings repeat, with the
    // "||" passing unchanged into the cells.
    static void SetUpTestSuite()
    {
        VatRowsTestBase::SetUpTestSuite();
        TestSupport::SetShellValue("NUMBERS", "TaxExempt", "zw.");
        TestSupport::SetShellValue("NUMBERS", "TaxNA", "n.p.");
        TestSupport::SetShellValue("VAT", "RatesSummary", "Zestawienie wg stawek");
        TestSupport::SetShellValue("VAT", "TotalSummary", "Razem");
        TestSupport::SetShellValue("VAT", "SummaryNetAmount", "Wartość||netto");
        TestSupport::SetShellValue("VAT", "SummaryTaxRate", "Stawka||VAT");
        TestSupport::SetShellValue("VAT", "SummaryTaxAmount", "Kwota||VAT");
        TestSupport::SetShellValue("VAT", "SummaryGrossAmount", "Wartość||brutto");
        TestSupport::SetShellValue("VAT", "TaxByCustomer", "n.p.*");
        // The blanks at both ends are deliberate: TaxByCustomerNotice is expected to return the
        // text without them.
        TestSupport::SetShellValue("VAT", "TaxByCustomerNotice",
                                   "  *) Podatek od towarów i usług rozliczany przez nabywcę. ");
    }

    void SetUp() override
    {
        document.invoice.Header<"document_type">().SetValue(1u);
        // Binds the script to the fixture's own members, so tests may still alter the invoice and
        // its rows after SetUp.
        Script.Use(Layout, document.invoice, Lines);
    }

    // The whole section for the invoice's records.
    std::string Section(TRegularRecordsTableParams& params)
    {
        // Without this a second call in the same test would append to the first result, and
        // positions counted from either end of Lines would mix two sections.
        Lines.clear();
        // The params go in as switches and come back with results such as SummaryWidth,
        // FontSizeAttr, the summary column widths and the currencies. Simplified may come back
        // changed as well.
        Script.GenerateRecordsTable(*document.records, params);
        std::string text;
        for (const std::string& line : Lines)
            text += line + "\n";
        return text;
    }

    // The rate cell (the second cell) of every summary row with a rate.
    std::vector<std::string> RateCells()
    {
        std::vector<std::string> rates;
        for (const std::string& line : Lines) {
            // Looks for cells without attributes. Summary captions carry textalign or colspan and
            // do not match, so they are passed over, as is any line with fewer than two plain
            // cells.
            const std::size_t first = line.find("<tcell>");
            const std::size_t second = first == std::string::npos ? first : line.find("<tcell>", first + 1);
            if (second == std::string::npos)
                continue;
            // 7 is the length of "<tcell>". The text up to the closing tag may be empty, which is
            // how the totals row shows up in the result.
            const std::size_t start = second + 7;
            rates.push_back(line.substr(start, line.find("</tcell>", start) - start));
        }
        return rates;
    }

    // Must be declared before Script, because members are initialised in declaration order and
    // Script is constructed from it.
    TFixedSheetSizeSource A4;
    Companysettings::TInvoiceTemplate Layout;
    TItemsScript Script{A4};
    std::vector<std::string> Lines;
};

// The item columns add up to 0.80 and each summary width is divided by that sum: 0.10 / 0.80 =
// 0.125 and 0.09 / 0.80 = 0.1125. The leading entry of 0 is dropped, so five widths become four,
// and their sum turns from 0.39 into 0.4875.
TEST_F(InvoiceLikeScriptTest, AlignsTheSummaryWidthsToTheItemColumns)
{
    // The normal layout without discount in mode 1: T = 0.80, the summary 0.39, the placeholder 0.41.
    const std::vector<TDesignedDocumentScript::TColumnDescription> columns{{0.05}, {0.32}, {0.07}, {0.07},
                                                                           {0.10}, {0.10}, {0.09}};
    std::vector<double> widths{0, 0.10, 0.09, 0.10, 0.10};
    double sum = 0;
    Script.AlignSummaryColumns(columns, widths, sum);
    ASSERT_EQ(widths.size(), 4u);
    const double expected[] = {0.125, 0.1125, 0.125, 0.125};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(widths[i], expected[i], 1e-12);
    EXPECT_NEAR(sum, 0.4875, 1e-12);

    // With no summary columns the call must leave the list empty and the sum as it was, not reset
    // it to 0.
    std::vector<double> none;
    double untouched = 0.3;
    Script.AlignSummaryColumns(columns, none, untouched);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(untouched, 0.3);
}

// One amount on either side of a threshold, with the layout and font it must lead to.
struct TThresholdCase
{
    std::int64_t Grosze; // one item at 0 %, net mode
    // Share of the table width taken by the summary, after the division by the sum of the item
    // columns.
    double SummaryWidth;
    bool ReducedFont;
};

class InvoiceLikeThresholds : public InvoiceLikeScriptTest, public testing::WithParamInterface<TThresholdCase>
{
};

// Two independent limits are tested. 99 999.99 keeps the normal layout and 100 000.00 takes the
// wide one; 999 999.90 still has the full font and 999 999.91 the reduced one, with the layout
// unchanged.
TEST_P(InvoiceLikeThresholds, ChooseTheLayoutAndFont)
{
    const TThresholdCase& c = GetParam();
    // At 0 % the gross amount equals the net amount, so the value given is also the largest total
    // that the thresholds see.
    AddRow(*document.records, {c.Grosze, 0.0});
    TRegularRecordsTableParams params;
    params.ShowRatesSummary = true;
    const std::string section = Section(params);
    EXPECT_NEAR(params.SummaryWidth, c.SummaryWidth, 1e-9);
    const std::string font = "fontsize=\"" + std::to_string(Script.TableFontSize()) + "pt\"";
    EXPECT_EQ(params.FontSizeAttr, c.ReducedFont ? font : "");
    // In the items table and the summary table alike; two blanks where it is empty.
    const std::string attribute = c.ReducedFont ? " " + font + " " : "  ";
    // A result of 0 means that the first line begins with this text, not merely that it contains
    // it.
    EXPECT_EQ(Lines.front().find("<table transparent=\"on\"" + attribute + "border-top"), 0u)
        << Lines.front();
    EXPECT_NE(section.find("align=\"right\" transparent=\"on\"" + attribute + "border-top"),
              std::string::npos);
}

// Normal: 0.39 / 0.80; wide amounts: 0.44 / 0.76.
INSTANTIATE_TEST_SUITE_P(LargestTotal, InvoiceLikeThresholds,
                         testing::Values(TThresholdCase{9999999, 0.4875, false},
                                         TThresholdCase{10000000, 0.44 / 0.76, false},
                                         TThresholdCase{99999990, 0.44 / 0.76, false},
                                         TThresholdCase{99999991, 0.44 / 0.76, true}));

// Seven items make six rate rows, since the two at 23 % are merged. The codes below zero follow
// the real rates: -1 prints as "zw." and -2 as "n.p.". The items are added out of order so that
// the sorting is really exercised.
TEST_F(InvoiceLikeScriptTest, WritesTheRatesFromTheHighestToTheSpecialCodes)
{
    for (const double rate : {5.0, -2.0, 23.0, 0.0, -1.0, 8.0, 23.0})
        AddRow(*document.records, {10000, rate});
    TRegularRecordsTableParams params;
    params.ShowRatesSummary = true;
    Section(params);
    // Six rate rows, then the totals row with its empty rate cell.
    EXPECT_EQ(RateCells(), (std::vector<std::string>{"23%", "8%", "5%", "0%", "zw.", "n.p.", ""}));
    // Net 7 x 100.00; VAT 2 x 23.00 + 8.00 + 5.00.
    EXPECT_EQ(Lines[Lines.size() - 2],
              "<tcell>700,00</tcell><tcell></tcell><tcell>59,00</tcell><tcell>759,00</tcell></trow>");
    // There is an item with rate -2 here, but the invoice is not yet marked as taxed by the
    // customer, and the notice needs both.
    EXPECT_EQ(Script.TaxByCustomerNotice(), "");

    document.invoice.InvoiceData<"taxated_by_customer">().SetValue(true);
    // The rows are still in the document, so the second run differs from the first by the flag
    // alone: the text for -2 gains its asterisk and the notice appears.
    Section(params);
    EXPECT_EQ(RateCells(), (std::vector<std::string>{"23%", "8%", "5%", "0%", "zw.", "n.p.*", ""}));
    EXPECT_EQ(Script.TaxByCustomerNotice(), "*) Podatek od towarów i usług rozliczany przez nabywcę.");
}

// The opposite half of the condition: the flag is set but the only item is at 23 %. The text for
// rate -2 already has the asterisk, as it depends on the flag, while the notice also looks at the
// items and stays empty.
TEST_F(InvoiceLikeScriptTest, NoticeNeedsAnItemNotSubjectToVat)
{
    document.invoice.InvoiceData<"taxated_by_customer">().SetValue(true);
    AddRow(*document.records, {10000, 23.0});
    EXPECT_EQ(Script.TaxByCustomerText(-2.0), "n.p.*");
    EXPECT_EQ(Script.TaxByCustomerNotice(), "");
}

// In mode 3 the summary rows continue the items table instead of forming a table of their own, so
// an empty spanning cell pushes them under the amount columns.
TEST_F(InvoiceLikeScriptTest, MixedModeClosesTheItemsTableWithSpacerLedRows)
{
    document.SetMode(3);
    document.SetSimplified(true);
    Script.Mode = 3;
    Script.Discount = 3;
    AddRow(*document.records, {10000, 23.0});
    TRegularRecordsTableParams params;
    params.ShowRatesSummary = params.ShowDiscount = true;
    params.Simplified = true;
    const std::string section = Section(params);
    // The simplified form was asked for in both the document and the params, and mode 3 switches
    // it off; callers must read the flag again after the call.
    EXPECT_FALSE(params.Simplified);
    // No separate summary table means no widths for one.
    EXPECT_TRUE(params.SummaryColumnWidths.empty());
    EXPECT_EQ(section.find("</table><table"), std::string::npos);
    // The spacer covers number, name, unit, quantity, discount and price, which is 6 columns. The
    // remaining 4, net, rate, VAT and gross, hold the summary.
    const std::string spacer = "<tcell border=\"0\" transparent=\"on\" colspan=\"6\"></tcell>";
    EXPECT_NE(
        section.find("<trow transparent=\"off\">" + spacer + "<tcell textalign=\"center\" colspan=\"4\""),
        std::string::npos);
    // Title and row of the rate, title and row of the totals.
    std::size_t count = 0;
    // Moving on by one character is enough to find the next match, as the spacer text cannot
    // overlap itself.
    for (std::size_t at = section.find(spacer); at != std::string::npos; at = section.find(spacer, at + 1))
        ++count;
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(Lines.back(), "</table>");
}

// 123.00 gross at 23 % holds 23.00 of VAT. The simplified gross form drops the net column, which
// leaves gross, rate and VAT, hence three widths and captions that span 3 columns instead of 4.
TEST_F(InvoiceLikeScriptTest, SimplifiedGrossSummaryHasThreeColumns)
{
    document.SetMode(2);
    Script.Mode = 2;
    AddRow(*document.records, {12300, 23.0, 1.0, Gxdataspace::CalcByGross});
    TRegularRecordsTableParams params;
    params.ShowRatesSummary = params.Simplified = true;
    const std::string section = Section(params);
    EXPECT_TRUE(params.Simplified);
    EXPECT_EQ(params.SummaryColumnWidths.size(), 3u);
    EXPECT_NE(section.find("colspan=\"3\""), std::string::npos);
    EXPECT_EQ(section.find("colspan=\"4\""), std::string::npos);
    EXPECT_EQ(section.find("Wartość||netto"), std::string::npos);
    // The totals row: gross, an empty rate cell, VAT.
    const std::string& totals = Lines[Lines.size() - 3];
    // Checks only how the line starts. The row is found by its position from the end, so a line
    // added after the totals would shift it.
    EXPECT_EQ(totals.find("<tcell>123,00</tcell><tcell></tcell><tcell>23,00</tcell>"), 0u) << totals;
}

// Two different rates are present, yet no rate row may appear. The only line RateCells finds is
// the totals row, whose rate cell is empty.
TEST_F(InvoiceLikeScriptTest, WithoutRatesSummaryNetModeWritesTotalsOnly)
{
    AddRow(*document.records, {10000, 23.0});
    AddRow(*document.records, {10000, 8.0});
    TRegularRecordsTableParams params;
    const std::string section = Section(params);
    EXPECT_EQ(section.find("Zestawienie"), std::string::npos);
    EXPECT_NE(section.find("<trow transparent=\"off\"><tcell textalign=\"center\" colspan=\"4\""),
              std::string::npos);
    EXPECT_NE(section.find(">Razem</tcell></trow>"), std::string::npos);
    EXPECT_EQ(RateCells(), (std::vector<std::string>{""}));
    EXPECT_NE(section.find("margin-bottom=\"0ln\"><columns>"), std::string::npos);
}

} // namespace

namespace {

// Recalculation settings of the invoice with the currency ids and the totals cells expected from
// them. An id of 0 means that amounts are printed without a currency code.
struct TCurrencyCase
{
    bool Render;
    // 1 prints both values, the second on a new line in the cell; 2 prints the recalculated value
    // alone.
    unsigned Visibility;
    unsigned Mode;
    std::uint32_t Items, Summary, Recalc;
    std::string Totals; // the totals row's cells
};

class InvoiceLikeCurrencies : public InvoiceLikeScriptTest, public testing::WithParamInterface<TCurrencyCase>
{
protected:
    // The currency list: the zloty (1) and the euro (2).
    InvoiceLikeCurrencies()
    {
        Gxdataspace::TCurrenciesList stored;
        for (const auto& [id, iso] : {std::pair<std::uint32_t, const char*>{1, "PLN"}, {2, "EUR"}}) {
            Gxdataspace::TCurrency* currency = stored.AddNew();
            currency->SetId(id);
            currency->Prop<"iso">().SetValue(iso);
        }
        // The replies have to be queued before the calls below that load the list. The connection
        // is a member, so it already exists when the constructor body runs.
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {{"1"}, {"2"}}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(stored));
        Gxdataspace::ReloadCurrencies();
        Gxdataspace::Currencies();
    }

    DatacoreTest::TRecordingConnection connection;
};

// 100.00 at a rate of 4.0 gives 400.00 in the second currency. With both values shown, net mode
// puts codes in the summary only, so ItemsCurrency stays 0, while mixed mode needs them in the
// items too, as both share one table.
TEST_P(InvoiceLikeCurrencies, ChooseTheCodesAndSecondLines)
{
    const TCurrencyCase& c = GetParam();
    // 100.00 in currency 2 at 4.0 to the home currency 1.
    document.SetRecalculation(false, 4.0, 1);
    document.invoice.Header<"render_currency_recalc">().SetValue(c.Render);
    document.invoice.Header<"currency_recalc_visibility">().SetValue(c.Visibility);
    document.SetMode(c.Mode);
    Script.Mode = c.Mode;
    AddRow(*document.records, {10000, 0.0});
    TRegularRecordsTableParams params;
    params.ShowRatesSummary = true;
    Section(params);
    EXPECT_EQ(params.ItemsCurrency, c.Items);
    EXPECT_EQ(params.SummaryCurrency, c.Summary);
    EXPECT_EQ(params.RecalcCurrency, c.Recalc);
    // Recalculation reduces the font by itself: 100.00 is far below the amount limit, and the font
    // is reduced even where only the recalculated value is printed.
    EXPECT_EQ(!params.FontSizeAttr.empty(), c.Render);
    EXPECT_EQ(Lines[Lines.size() - 2], c.Totals);
}

INSTANTIATE_TEST_SUITE_P(
    Recalculation, InvoiceLikeCurrencies,
    testing::Values(
        TCurrencyCase{false, 1, 1, 0, 0, 0,
                      "<tcell>100,00</tcell><tcell></tcell><tcell>0,00</tcell><tcell>100,00</tcell></trow>"},
        // The recalculated values alone, without codes.
        TCurrencyCase{true, 2, 3, 0, 0, 0,
                      "<tcell>400,00</tcell><tcell></tcell><tcell>0,00</tcell><tcell>400,00</tcell></trow>"},
        TCurrencyCase{
            true, 1, 1, 0, 2, 1,
            "<tcell>100,00 EUR\r\n400,00 PLN</tcell><tcell></tcell><tcell>0,00 EUR\r\n0,00 PLN</tcell>"
            "<tcell>100,00 EUR\r\n400,00 PLN</tcell></trow>"},
        TCurrencyCase{
            true, 1, 3, 2, 2, 1,
            "<tcell>100,00 EUR\r\n400,00 PLN</tcell><tcell></tcell><tcell>0,00 EUR\r\n0,00 PLN</tcell>"
            "<tcell>100,00 EUR\r\n400,00 PLN</tcell></trow>"}));

} // namespace

namespace {

// An empty list is not a special case: the captions, the totals title and a row of zeros are still
// written, and the normal layout applies. There are no rate rows, so the totals row is the only
// one RateCells finds.
TEST_F(InvoiceLikeScriptTest, EmptyListStillWritesTheWholeSection)
{
    TRegularRecordsTableParams params;
    params.ShowRatesSummary = params.ShowHeaderRow = true;
    Section(params);
    // Stops the test if the output is too short; otherwise Lines.end() - 5 below could point
    // before the start of the vector.
    ASSERT_GE(Lines.size(), 8u);
    EXPECT_NE(Lines.front().find("margin-bottom=\"1ln\">"), std::string::npos);
    EXPECT_NEAR(params.SummaryWidth, 0.4875, 1e-9); // the normal layout
    const std::vector<std::string> tail(Lines.end() - 5, Lines.end());
    EXPECT_NE(tail[0].find(">Wartość||netto</tcell><tcell textalign=\"center\">Stawka||VAT</tcell>"
                           "<tcell textalign=\"center\">Kwota||VAT</tcell><tcell textalign=\"center\">"
                           "Wartość||brutto</tcell></trow>"),
              std::string::npos)
        << tail[0];
    EXPECT_NE(tail[1].find(">Razem</tcell></trow>"), std::string::npos);
    EXPECT_EQ(tail[3], "<tcell>0,00</tcell><tcell></tcell><tcell>0,00</tcell><tcell>0,00</tcell></trow>");
    EXPECT_EQ(tail[4], "</table>");
    EXPECT_EQ(RateCells(), (std::vector<std::string>{""}));
}

// The spacer before the mixed mode summary shows how many columns come before the net amount: 5
// without the discount column and 6 with it. Type 3 without the switch and the switch with type 0
// both give 5; type 1 with the switch gives 6.
TEST_F(InvoiceLikeScriptTest, DiscountColumnNeedsTypeAndSwitch)
{
    document.SetMode(3);
    Script.Mode = 3;
    AddRow(*document.records, {10000, 23.0});
    struct TCase
    {
        unsigned Type;
        bool Show;
        const char* Span;
    };
    for (const TCase& c : {TCase{3, false, "5"}, TCase{0, true, "5"}, TCase{1, true, "6"}}) {
        Script.Discount = c.Type;
        // Fresh params for each case, because the script writes its results into them.
        TRegularRecordsTableParams params;
        params.ShowDiscount = c.Show;
        const std::string section = Section(params);
        EXPECT_NE(section.find(std::string("transparent=\"on\" colspan=\"") + c.Span + "\"></tcell>"),
                  std::string::npos)
            << c.Type << " " << c.Show;
        // Mode 3 without template spacing keeps no margin below the items table.
        EXPECT_NE(Lines.front().find("margin-bottom=\"0ln\">"), std::string::npos);
    }
}

} // namespace

namespace {

// The caption and item rows: the lines between "</columns>" and the VAT part, joined by "\n".
class InvoiceLikeRows : public InvoiceLikeScriptTest
{
protected:
    static void SetUpTestSuite()
    {
        InvoiceLikeScriptTest::SetUpTestSuite();
        TestSupport::SetShellValue("NUMBERS", "TaxUndefined", "-");
        const std::pair<const char*, const char*> captions[] = {
            {"ItemNo", "Lp."},
            {"ProductName", "Towar / usługa /||(symbol statystyczny)"},
            {"ProductName2", "Towar / usługa"},
            {"Measurement", "Jedn. miary"},
            {"Quantity", "Ilość"},
            {"Discount", "Rabat"},
            {"NetPrice", "Cena||netto"},
            {"GrossPrice", "Cena||brutto"},
            {"NetAmount", "Wartość||netto"},
            {"TaxRate", "Stawka||VAT"},
            {"TaxAmount", "Kwota||VAT"},
            {"GrossAmount", "Wartość||brutto"}};
        for (const auto& [key, text] : captions)
            TestSupport::SetShellValue("VAT", key, text);
    }

    void SetUp() override
    {
        InvoiceLikeScriptTest::SetUp();
        // These tests compare the real rows, so the markers are turned off. RateCells is of no use
        // here, as item rows also have two plain cells.
        Script.RealRows = true;
    }

    // Takes the params by value, so whatever the section writes into them is lost to the caller; a
    // test that needs those results has to call Section itself.
    std::string Rows(TRegularRecordsTableParams params)
    {
        Section(params);
        std::string rows;
        bool inside = false;
        for (const std::string& line : Lines) {
            // Two ends are needed. In the net and gross modes the items table is closed before the
            // summary, but in mixed mode the summary follows in the same table, and its first line
            // is known by its colspan.
            if (line.rfind("</table>", 0) == 0 || line.find("colspan=") != std::string::npos)
                break;
            if (inside)
                rows += line + "\n";
            // Set after the append, so the "</columns>" line itself is left out and collecting
            // starts with the next one.
            inside = inside || line == "</columns>";
        }
        return rows;
    }

    // Sets the mode and the discount type in the document and in the script together, so that the
    // two cannot disagree.
    void UseMode(unsigned mode, unsigned discount = 0)
    {
        document.SetMode(mode);
        document.SetDiscountType(discount);
        Script.Mode = mode;
        Script.Discount = discount;
    }
};

// Rows holds the expected caption row from the text of the name cell onwards; empty means that no
// caption row may be written.
struct THeaderCase
{
    unsigned Mode;
    unsigned Discount;
    bool Simplified, Statistical, Show;
    std::string Rows;
};

class InvoiceLikeHeaderRows : public InvoiceLikeRows, public testing::WithParamInterface<THeaderCase>
{
};

TEST_P(InvoiceLikeHeaderRows, FollowTheColumnsOfTheMode)
{
    const THeaderCase& c = GetParam();
    UseMode(c.Mode, c.Discount);
    TRegularRecordsTableParams params;
    params.ShowHeaderRow = c.Show;
    params.ShowDiscount = true;
    params.Simplified = c.Simplified;
    params.StatisticalCaption = c.Statistical;
    // The part shared by all cases ends inside the opened name cell, so Rows must begin with the
    // caption text and close that cell itself. No items are added, so nothing follows the
    // captions.
    const std::string head = Script.HeaderRowStart() + "<tcell>Lp.</tcell><tcell textalign=\"center\">";
    const std::string expected = c.Rows.empty() ? "" : head + c.Rows;
    EXPECT_EQ(Rows(params), expected);
}

// Price, net amount and rate follow one another in both net and mixed mode; mixed mode then adds
// VAT and gross, so the closing "</trow>" is left to the cases.
const std::string NetCaptions =
    "<tcell textalign=\"center\">Cena||netto</tcell>\n"
    "<tcell textalign=\"center\">Wartość||netto</tcell><tcell>Stawka||VAT</tcell>\n";
const std::string UnitAndQuantity = "<tcell>Jedn. miary</tcell><tcell>Ilość</tcell>\n";

INSTANTIATE_TEST_SUITE_P(
    Modes, InvoiceLikeHeaderRows,
    testing::Values(THeaderCase{1, 0, false, false, false, ""},
                    THeaderCase{1, 0, false, true, true,
                                "Towar / usługa /||(symbol statystyczny)</tcell>\n" + UnitAndQuantity +
                                    NetCaptions + "</trow>\n"},
                    THeaderCase{1, 2, false, false, true,
                                "Towar / usługa</tcell>\n" + UnitAndQuantity + "<tcell>Rabat</tcell>\n" +
                                    NetCaptions + "</trow>\n"},
                    THeaderCase{
                        3, 0, false, false, true,
                        "Towar / usługa</tcell>\n" + UnitAndQuantity + NetCaptions +
                            "<tcell textalign=\"center\">Kwota||VAT</tcell><tcell textalign=\"center\">"
                            "Wartość||brutto</tcell>\n</trow>\n"},
                    // Simplified: number, name, gross amount, rate; no discount even with a type.
                    THeaderCase{2, 3, true, false, true,
                                "Towar / usługa</tcell>\n<tcell textalign=\"center\">Wartość||brutto</tcell>"
                                "<tcell>Stawka||VAT</tcell>\n</trow>\n"}));

// Numbers count only active items: the second one is deleted, and the one after it gets number 2,
// not 3. The name and symbol are escaped and joined with " | ", which disappears when there is no
// symbol.
TEST_F(InvoiceLikeRows, NumberActiveItemsWithSymbolsRatesAndDiscounts)
{
    UseMode(1, 3);
    struct TItem
    {
        double Rate;
        std::string Symbol;
        double Discount;
        // Decimals of the unit price after the discount. 123.45 less 10 % is printed as 111,1050
        // with 4 and gives 222,21 for two pieces; a resolution of 0 still prints two decimals.
        unsigned Resolution;
        bool Deleted;
    };
    // First item: 123.45 x 0.875 = 108.01875, printed as 108,02, and 216,04 for two pieces. The
    // rates -1, -2 and -3 cover the three texts that replace a percentage, and a discount of 0 is
    // printed as "0%", not left blank.
    const TItem items[] = {{23, "PKWiU 1.2 & 3", 0.125, 2, false},
                           {8, "", 0.1, 4, true},
                           {-1, "", 0.1, 4, false},
                           {-2, "", 0, 0, false},
                           {-3, "", 0, 2, false}};
    for (const TItem& item : items) {
        GxdataspaceTest::TRowSpec spec{12345, item.Rate, 2.0};
        spec.name = "Śruba <M6>";
        spec.priceResolution = item.Resolution;
        auto* row = AddRow(*document.records, spec);
        row->GetProduct()->Prop<"symbol">().SetValue(item.Symbol);
        row->GetProduct()->Prop<"discount">().SetValue(item.Discount);
        row->SetDeleted(item.Deleted);
    }
    TRegularRecordsTableParams params;
    params.ShowDiscount = true;
    const std::string start = Script.ItemRowStart();
    // The discount in the workstation's format.
    const std::string twelveAndHalf =
        std::string("12") + Velmocommons::UserFormatSettings().decimalSeparator + "5%";
    const std::string rows = Rows(params);
    // 123.45 less the discount, times 2; rates as the shell writes them.
    const std::string expected =
        start +
        "<tcell>1</tcell><tcell>Śruba &lt;M6&gt; | PKWiU 1.2 &amp; 3</tcell>\n"
        "<tcell>szt.</tcell><tcell>2</tcell>\n<tcell>" +
        twelveAndHalf +
        "</tcell>\n<tcell>108,02</tcell>\n"
        "<tcell>216,04</tcell><tcell>23%</tcell>\n</trow>\n" +
        start +
        "<tcell>2</tcell><tcell>Śruba &lt;M6&gt;</tcell>\n<tcell>szt.</tcell><tcell>2</tcell>\n"
        "<tcell>10%</tcell>\n<tcell>111,1050</tcell>\n<tcell>222,21</tcell><tcell>zw.</tcell>\n</trow>\n" +
        start +
        "<tcell>3</tcell><tcell>Śruba &lt;M6&gt;</tcell>\n<tcell>szt.</tcell><tcell>2</tcell>\n"
        "<tcell>0%</tcell>\n<tcell>123,45</tcell>\n<tcell>246,90</tcell><tcell>n.p.</tcell>\n</trow>\n" +
        start +
        "<tcell>4</tcell><tcell>Śruba &lt;M6&gt;</tcell>\n<tcell>szt.</tcell><tcell>2</tcell>\n"
        "<tcell>0%</tcell>\n<tcell>123,45</tcell>\n<tcell>246,90</tcell><tcell>-</tcell>\n</trow>\n";
    EXPECT_EQ(rows, expected);
}

} // namespace

namespace {

// The row's cells after unit and quantity, with the line breaks between them; the rate is among
// them.
struct TRowCurrencyCase
{
    unsigned Mode;
    unsigned Visibility;
    std::string Money; // the money cells of the one row
};

// Reuses the currency list loaded by the parent's constructor. The test below is a plain TEST_F,
// so there is no parameter and GetParam must not be called in it.
class InvoiceLikeRowCurrencies : public InvoiceLikeCurrencies
{
};

// One item of 100.00 net at 23 % gives 23.00 VAT and 123.00 gross; at 4.0 these become 400.00,
// 92.00 and 492.00. Gross mode therefore prints 492,00 as price and amount, while net mode keeps
// 100,00, since there the second values belong to the summary.
TEST_F(InvoiceLikeRowCurrencies, PrintBothValuesOrTheRecalculatedOnes)
{
    Script.RealRows = true;
    TestSupport::SetShellValue("VAT", "ProductName2", "Towar");
    const TRowCurrencyCase cases[] = {
        // Mixed mode, both currencies: every money cell has a second line in the other currency.
        {3, 1,
         "<tcell>100,00 EUR\r\n400,00 PLN</tcell>\n<tcell>100,00 EUR\r\n400,00 "
         "PLN</tcell><tcell>23%</tcell>\n"
         "<tcell>23,00 EUR\r\n92,00 PLN</tcell><tcell>123,00 EUR\r\n492,00 PLN</tcell>\n"},
        // Gross mode, recalculated only: the gross values in the other currency, without codes.
        {2, 2, "<tcell>492,00</tcell>\n<tcell>492,00</tcell><tcell>23%</tcell>\n"},
        // Net mode, both currencies: the items carry no codes and no second lines.
        {1, 1, "<tcell>100,00</tcell>\n<tcell>100,00</tcell><tcell>23%</tcell>\n"}};
    document.SetRecalculation(false, 4.0, 1);
    document.invoice.Header<"render_currency_recalc">().SetValue(true);
    AddRow(*document.records, {10000, 23.0});
    for (const TRowCurrencyCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        document.invoice.Header<"currency_recalc_visibility">().SetValue(c.Visibility);
        document.SetMode(c.Mode);
        Script.Mode = c.Mode;
        TRegularRecordsTableParams params;
        Lines.clear();
        Script.GenerateRecordsTable(*document.records, params);
        std::string row;
        // The item row is known by its number cell, which is on the same line as the row start.
        // The next line holds unit and quantity, so collecting begins two lines on and ends at
        // "</trow>". The "\r\n" inside a cell does not split an entry of Lines.
        for (std::size_t i = 0; i < Lines.size(); ++i)
            if (Lines[i].rfind("<trow", 0) == 0 && Lines[i].find("<tcell>1</tcell>") != std::string::npos)
                for (std::size_t j = i + 2; j < Lines.size() && Lines[j] != "</trow>"; ++j)
                    row += Lines[j] + "\n";
        EXPECT_EQ(row, c.Money);
    }
}

} // namespace
