// The correction invoice's body: each column plan and layout against its stored markup in golden/
// (KV_UPDATE_GOLDEN=1 rewrites them), and the rules that the stored files would hide: the header's
// captions and column count, the summary's widths, the rates the differences count under, the
// recalculated values, the legacy and farmer variants.

#include "CorrectionFixture.h"

#include "client/printouts/invoice/CorrectionTablePlan.h"
#include "shared/datamodel/corrections/CrtInvoiceData.h"
#include "testsupport/files/TestFiles.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

using namespace InvoiceTest;

namespace {

long OccurrencesOf(const std::string& text, const std::string& part)
{
    long count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string ReadStoredMarkup(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The captions of the items table's header row, in order.
std::vector<std::string> CorrectionCaptions(const std::string& markup)
{
    const std::size_t start = markup.find("<trow transparent=\"off\" bcgcolor=\"#");
    const std::string row = markup.substr(start, markup.find("</trow>", start) - start);
    std::vector<std::string> captions;
    const std::regex cell("<tcell textalign=\"center\">([^<]*)</tcell>");
    for (auto it = std::sregex_iterator(row.begin(), row.end(), cell); it != std::sregex_iterator(); ++it)
        captions.push_back((*it)[1]);
    return captions;
}

struct TCorrectionLayoutCase
{
    const char* Name;
    std::function<void(Gxdataspace::TCrtInvoice&)> Set;
    std::vector<std::string> Captions; // after the number, the name and the label cell
};

void SetCalculationMode(Gxdataspace::TCrtInvoice& correction, unsigned mode)
{
    correction.InvoiceData<"calculation_mode">().SetValue(mode);
}

void WithDiscountColumn(Gxdataspace::TCrtInvoice& correction)
{
    correction.InvoiceData<"discount_type">().SetValue(3u);
}

class CorrectionLayout : public CorrectionPrintFixture,
                         public testing::WithParamInterface<TCorrectionLayoutCase>
{
};

TEST_P(CorrectionLayout, MatchesStoredMarkup)
{
    const TCorrectionLayoutCase& c = GetParam();
    c.Set(correction);
    const std::string markup = Joined(Body());
    ASSERT_FALSE(markup.empty());
    const std::string golden = TestSupport::SourceFolder() + "/golden/correction-" + c.Name + ".markup";
    if (std::getenv("KV_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << markup;
    }
    const std::string stored = ReadStoredMarkup(golden);
    ASSERT_FALSE(stored.empty()) << "missing " << golden << "; KV_UPDATE_GOLDEN=1 makes it";
    EXPECT_EQ(markup, stored) << golden << " differs; KV_UPDATE_GOLDEN=1 rewrites it";
    if (!c.Captions.empty()) {
        std::vector<std::string> expected = {"Lp.", "Towar / usługa"};
        expected.insert(expected.end(), c.Captions.begin(), c.Captions.end());
        EXPECT_EQ(CorrectionCaptions(markup), expected);
        // The items table: one column per caption and the label's.
        const std::size_t columns = markup.find("<columns>");
        EXPECT_EQ(OccurrencesOf(markup.substr(columns, markup.find("</columns>") - columns), "<col width="),
                  long(expected.size() + 1))
            << markup;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, CorrectionLayout,
    testing::Values(
        TCorrectionLayoutCase{"net",
                              [](Gxdataspace::TCrtInvoice& c) { SetCalculationMode(c, 1); },
                              {"Jedn.||miary", "Ilość", "Cena||netto", "Wartość||netto", "Stawka||VAT"}},
        TCorrectionLayoutCase{
            "net-discount",
            [](Gxdataspace::TCrtInvoice& c) {
                SetCalculationMode(c, 1);
                WithDiscountColumn(c);
            },
            {"Jedn.||miary", "Ilość", "Rabat", "Cena||netto", "Wartość||netto", "Stawka||VAT"}},
        TCorrectionLayoutCase{"gross",
                              [](Gxdataspace::TCrtInvoice& c) { SetCalculationMode(c, 2); },
                              {"Jedn.||miary", "Ilość", "Cena||brutto", "Wartość||brutto", "Stawka||VAT"}},
        TCorrectionLayoutCase{
            "gross-discount",
            [](Gxdataspace::TCrtInvoice& c) {
                SetCalculationMode(c, 2);
                WithDiscountColumn(c);
            },
            {"Jedn.||miary", "Ilość", "Rabat", "Cena||brutto", "Wartość||brutto", "Stawka||VAT"}},
        TCorrectionLayoutCase{"mixed",
                              [](Gxdataspace::TCrtInvoice& c) { SetCalculationMode(c, 3); },
                              {"Jedn.||miary", "Ilość", "Cena||netto", "Wartość||netto", "Stawka||VAT",
                               "Kwota||VAT", "Wartość||brutto"}},
        TCorrectionLayoutCase{"mixed-discount",
                              [](Gxdataspace::TCrtInvoice& c) {
                                  SetCalculationMode(c, 3);
                                  WithDiscountColumn(c);
                              },
                              {"Jedn.||miary", "Ilość", "Rabat", "Cena||netto", "Wartość||netto",
                               "Stawka||VAT", "Kwota||VAT", "Wartość||brutto"}},
        TCorrectionLayoutCase{"simplified",
                              [](Gxdataspace::TCrtInvoice& c) {
                                  SetCalculationMode(c, 2);
                                  c.InvoiceData<"simplified">().SetValue(true);
                              },
                              {"Wartość||brutto", "Stawka||VAT"}},
        TCorrectionLayoutCase{"exempted",
                              [](Gxdataspace::TCrtInvoice& c) {
                                  SetCalculationMode(c, 2);
                                  c.InvoiceData<"exempted">().SetValue(true);
                              },
                              {"Jedn.||miary", "Ilość", "Cena", "Wartość"}},
        // A margin correction stored in net mode is laid out by gross: six columns, six cells a row.
        TCorrectionLayoutCase{"margin",
                              [](Gxdataspace::TCrtInvoice& c) {
                                  SetCalculationMode(c, 1);
                                  c.Corrected<"ci_type">().SetValue(9u);
                              },
                              {"Jedn.||miary", "Ilość", "Należność"}},
        TCorrectionLayoutCase{"data-only",
                              [](Gxdataspace::TCrtInvoice& c) {
                                  c.CrtData<"adjust_records">().SetValue(false);
                                  c.CrtData<"crt_serial_no">().SetValue("FV 12/03/2026/A");
                                  c.CrtData<"adjust_issuer">().SetValue(true);
                                  c.CrtData<"adjust_recipient">().SetValue(true);
                              },
                              {}},
        TCorrectionLayoutCase{"legacy-period",
                              [](Gxdataspace::TCrtInvoice& c) {
                                  c.CrtData<"legacy_layout">().SetValue(true);
                                  c.CrtData<"crt_serial_no">().SetValue("FV 12/03/2026/A");
                                  c.CrtData<"adjust_issuer">().SetValue(true);
                                  c.Corrected<"ci_periodical_sale">().SetValue(true);
                              },
                              {"Jedn.||miary", "Ilość", "Cena||netto", "Wartość||netto", "Stawka||VAT"}}),
    [](const auto& test) {
        std::string name = test.param.Name;
        std::erase(name, '-');
        return name;
    });

// The share of the summary and its place on an A4 page with 25 mm side margins.
TEST_F(CorrectionPrintFixture, NetSummaryTakesItsShareOfThePrintableWidth)
{
    Layout.DocumentSpacing().LeftMargin = 25;
    Layout.DocumentSpacing().RightMargin = 25;
    const std::string markup = Joined(Body());
    // 0.38 of the plan's 0.79, of 160 mm in 210 mm: 36.65 %.
    const std::regex width("<table width=\"([0-9.]+)%\" align=\"right\"");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(markup, match, width)) << markup;
    EXPECT_NEAR(std::stod(match[1]), 0.38 / 0.79 * 100 * 160 / 210, 1e-9);
    // The columns of the summary add up to its share of the items table.
    const std::size_t summary = markup.find("<table width=");
    const std::string columns = markup.substr(summary, markup.find("</columns>", summary) - summary);
    const std::regex col("<col width=\"([0-9.]+)%\"");
    double sum = 0;
    for (auto it = std::sregex_iterator(columns.begin(), columns.end(), col); it != std::sregex_iterator();
         ++it)
        sum += std::stod((*it)[1]);
    EXPECT_NEAR(sum, 0.38 / 0.79 * 100, 1e-9);
}

// The summary shows the data model's differences by rate: a rate that changes moves the item's
// amounts from its old rate to its new one, and the rows add up to the totals.
TEST_F(CorrectionPrintFixture, ChangedRateMovesTheItemBetweenTheRates)
{
    const std::string markup = Joined(Body());
    const std::size_t summary = markup.find("Zestawienie wg stawek");
    ASSERT_NE(summary, std::string::npos) << markup;
    const std::string rows = markup.substr(summary);
    // The first item lowers the net by 10,00 at 23 %; the second moves 42,00 from 23 to 8 %.
    for (const char* row :
         {"<tcell>-52,00</tcell><tcell>23%</tcell><tcell>-11,96</tcell><tcell>-63,96</tcell>",
          "<tcell>42,00</tcell><tcell>8%</tcell><tcell>3,36</tcell><tcell>45,36</tcell>",
          "<tcell>-10,00</tcell><tcell></tcell><tcell>-8,60</tcell><tcell>-18,60</tcell>"})
        EXPECT_NE(rows.find(row), std::string::npos) << row << "\n" << rows;
    EXPECT_EQ(OccurrencesOf(rows, "%</tcell>"), 2);
}

// An RR correction names the farmer's parties: the issuer is the purchaser, the recipient the seller.
TEST_F(CorrectionPrintFixture, FarmerCorrectionSwapsThePartyHeadings)
{
    SetCorrectedKind(3);
    correction.CrtData<"adjust_issuer">().SetValue(true);
    correction.CrtData<"adjust_recipient">().SetValue(true);
    const std::string markup = Joined(Body());
    const std::size_t purchaser = markup.find("KOREKTA DANYCH NABYWCY");
    const std::size_t seller = markup.find("KOREKTA DANYCH SPRZEDAWCY");
    ASSERT_NE(purchaser, std::string::npos) << markup;
    ASSERT_NE(seller, std::string::npos) << markup;
    EXPECT_LT(purchaser, markup.find("Przedsiębiorstwo Źdźbło"));
    EXPECT_LT(markup.find("Przedsiębiorstwo Źdźbło"), seller);
    EXPECT_LT(seller, markup.find("ĄĘŁŚŻ Hurtownia"));
}

// The current layout prints no sale date; the legacy one prints it, as month and year for a
// continuous sale, and not at all for an exempt seller's legacy dates.
TEST_F(CorrectionPrintFixture, SaleDateOnlyInTheLegacyLayout)
{
    EXPECT_EQ(Joined(Body()).find("Data sprzedaży"), std::string::npos);
    correction.CrtData<"legacy_layout">().SetValue(true);
    EXPECT_NE(Joined(Body()).find("Data sprzedaży: 13.03.2026"), std::string::npos) << Joined(Body());
    correction.Corrected<"ci_continuous_sale">().SetValue(true);
    EXPECT_NE(Joined(Body()).find("Data sprzedaży: marzec 2026"), std::string::npos) << Joined(Body());
    SetMode(2);
    correction.InvoiceData<"exempted">().SetValue(true);
    correction.InvoiceData<"legacy_exempted_dates">().SetValue(true);
    EXPECT_EQ(Joined(Body()).find("Data sprzedaży"), std::string::npos);
}

TEST_F(CorrectionPrintFixture, SameOrEmptyCorrectedNumberPrintsNoNumberCorrection)
{
    for (const char* number : {"", "FV 12/03/2026"}) {
        correction.CrtData<"crt_serial_no">().SetValue(number);
        EXPECT_EQ(Joined(Body()).find("KOREKTA NUMERU KOLEJNEGO"), std::string::npos) << number;
    }
    correction.CrtData<"crt_serial_no">().SetValue("FV 12/03/2026/A");
    EXPECT_NE(Joined(Body()).find("KOREKTA NUMERU KOLEJNEGO</p><p transparent=\"on\" margin-bottom"),
              std::string::npos)
        << Joined(Body());
}

TEST_F(CorrectionPrintFixture, DataOnlyCorrectionEndsAtTheSalesHeading)
{
    correction.CrtData<"adjust_records">().SetValue(false);
    const std::vector<std::string> lines = Body();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(">KOREKTA SPRZEDAŻY</p>"), std::string::npos) << lines.back();
    EXPECT_EQ(Joined(lines).find("<table"), std::string::npos);
}

// Only the recalculated values: a unit price of 42 in zloty at 4.2 is 10; in euro it is 176.40; a
// rate of 0 leaves it unconverted.
TEST_F(CorrectionPrintFixture, RecalculatedOnlyConvertsThePricesByTheBaseCurrency)
{
    struct TCase
    {
        std::uint32_t Base, Recalc;
        double Rate;
        const char* Price;
    };
    for (const TCase& c : {TCase{1, 2, 4.2, "10,00"}, TCase{2, 1, 4.2, "176,40"}, TCase{1, 2, 0, "42,00"}}) {
        SCOPED_TRACE(c.Price);
        correction.Header<"base_currency">().SetValue(c.Base);
        correction.Header<"recalc_currency">().SetValue(c.Recalc);
        correction.Header<"recalc_between_currencies">().SetValue(true);
        correction.Header<"render_currency_recalc">().SetValue(true);
        correction.Header<"currency_recalc_visibility">().SetValue(2u);
        correction.Header<"exchange_rate">().SetValue(c.Rate);
        correction.Header<"denominator">().SetValue(1u);
        const std::string markup = Joined(Body());
        // The second item's unit price, the last cell of a line, before and after.
        const std::string item = markup.substr(markup.find("Łożysko"));
        EXPECT_EQ(OccurrencesOf(item.substr(0, item.find("korekta:")),
                                std::string("dot\">") + c.Price + "</tcell>\n"),
                  2)
            << item;
    }
}

} // namespace
