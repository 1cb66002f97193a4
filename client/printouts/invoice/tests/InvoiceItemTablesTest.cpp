// The invoice's item tables without VAT columns and the daily report's body: their columns always
// fill the table (the plans are normalised), the discount column and the totals' span follow the
// discount type, and a summary report prints its three totals in one text; a farmer's invoice
// captions the refund, not VAT, in every document language.

#include "InvoiceFixture.h"

#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceRecord.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"

#include <regex>

using namespace InvoiceTest;

namespace {

// The widths of the first table with item captions ("Lp."), in per cent.
std::vector<double> ItemColumns(const std::vector<std::string>& lines)
{
    // Widths are collected between <columns> and </columns>, but only the line after the closing
    // tag shows whose they are. If it holds the "Lp." caption they are returned, otherwise they
    // are dropped and the search goes on with the next table.
    std::vector<double> widths;
    bool inTable = false;
    const std::regex column("<col width=\"([0-9.]+)%\"");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "<columns>")
            inTable = i + 1 < lines.size();
        if (lines[i] == "</columns>") {
            if (i + 1 < lines.size() && lines[i + 1].find(">Lp.</tcell>") != std::string::npos)
                return widths;
            widths.clear();
            inTable = false;
        }
        std::smatch match;
        if (inTable && std::regex_search(lines[i], match, column))
            widths.push_back(std::stod(match[1]));
    }
    // No items table was found. Callers assert the number of columns first, so they never index
    // into this empty result.
    return {};
}

double Sum(const std::vector<double>& values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    return sum;
}

// Counts lines, not occurrences: a text that stands twice on one line counts once.
long CountIn(const std::vector<std::string>& lines, const std::string& text)
{
    long count = 0;
    for (const std::string& line : lines)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// The captions of the items table's header row, the row that starts with the item number's cell.
std::vector<std::string> HeaderCaptions(const std::vector<std::string>& lines)
{
    std::vector<std::string> captions;
    // Captures the text of a cell that has no tags inside; the "||" line breaks of the captions
    // stay in it.
    const std::regex cell("<tcell[^>]*>([^<]*)</tcell>");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // rfind with position 0 tests whether the line starts with the tag. The first such line
        // that also holds a centred cell is taken as the header, so a table with centred cells
        // printed earlier would be picked instead.
        if (lines[i].rfind("<trow", 0) != 0 || lines[i].find("textalign=\"center\">") == std::string::npos)
            continue;
        // A row may be spread over several lines, so they are joined up to its closing tag before
        // the cells are matched.
        std::string row;
        for (std::size_t j = i; j < lines.size() && row.find("</trow>") == std::string::npos; ++j)
            row += lines[j];
        for (auto at = std::sregex_iterator(row.begin(), row.end(), cell); at != std::sregex_iterator(); ++at)
            captions.push_back((*at)[1]);
        return captions;
    }
    return captions;
}

class InvoiceItemTables : public InvoiceFixture
{
protected:
    // Unlike the fixture's Make, takes any kind of invoice and uses default print options. Mode 1
    // prints the original alone, so a count of 1 in the tests means once in the document and is
    // not doubled by a copy.
    std::vector<std::string> MakeFor(const Gxdataspace::TBasicInvoice& invoice)
    {
        Docoutput::TInvoiceScript script(A4, {});
        script.SetDocument(invoice);
        script.SetPrintMode(1);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }
};

// The discount column adds 9 to widths that made 100, so each share is divided by 109 and the name
// column shrinks from 61 to about 55.96 per cent. Without that scaling the columns would overrun
// the table.
TEST_F(InvoiceItemTables, MarginPlansFillTheTable)
{
    struct TCase
    {
        unsigned Discount;
        std::size_t Columns;
        const char* Span;
        double Name; // the name column's share: 61 of 100 or of 109
    };
    for (const TCase& c :
         {TCase{0, 5, "colspan=\"4\"", 61.0}, TCase{3, 6, "colspan=\"5\"", 61.0 / 109 * 100}}) {
        SCOPED_TRACE(c.Discount);
        // A new invoice for each case, so that the single record of one does not add a row to the
        // next.
        Gxdataspace::TMarginInvoice invoice;
        invoice.Header<"document_type">().SetValue(9u);
        invoice.Header<"serial_no">().SetValue("FV 12/03/2026");
        invoice.InvoiceData<"discount_type">().SetValue(c.Discount);
        Gxdataspace::TMarginInvoiceRecord& record = *invoice.GetRecords()->AddNew();
        record.GetProduct()->Prop<"name">().SetValue("Obraz olejny");
        record.GetProduct()->Prop<"symbol">().SetValue("PKWiU 90.03");
        record.GetProduct()->Prop<"unit_type">().SetValue("szt.");
        // Set in both cases, but printed as 5% only when the invoice's discount type calls for the
        // column.
        record.GetProduct()->Prop<"discount">().SetValue(0.05);
        record.SetGrossPrice(Velmocommons::Currency::FromDouble(1500));
        record.SetQuantity(1);
        const std::vector<std::string> lines = MakeFor(invoice);
        const std::vector<double> columns = ItemColumns(lines);
        ASSERT_EQ(columns.size(), c.Columns);
        EXPECT_NEAR(Sum(columns), 100, 1e-9);
        EXPECT_NEAR(columns[1], c.Name, 1e-9);
        // The span covers all columns but the last, 4 of 5 or 5 of 6, so it has to grow with the
        // discount column. Two lines of the printout use it.
        EXPECT_EQ(CountIn(lines, c.Span), 2);
        EXPECT_EQ(CountIn(lines, "<tcell>Obraz olejny | PKWiU 90.03</tcell>"), 1);
        EXPECT_EQ(CountIn(lines, "<tcell>5%</tcell>"), c.Discount == 0 ? 0 : 1);
        EXPECT_EQ(CountIn(lines, ">Należność</tcell></trow>"), 1);
    }
}

TEST_F(InvoiceItemTables, ExemptInvoiceHasNoVatColumns)
{
    // The typical invoice has VAT rates in its rows; the flag alone must be enough to drop the VAT
    // columns.
    document.invoice.InvoiceData<"exempted">().SetValue(true);
    const std::vector<std::string> lines = MakeFor(document.invoice);
    const std::vector<double> columns = ItemColumns(lines);
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_NEAR(Sum(columns), 100, 1e-9);
    EXPECT_EQ(CountIn(lines, "Stawka||VAT"), 0);
    // Price and value captions directly side by side, without the word for net or gross, show that
    // the table is the exempt one.
    EXPECT_EQ(
        CountIn(lines, "<tcell textalign=\"center\">Cena</tcell><tcell textalign=\"center\">Wartość</tcell>"),
        1);
    // The net total of the forty items under the amount column.
    EXPECT_EQ(CountIn(lines, "colspan=\"5\"></tcell><tcell>3 740,00</tcell></trow>"), 1);
}

TEST_F(InvoiceItemTables, SummaryDailyReportWritesItsThreeTotals)
{
    Gxdataspace::TDailyReport report;
    report.Header<"document_type">().SetValue(10u);
    // Type 2 is the summary report. It has no data here, so the three totals are zero and still
    // have to be printed.
    report.GetReportTypeProperty()->SetValue(2);
    const std::vector<std::string> lines = MakeFor(report);
    EXPECT_EQ(CountIn(lines, ">SPRZEDAŻ</p>"), 1);
    EXPECT_EQ(
        CountIn(lines, "<text>Wartość netto: 0,00\r\nKwota VAT: 0,00\r\nWartość brutto: 0,00\r\n</text>"), 1);
    // A summary report lists no items, so the header of an items table must not appear.
    EXPECT_EQ(CountIn(lines, ">Lp.</tcell>"), 0);
}

TEST_F(InvoiceItemTables, OrderSpecificationFollowsScopeModeAndItems)
{
    // One condition is changed at a time from the first case, which prints the heading: scope 1,
    // mode 3 and a missing item each remove it. The exempt case keeps it and expects the price and
    // value captions twice.
    struct TCase
    {
        unsigned Scope, Mode;
        bool Items, Exempt;
        long Headings, ExemptCaptions;
    };
    // Advance and final invoices (scopes 2, 3) print it unless its mode is 3 or it is empty; an
    // exempt invoice's table has no VAT columns.
    const TCase cases[] = {{2, 1, true, false, 1, 0},
                           {3, 1, true, true, 1, 2},
                           {1, 1, true, false, 0, 0},
                           {2, 3, true, false, 0, 0},
                           {2, 1, false, false, 0, 0}};
    for (const TCase& c : cases) {
        // Built anew for each case, since rows added to the specification would otherwise remain
        // for the case without items.
        GxdataspaceTest::TTestVatDocument invoice;
        GxdataspaceTest::FillTypicalVatInvoice(invoice);
        invoice.invoice.InvoiceData<"scope">().SetValue(c.Scope);
        invoice.invoice.InvoiceData<"order_specification_mode">().SetValue(c.Mode);
        invoice.invoice.InvoiceData<"exempted">().SetValue(c.Exempt);
        if (c.Items)
            GxdataspaceTest::AddRow(*invoice.specification, {50000, 23.0, 2.0});
        const std::vector<std::string> lines = MakeFor(invoice.invoice);
        EXPECT_EQ(CountIn(lines, ">SPECYFIKACJA ZAMÓWIENIA</p>"), c.Headings) << c.Scope << " " << c.Mode;
        // The exempt items table and the exempt specification table.
        EXPECT_EQ(CountIn(lines, ">Cena</tcell><tcell textalign=\"center\">Wartość</tcell>"),
                  c.ExemptCaptions);
    }
}

} // namespace

TEST_F(InvoiceItemTables, AFarmersInvoiceCaptionsTheRefundNotVat)
{
    // The fixture loads languages 0 and 1 only; the loop below prints in 2 and 3 as well.
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(2, 20113));
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(3, 20114));
    Gxdataspace::TRRInvoice invoice;
    invoice.Header<"document_type">().SetValue(3u);
    invoice.Header<"serial_no">().SetValue("RR 4/03/2026");
    // The mixed mode shows net amount, rate, refund and gross amount together, so a single header
    // holds every refund caption.
    invoice.InvoiceData<"calculation_mode">().SetValue(3u);
    GxdataspaceTest::TRowSpec row{80000, 7, 2};
    row.name = "Żyto konsumpcyjne";
    row.unit = "t";
    GxdataspaceTest::AddRow(*invoice.GetRecords(), row);
    // The refund's texts are Polish in every shell: the farmer's invoice is a Polish document.
    const std::vector<std::string> expected = {
        "Lp.", "Produkt / usługa / (opis / jakość)", "Jedn. miary", "Ilość", "Cena||netto", "Wartość||netto",
        "Stawka||zwrotu", "Zwrot||VAT", "Wartość||brutto"};
    // Indexed by the document language, so the order has to follow the language numbers.
    const char* netAmount[] = {"Wartość||netto", "Total||price", "Netto-||betrag", "Bedrag||excl. btw"};
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        invoice.Header<"language">().SetValue(static_cast<std::uint32_t>(language));
        // Copied in each round, so the net caption of one language does not stay for the next.
        std::vector<std::string> wanted = expected;
        // The net amount keeps the invoices' caption of the language.
        wanted[5] = netAmount[language];
        EXPECT_EQ(HeaderCaptions(MakeFor(invoice)), wanted);
    }
}

// Prints both kinds of invoice in modes 1, 2 and 3, because the summary's captions have to follow
// the kind of document in each of them and not only in one layout.
TEST_F(InvoiceItemTables, AFarmersInvoiceSummarisesTheRefundByRateAndAVatInvoiceTheVat)
{
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(2, 20113));
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(3, 20114));
    Gxdataspace::TRRInvoice farmers;
    farmers.Header<"document_type">().SetValue(3u);
    farmers.Header<"serial_no">().SetValue("RR 4/03/2026");
    GxdataspaceTest::TRowSpec row{80000, 7, 2};
    row.name = "Żyto konsumpcyjne";
    row.unit = "t";
    GxdataspaceTest::AddRow(*farmers.GetRecords(), row);
    // These arrays are indexed by language and hold Polish and English only, so the VAT loop must
    // stop at 2. The farmer's loop runs over four languages because it expects the same Polish
    // texts in each.
    const char* vatTitle[] = {"Zestawienie wg stawek", "Total by VAT rates"};
    const char* vatRate[] = {"Stawka||VAT", "VAT||rate"};
    const char* vatAmount[] = {"Kwota||VAT", "VAT||amount"};
    for (const unsigned mode : {1u, 2u, 3u}) {
        farmers.InvoiceData<"calculation_mode">().SetValue(mode);
        document.invoice.InvoiceData<"calculation_mode">().SetValue(mode);
        for (int language = 0; language < 2; ++language) {
            SCOPED_TRACE(testing::Message() << "VAT, mode " << mode << ", language " << language);
            document.invoice.Header<"language">().SetValue(static_cast<std::uint32_t>(language));
            const std::string text = Joined(MakeFor(document.invoice));
            EXPECT_NE(text.find(std::string(">") + vatTitle[language] + "</tcell>"), std::string::npos);
            // The word belongs to the refund's rate caption, so not even the items table of a VAT
            // invoice may contain it.
            EXPECT_EQ(text.find("zwrotu"), std::string::npos);
            // Rate directly followed by tax amount is expected in the net and gross modes only;
            // for mode 3 the title and the absent refund caption are what is checked.
            if (mode != 3) {
                EXPECT_NE(text.find(std::string(">") + vatRate[language] + "</tcell><tcell textalign=\"center\">" +
                                    vatAmount[language] + "</tcell>"),
                          std::string::npos);
            }
        }
        // The refund's texts are Polish in every shell, as the refund's item captions are.
        for (int language = 0; language < 4; ++language) {
            SCOPED_TRACE(testing::Message() << "farmer's, mode " << mode << ", language " << language);
            farmers.Header<"language">().SetValue(static_cast<std::uint32_t>(language));
            const std::string text = Joined(MakeFor(farmers));
            // The title is the same as on a Polish VAT invoice, so it does not tell the two apart;
            // the captions checked next do.
            EXPECT_NE(text.find(">Zestawienie wg stawek</tcell>"), std::string::npos);
            // Searched in the whole printout, so the items table is covered too. The bare word VAT
            // could not be used, because the refund's own caption "Zwrot||VAT" contains it.
            EXPECT_EQ(text.find("Stawka||VAT"), std::string::npos);
            EXPECT_EQ(text.find("Kwota||VAT"), std::string::npos);
            if (mode != 3) {
                EXPECT_NE(text.find(">Stawka||zwrotu</tcell><tcell textalign=\"center\">Zwrot||VAT</tcell>"),
                          std::string::npos);
            }
        }
    }
}
