// The remittance form printout: a transfer, a cash payment and a form for the post office on plain
// A4 as golden markup files (both slips from 42 and 148 mm, 30 mm from the left, five cut guides),
// and one on a prepared form; the account boxes (PL61 1090 1014 0000 0712 1981 2874, 28 digits cut
// to 26), the currency boxes ("eur" as E U R), the crossed-out way of payment (46.5 or 52.5 mm), the
// title, the amount in the document language and in Polish words, a second language, data that
// reads as a placeholder or markup printed as typed, the copies each on a page of its own, an A5
// sheet left untouched; each rendered.
#include "client/printouts/paymentdocs/RemittanceFormScript.h"

#include "client/render/engine/tests/RenderTestSupport.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Docoutput::TRemittanceFormScript;
using Gxdataspace::TRemittanceForm;
using Velmocommons::Currency;

class RemittanceFormScriptTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    RemittanceFormScriptTest()
    {
        Gxdataspace::TCurrenciesList stored;
        const auto add = [&stored](std::uint32_t id, const char* iso, const char* one, const char* few,
                                   const char* many) {
            Gxdataspace::TCurrency* currency = stored.AddNew();
            currency->SetId(id);
            currency->Prop<"iso">().SetValue(iso);
            currency->Prop<"name_pl">().SetValue(one);
            currency->Prop<"name_pl_plural_24">().SetValue(few);
            currency->Prop<"name_pl_plural_59">().SetValue(many);
        };
        add(1, "PLN", "złoty", "złote", "złotych");
        add(2, "eur", "euro", "euro", "euro");
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {{"1"}, {"2"}}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(stored));
        Gxdataspace::ReloadCurrencies();
        Gxdataspace::Currencies();
        form.Header<"agreement">().SetValue("Faktura 12/2024");
        form.SetCurrency(1);
        form.SetAmount(Currency::FromDouble(1234.5));
        form.SetRemitterText("Kawiarnia Żuraw, ul. Łąkowa 5, 90-001 Łódź");
        form.SetRecipientText("Orvanta Handel sp. z o.o., ul. Długa 1, 00-001 Warszawa");
        form.SetRemittersAccount("PL61 1090 1014 0000 0712 1981 2874");
        form.SetRecipientsAccount("12 3456 7890 1234 5678 9012 3456");
        form.SetPaymentMode(TRemittanceForm::BankTransfer);
        form.SetTransactionType(0);
        form.SetPurpose(0);
    }

    std::vector<std::string> Make(bool onForm = false, const Docoutput::TSheetSizeSource* sheets = nullptr,
                                  std::vector<std::string> lines = {})
    {
        TRemittanceFormScript script(sheets != nullptr ? *sheets : a4, 0);
        script.SetDocument(form);
        script.SetTemplate(layout);
        script.SetPlacement({onForm, 7, 2});
        script.Make(lines);
        return lines;
    }

    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }
    static bool Holds(const std::vector<std::string>& lines, const std::string& part)
    {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // The boxes of a row, in order: the cells' texts of the placeholders' row.
    static std::string Boxes(const std::vector<std::string>& lines, const std::string& rowTop)
    {
        for (const std::string& line : lines) {
            std::size_t row = line.find("top=\"" + rowTop + "\" width=\"130mm\"");
            if (row == std::string::npos) {
                continue;
            }
            std::string boxes;
            const std::size_t end = line.find("</table>", row);
            for (std::size_t at = line.find("<tcell", row); at < end; at = line.find("<tcell", at + 1)) {
                const std::size_t open = line.find('>', at) + 1;
                boxes += line.substr(open, line.find("</tcell>", open) - open) + "|";
            }
            return boxes;
        }
        return "no row";
    }
    static int RenderedPages(const std::vector<std::string>& lines)
    {
        QByteArray markup;
        for (const std::string& line : lines) {
            markup += QByteArray::fromStdString(line) + "\r\n";
        }
        return RenderTest::load(markup)->pageCount();
    }

    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource a4;
    Companysettings::TInvoiceTemplate layout;
    TRemittanceForm form;
};

constexpr const char* CrossOnW = "<line position=\"absolute\" pensize=\"1pt\" left=\"46.5mm\" top=\"28.5mm\"";
constexpr const char* CrossOnP = "<line position=\"absolute\" pensize=\"1pt\" left=\"52.5mm\" top=\"28.5mm\"";

TEST_F(RemittanceFormScriptTest, ATransferOnPlainPaperIsTwoSlipsWithTheirCutGuides)
{
    const std::vector<std::string> lines = Make();
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[2], "<head><title>Przelew [Faktura 12/2024]</title></head>");
    EXPECT_EQ(lines[3], "<page autodimensions=\"on\" adjustpadding=\"on\" fontface=\"Arial\" fontsize=\"2mm\" "
                        "width=\"210mm\" height=\"297mm\" padding=\"0px\" bordercolor=\"gray\">");
    EXPECT_EQ(lines[6], "<div position=\"absolute\" left=\"30mm\" top=\"42mm\" width=\"150mm\" height=\"106mm\">");
    EXPECT_EQ(lines[11], "<div position=\"absolute\" left=\"30mm\" top=\"148mm\" width=\"150mm\" height=\"106mm\">");
    EXPECT_NE(lines[7].find(">Odcinek dla banku zleceniobiorcy</text>"), std::string::npos);
    EXPECT_NE(lines[12].find(">Odcinek dla banku zleceniodawcy</text>"), std::string::npos);
    EXPECT_TRUE(Holds(lines, CrossOnW));
    EXPECT_FALSE(Holds(lines, CrossOnP));
    EXPECT_EQ(lines[16], "<line penstyle=\"dot\" height=\"1mm\" width=\"210\" position=\"absolute\" left=\"0mm\" "
                         "top=\"42mm\" x1=\"0mm\" y1=\"0mm\" x2=\"210mm\" y2=\"0mm\"/>");
    EXPECT_EQ(lines[20], "<line penstyle=\"dot\" height=\"297\" width=\"1mm\" position=\"absolute\" left=\"180mm\" "
                         "top=\"0mm\" x1=\"0mm\" y1=\"0mm\" x2=\"0mm\" y2=\"297mm\"/>");
    EXPECT_EQ(lines.back(), "</body></document>");
    EXPECT_EQ(Boxes(lines, "37mm"), "6|1|1|0|9|0|1|0|1|4|0|0|0|0|0|7|1|2|1|9|8|1|2|8|7|4|");
    EXPECT_EQ(Boxes(lines, "20.4mm"), "1|2|3|4|5|6|7|8|9|0|1|2|3|4|5|6|7|8|9|0|1|2|3|4|5|6|");
    EXPECT_TRUE(Holds(lines, ">1 234,50</text>"));
    EXPECT_EQ(RenderedPages(lines), 1);
    TestSupport::ExpectMatchesGoldenFile(Joined(lines), TestSupport::SourceFolder() + "/RemittanceFormScriptTest.transfer.markup");
}

TEST_F(RemittanceFormScriptTest, ACashPaymentAndAPostalFormPrintTheAmountInWordsAndNoPayersAccount)
{
    struct TCase
    {
        const char* name;
        std::uint32_t mode;
        std::uint32_t purpose;
        bool payer;
        const char* cross;
        const char* golden;
    };
    const TCase cases[] = {
        {"cash payment", 0, 0, true, CrossOnP, "/RemittanceFormScriptTest.cash.markup"},
        {"for the post office, transfer", TRemittanceForm::BankTransfer, TRemittanceForm::ForPostOffice, false,
         nullptr, "/RemittanceFormScriptTest.postal.markup"},
    };
    for (const TCase& c : cases) {
        form.SetPaymentMode(c.mode);
        form.SetPurpose(c.purpose);
        const std::vector<std::string> lines = Make();
        EXPECT_TRUE(Holds(lines, ">tysiąc dwieście trzydzieści cztery złote 50/100</text>")) << c.name;
        EXPECT_EQ(Boxes(lines, "37mm"), std::string(26, '|')) << c.name;
        EXPECT_EQ(Holds(lines, "Kawiarnia Żuraw"), c.payer) << c.name;
        EXPECT_EQ(Holds(lines, CrossOnP), c.cross == CrossOnP) << c.name;
        EXPECT_FALSE(Holds(lines, CrossOnW)) << c.name;
        EXPECT_EQ(RenderedPages(lines), 1) << c.name;
        TestSupport::ExpectMatchesGoldenFile(Joined(lines), TestSupport::SourceFolder() + c.golden);
    }
}

TEST_F(RemittanceFormScriptTest, OnAPreparedFormOnlyTheDataIsPrintedOnce)
{
    const std::vector<std::string> lines = Make(true);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[6], "<div position=\"absolute\" left=\"-0.5mm\" top=\"0mm\" width=\"150mm\" height=\"106mm\" "
                        "negativecoordinatesmode=\"crossing\">");
    EXPECT_FALSE(Holds(lines, "Odcinek dla banku"));
    EXPECT_FALSE(Holds(lines, "nazwa odbiorcy"));
    EXPECT_FALSE(Holds(lines, "penstyle=\"dot\""));
    EXPECT_TRUE(Holds(lines, CrossOnW));
    EXPECT_EQ(Boxes(lines, "37mm"), "6|1|1|0|9|0|1|0|1|4|0|0|0|0|0|7|1|2|1|9|8|1|2|8|7|4|");
    EXPECT_EQ(RenderedPages(lines), 1);
    TestSupport::ExpectMatchesGoldenFile(Joined(lines), TestSupport::SourceFolder() + "/RemittanceFormScriptTest.onform.markup");
}

TEST_F(RemittanceFormScriptTest, AccountsKeepTheirFirst26DigitsAndTheCurrencyItsLetters)
{
    EXPECT_EQ(TRemittanceFormScript::DigitsOnly("PL 12-34 ąb 5x"), "12345");
    form.SetRemittersAccount("1234567890123456789012345678");
    form.SetRecipientsAccount("0123456789");
    form.SetCurrency(2);
    const std::vector<std::string> lines = Make();
    EXPECT_EQ(Boxes(lines, "37mm"), "1|2|3|4|5|6|7|8|9|0|1|2|3|4|5|6|7|8|9|0|1|2|3|4|5|6|");
    EXPECT_EQ(Boxes(lines, "20.4mm"), "0|1|2|3|4|5|6|7|8|9|" + std::string(16, '|'));
    EXPECT_TRUE(Holds(lines, ">E</tcell><tcell width=\"3.703703703%\" textalign=\"center\">U</tcell><tcell "
                             "width=\"3.703703703%\" textalign=\"center\">R</tcell>"));
}

TEST_F(RemittanceFormScriptTest, DataThatReadsAsAPlaceholderOrMarkupIsPrintedAsTyped)
{
    form.SetRecipientText("#AGREEMENT# #amount# #AR5# <b>&");
    form.Header<"agreement">().SetValue("#PAYEE#");
    const std::vector<std::string> lines = Make();
    EXPECT_TRUE(Holds(lines, ">#AGREEMENT# #amount# #AR5# &lt;b&gt;&amp;</text>"));
    EXPECT_TRUE(Holds(lines, ">#PAYEE#</text>"));
    EXPECT_EQ(lines[2], "<head><title>Przelew [#PAYEE#]</title></head>");
    EXPECT_EQ(RenderedPages(lines), 1);
}

TEST_F(RemittanceFormScriptTest, TheTitleTheAmountsLanguageAndASecondLanguage)
{
    form.Header<"agreement">().SetValue("  ");
    form.Header<"language">().SetValue(1u);
    form.Header<"use_language_2">().SetValue(true);
    form.Header<"language_2">().SetValue(0u);
    const std::vector<std::string> lines = Make();
    EXPECT_EQ(lines[2], "<head><title>Przelew</title></head>");
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[21], "<pagebreak />");
    // Each page in the separators of its language's shell.
    EXPECT_TRUE(Holds(lines, ">1,234.50</text>"));
    EXPECT_TRUE(Holds(lines, ">1 234,50</text>"));
    EXPECT_EQ(RenderedPages(lines), 2);
}

// The company's copy count: each copy a page of its own in each language, 1 to 100 of them.
TEST_F(RemittanceFormScriptTest, EveryCopyIsAPageOfItsOwnInEachLanguage)
{
    const struct
    {
        unsigned copies;
        bool onForm;
        bool secondLanguage;
        long pages;
    } cases[] = {{2, false, false, 2}, {3, true, false, 3}, {2, false, true, 4},
                 {0, false, false, 1}, {1, true, true, 2},  {250, true, false, 100}};
    for (const auto& c : cases) {
        form.Header<"use_language_2">().SetValue(c.secondLanguage);
        TRemittanceFormScript script(a4, 0);
        script.SetDocument(form);
        script.SetTemplate(layout);
        script.SetPlacement({c.onForm, 7, 2, c.copies});
        std::vector<std::string> lines;
        script.Make(lines);
        const long breaks = std::count(lines.begin(), lines.end(), "<pagebreak />");
        const long slips = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("width=\"150mm\" height=\"106mm\"") != std::string::npos;
        });
        EXPECT_EQ(breaks + 1, c.pages) << c.copies << " copies";
        EXPECT_EQ(slips, c.pages * (c.onForm ? 1 : 2)) << c.copies << " copies";
        if (c.pages <= 4) {
            EXPECT_EQ(RenderedPages(lines), c.pages) << c.copies << " copies";
        }
    }
}

TEST(RemittancePlacement, IsTheCompanysFormSettings)
{
    Companysettings::TMySettings settings;
    settings.RemittancePrintOnForm = true;
    settings.RemittanceLeft = 9;
    settings.RemittanceTop = 4;
    settings.RemittanceCopyCount = 3;
    const Docoutput::TRemittancePlacement placement = Docoutput::RemittancePlacement(settings);
    EXPECT_TRUE(placement.printOnForm);
    EXPECT_EQ(placement.left, 9);
    EXPECT_EQ(placement.top, 4);
    EXPECT_EQ(placement.copies, 3u);
}

TEST_F(RemittanceFormScriptTest, AnA5SheetLeavesTheListUntouched)
{
    const Docoutput::TFixedSheetSizeSource a5({148, 210});
    EXPECT_EQ(Make(false, &a5, {"kept"}), std::vector<std::string>{"kept"});
}

} // namespace
