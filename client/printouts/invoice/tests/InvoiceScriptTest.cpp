// The invoice script's markup over a real VAT invoice: pages and copy captions by print mode, the
// title by kind and date, the KSeF block by status, which signatures print, the daily report's
// signature caption, the seller's VAT number by the transactions the company ticks, and the paper
// check.

#include "InvoiceFixture.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "testsupport/datamodel/ShellValues.h"

#include <memory>

#include <regex>

using namespace InvoiceTest;

namespace {

// The copy caption of every title, in order.
std::vector<std::string> TitleCaptions(const std::vector<std::string>& lines)
{
    std::vector<std::string> captions;
    const std::regex title(" FV 12/03/2026&#13;&#10;([^<]*)</text>");
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, title))
            captions.push_back(match[1]);
    }
    return captions;
}

long CountOf(const std::vector<std::string>& lines, const std::string& text)
{
    long count = 0;
    for (const std::string& line : lines)
        for (std::size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + 1))
            ++count;
    return count;
}

struct TInvoicePagesCase
{
    int Mode;
    int Count;
    bool SecondLanguage;
    std::vector<std::string> Captions;
    long Breaks;
};

class InvoicePages : public InvoiceFixture, public testing::WithParamInterface<TInvoicePagesCase>
{
};

TEST_P(InvoicePages, WriteTheirCaptionsAndPageBreaks)
{
    const TInvoicePagesCase& c = GetParam();
    document.invoice.Header<"use_language_2">().SetValue(c.SecondLanguage);
    const std::vector<std::string> lines = Make(c.Mode, c.Count);
    EXPECT_EQ(TitleCaptions(lines), c.Captions);
    EXPECT_EQ(CountOf(lines, "<pagebreak />"), c.Breaks);
    EXPECT_EQ(lines.back(), "</body></document>");
}

const std::string Original = "oryginał", Copy = "kopia", Both = "oryginał / kopia";

INSTANTIATE_TEST_SUITE_P(
    ModesAndCounts, InvoicePages,
    testing::Values(TInvoicePagesCase{0, 3, false, {Original, Copy, Copy, Copy}, 3},
                    TInvoicePagesCase{0, 1, false, {Original, Copy}, 1},
                    // No copy pages, and no break that would leave a blank page.
                    TInvoicePagesCase{0, 0, false, {Original}, 0},
                    TInvoicePagesCase{1, 2, false, {Original}, 0}, TInvoicePagesCase{2, 2, false, {Copy}, 0},
                    TInvoicePagesCase{3, 2, false, {Both}, 0},
                    TInvoicePagesCase{4, 2, false, {Both, Both}, 1}, TInvoicePagesCase{5, 2, false, {""}, 0},
                    TInvoicePagesCase{6, 2, false, {"", ""}, 1},
                    // The English version repeats every page after one more break.
                    TInvoicePagesCase{0, 1, true, {Original, Copy, "original", "copy"}, 3}));

struct TTitleCase
{
    unsigned Kind;
    int Year, Month, Day;
    std::string Title;
};

class InvoiceTitles : public InvoiceFixture, public testing::WithParamInterface<TTitleCase>
{
};

TEST_P(InvoiceTitles, FollowKindAndDate)
{
    const TTitleCase& c = GetParam();
    document.invoice.Header<"document_type">().SetValue(c.Kind);
    document.invoice.Header<"date_of_issue">().SetValue(Date(c.Year, c.Month, c.Day));
    const std::string markup = Joined(Make(1));
    EXPECT_NE(markup.find(">" + c.Title + " nr FV 12/03/2026&#13;&#10;oryginał</text>"), std::string::npos)
        << markup;
}

INSTANTIATE_TEST_SUITE_P(CashMethodFrom2013, InvoiceTitles,
                         testing::Values(TTitleCase{2, 2012, 12, 31, "FAKTURA VAT MP"},
                                         TTitleCase{2, 2013, 1, 1, "FAKTURA VAT - METODA KASOWA"},
                                         TTitleCase{1, 2013, 1, 1, "FAKTURA VAT"},
                                         TTitleCase{6, 2026, 3, 14, "FAKTURA PRO FORMA"}));

struct TKsefCase
{
    unsigned Status;
    long Images;
    std::vector<std::string> Texts; // the block's title and captions
};

class InvoiceKsefBlocks : public InvoiceFixture, public testing::WithParamInterface<TKsefCase>
{
};

TEST_P(InvoiceKsefBlocks, FollowTheStatus)
{
    const TKsefCase& c = GetParam();
    Gxdataspace::TRegularInvoice& invoice = document.invoice;
    invoice.InvoiceData<"ksef_status">().SetValue(c.Status);
    invoice.InvoiceData<"ksef_offline">().SetValue(c.Status == 2);
    invoice.InvoiceData<"ksef_offline_original_hash">().SetValue(
        "UtQp9Gpc51y-u3xApZjIjgkpZ01js-J8KflSPW8WzIE=");
    invoice.InvoiceData<"ksef_cert2_serial_no">().SetValue("01F20A5D352AE590");
    invoice.InvoiceData<"ksef_offline_link2_sign">().SetValue("c2lnbmF0dXJl");
    invoice.InvoiceData<"ksef_context_type">().SetValue(1u);
    invoice.InvoiceData<"ksef_context_id">().SetValue("5261040828");
    const std::vector<std::string> lines = Make(1);
    // Pictures with a file: the QR codes (the template's logo has none).
    EXPECT_EQ(CountOf(lines, ".png\" width=\"40mm\""), c.Images);
    EXPECT_EQ(CountOf(lines, "<div breakable=\"off\" margin-top=\"1ln\" >"), c.Texts.empty() ? 0 : 1);
    for (const std::string& text : c.Texts)
        EXPECT_EQ(CountOf(lines, text), 1) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, InvoiceKsefBlocks,
    // Sent but not accepted yet: the block without the picture, whose link needs the accepted hash.
    testing::Values(TKsefCase{1, 0, {">Faktura w KSeF</p>"}},
                    TKsefCase{4, 1, {">Faktura w KSeF</p>", ">5261040828-20260314-0100A0B1C2D3-4E</p>"}},
                    TKsefCase{2, 2, {">Faktura w KSeF</p>", ">OFFLINE</p>", ">CERTYFIKAT</p>"}},
                    TKsefCase{5, 0, {}}));

TEST_F(InvoiceFixture, SignaturesFollowKindAndTemplate)
{
    struct TCase
    {
        unsigned Kind;
        bool TemplatePrints;
        bool Issuer, Recipient;
    };
    // A farmer's invoice always carries both, a receipt the issuer's, a correction the recipient's,
    // an internal invoice never the recipient's.
    const TCase cases[] = {{1, true, true, true},   {1, false, false, false}, {3, false, true, true},
                           {7, false, true, false}, {5, false, false, true},  {8, true, true, false}};
    for (const TCase& c : cases) {
        std::unique_ptr<Gxdataspace::TBasicInvoice> invoice;
        if (c.Kind == 3)
            invoice = std::make_unique<Gxdataspace::TRRInvoice>();
        else if (c.Kind == 7)
            invoice = std::make_unique<Gxdataspace::TReceipt>();
        else if (c.Kind == 5)
            invoice = std::make_unique<Gxdataspace::TCrtInvoice>();
        else
            invoice = std::make_unique<Gxdataspace::TRegularInvoice>();
        invoice->Header<"document_type">().SetValue(c.Kind);
        ASSERT_EQ(invoice->Header<"document_type">().GetValue(), c.Kind);
        Layout.FindItem(Docoutput::diIssuerSignature)->Print = c.TemplatePrints;
        Layout.FindItem(Docoutput::diRecipientSignature)->Print = c.TemplatePrints;
        Docoutput::TInvoiceScript script(A4, {});
        script.SetDocument(*invoice);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        EXPECT_EQ(script.IsItemPrintable(Docoutput::diIssuerSignature), c.Issuer) << c.Kind;
        EXPECT_EQ(script.IsItemPrintable(Docoutput::diRecipientSignature), c.Recipient) << c.Kind;
        EXPECT_FALSE(script.IsItemPrintable(Docoutput::diNone));
    }
}

TEST_F(InvoiceFixture, SignatureCellsOfAnInvoice)
{
    const std::string markup = Joined(Make(1));
    // A4 less 2 x 15 mm margins: (180 / 2 - 5) x 0.8 = 68 mm; the issuer's on the right.
    EXPECT_NE(markup.find("<tcell height=\"21mm\"><div position=\"absolute\" top=\"20mm\" height=\"1mm\">"
                          "<line pencolor=\"#000000\" align=\"right\" width=\"68mm\""),
              std::string::npos)
        << markup;
    EXPECT_NE(markup.find(">sprzedawca (podpis)</text>"), std::string::npos);
    EXPECT_NE(markup.find(" fontsize=\"10pt\" >Akceptuję fakturę</text>"), std::string::npos);
}

TEST_F(InvoiceFixture, DailyReportPrintsOnePageWithItsDrawerCaptionEscaped)
{
    // The Polish shell, which the report's language 0 prints in.
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    TestSupport::SetShellValue("DAILYREPORT", "DrawerSignature", "wystawca <podpis> & pieczęć");
    Gxdataspace::TDailyReport report;
    report.Header<"document_type">().SetValue(10u);
    report.Header<"serial_no">().SetValue("FV 12/03/2026");
    Docoutput::TInvoiceScript script(A4, {});
    script.SetDocument(report);
    script.SetTemplate(Layout);
    script.SetPrintMode(0);
    script.SetCopyCount(3);
    std::vector<std::string> lines;
    script.Make(lines);
    EXPECT_EQ(CountOf(lines, "<pagebreak />"), 0);
    EXPECT_EQ(CountOf(lines, ">wystawca &lt;podpis&gt; &amp; pieczęć</text>"), 1);
    EXPECT_EQ(CountOf(lines, "<podpis>"), 0);
    // The title carries no copy caption.
    EXPECT_EQ(CountOf(lines, ">ZESTAWIENIE SPRZEDAŻY nr FV 12/03/2026</text>"), 1);
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    TestSupport::SetShellValue("DAILYREPORT", "DrawerSignature", "wystawca (podpis)");
}

struct TIssuerCodeCase
{
    std::uint32_t Ticked; // the company's StateCode bits
    std::uint32_t Territoriality;
    bool Prefixed;
};

class IssuerVatNumbers : public InvoiceFixture, public testing::WithParamInterface<TIssuerCodeCase>
{
};

// The seller's NIP carries the code of its country (the default one, the seller having none) on
// the transactions ticked, and the buyer's never does.
TEST_P(IssuerVatNumbers, CarryTheCountryCodeOnTheTickedTransactions)
{
    const TIssuerCodeCase& c = GetParam();
    Options.Parties.Countries.IssuerCodeTransactions = c.Ticked;
    Options.Parties.Countries.CodeOf = [](std::uint32_t country) { return country == 161 ? "PL" : "DE"; };
    document.invoice.InvoiceData<"territoriality">().SetValue(c.Territoriality);
    const std::string markup = Joined(Make(1));
    const std::string seller = ">Sprzedawca</p><text>Przedsiębiorstwo Źdźbło";
    const std::size_t block = markup.find(seller);
    ASSERT_NE(block, std::string::npos) << markup;
    const std::string line = markup.substr(block, markup.find("</text>", block) - block);
    EXPECT_NE(line.find(c.Prefixed ? "NIP: PL5261040828" : "NIP: 5261040828"), std::string::npos) << line;
    EXPECT_NE(markup.find("NIP: 6570011469"), std::string::npos) << "the buyer's number stays";
    EXPECT_EQ(markup.find("PL6570011469"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(ThreeBitsByThreeTransactions, IssuerVatNumbers,
                         testing::Values(TIssuerCodeCase{1, 0, true}, TIssuerCodeCase{1, 1, false},
                                         TIssuerCodeCase{1, 2, false}, TIssuerCodeCase{2, 0, false},
                                         TIssuerCodeCase{2, 1, true}, TIssuerCodeCase{2, 2, false},
                                         TIssuerCodeCase{4, 0, false}, TIssuerCodeCase{4, 1, false},
                                         TIssuerCodeCase{4, 2, true}, TIssuerCodeCase{7, 2, true},
                                         TIssuerCodeCase{0, 1, false}, TIssuerCodeCase{7, 3, false}));

TEST_F(InvoiceFixture, AnIssuerNumberWithItsOwnCodeOrCountryKeepsOrTakesIt)
{
    Options.Parties.Countries.IssuerCodeTransactions = 7;
    Options.Parties.Countries.CodeOf = [](std::uint32_t country) { return country == 82 ? "GR" : "PL"; };
    Gxdataspace::TCustomer& seller = *document.invoice.GetSeller();
    seller.Prop<"nip">().SetValue("PL5261040828");
    EXPECT_NE(Joined(Make(1)).find("NIP: PL5261040828</text>"), std::string::npos) << "never PLPL";
    seller.Prop<"nip">().SetValue("094259216");
    seller.Prop<"country">().SetValue(82u);
    EXPECT_NE(Joined(Make(1)).find("NIP: EL094259216"), std::string::npos) << "Greece's VAT prefix is EL";
}

// The company's actual issuer prints right under the seller, in the document language's words.
TEST_F(InvoiceFixture, TheActualIssuerPrintsUnderTheSeller)
{
    Options.Parties.ActualIssuers = {{"Biuro Rachunkowe Sp. z o.o.", "ul. Krótka 2", "5260250274"}};
    const std::string block = "</p><text>Biuro Rachunkowe Sp. z o.o.&#13;&#10;ul. Krótka 2&#13;&#10;";
    const std::string polish = Joined(Make(1));
    const std::size_t seller = polish.find(">Sprzedawca</p>");
    const std::size_t issuer = polish.find(">WYSTAWCA" + block + "NIP: 5260250274</text>");
    ASSERT_NE(issuer, std::string::npos) << polish;
    EXPECT_LT(seller, issuer);
    EXPECT_LT(issuer, polish.find(">Nabywca</p>"));
    document.invoice.Header<"language">().SetValue(1u);
    EXPECT_NE(Joined(Make(1)).find(">ISSUER" + block + "VAT ID: 5260250274</text>"), std::string::npos);
}

TEST_F(InvoiceFixture, BelowA5WritesNothingAndKeepsTheList)
{
    Docoutput::TFixedSheetSizeSource small({100, 140});
    Docoutput::TInvoiceScript script(small, {});
    script.SetDocument(document.invoice);
    script.SetTemplate(Layout);
    std::vector<std::string> lines{"kept"};
    script.Make(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

} // namespace
