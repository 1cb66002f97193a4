// The cash slip printout: the worked example of a KP on A4 with the default template as a golden
// markup file (40 lines: the slips at 15 and 163 mm, 118 and 119 mm tall, their footers at 133 and
// 282 mm, signatures of 72 mm from 108 mm, the cut line at 148 mm); 78 lines with a second
// language; the KW's title and captions; a footer switched off or printed as a picture; the
// template's interline and font size; an A5 sheet leaves the list untouched; the amount in Polish
// words and data that reads as markup written as typed.
#include "client/printouts/paymentdocs/PaymentReceiptScript.h"

#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Docoutput::TPaymentReceiptScript;
using Gxdataspace::TPaymentReceipt;
using Velmocommons::Currency;

class PaymentReceiptScriptTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    PaymentReceiptScriptTest()
    {
        Gxdataspace::TCurrenciesList stored;
        Gxdataspace::TCurrency* zloty = stored.AddNew();
        zloty->SetId(1);
        zloty->Prop<"name_pl">().SetValue("złoty");
        zloty->Prop<"name_pl_plural_24">().SetValue("złote");
        zloty->Prop<"name_pl_plural_59">().SetValue("złotych");
        zloty->Prop<"iso">().SetValue("PLN");
        zloty->Prop<"sign">().SetValue("zł");
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {{"1"}}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(stored));
        Gxdataspace::ReloadCurrencies();
        Gxdataspace::Currencies();
        slip.Header<"document_type">().SetValue(Gxdataspace::KindCashReceived);
        slip.Header<"serial_no">().SetValue("KP/7/2025");
        slip.Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2025, 1, 15));
        slip.Header<"agreement">().SetValue("Zapłata za FV/12/2025 <pilne> & \"szybko\"");
        slip.SetCurrency(1);
        slip.SetAmount(Currency::FromDouble(123.45));
        slip.SetRemitterText("Kawiarnia Żuraw, ul. Łąkowa 5");
        slip.SetRecipientText("Orvanta Handel sp. z o.o., ul. Długa 1");
    }

    std::vector<std::string> Make(const Docoutput::TSheetSizeSource& sheets, std::vector<std::string> lines = {})
    {
        TPaymentReceiptScript script(sheets, 0);
        script.SetDocument(slip);
        script.SetTemplate(layout);
        script.Make(lines);
        return lines;
    }

    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    static bool Holds(const std::vector<std::string>& lines, const std::string& part)
    {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource a4;
    Companysettings::TInvoiceTemplate layout;
    TPaymentReceipt slip;
};

TEST_F(PaymentReceiptScriptTest, TheWorkedExampleOfAKpOnA4)
{
    const std::vector<std::string> lines = Make(a4);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[2], "<div position=\"absolute\" top=\"15mm\" left=\"15mm\" width=\"180mm\" height=\"118mm\">");
    EXPECT_EQ(lines[17], "<div transparent=\"on\" position=\"absolute\" top=\"133mm\" width=\"180mm\" left=\"15mm\">");
    EXPECT_EQ(lines[20], "<div position=\"absolute\" top=\"163mm\" left=\"15mm\" width=\"180mm\" height=\"119mm\">");
    EXPECT_EQ(lines[35], "<div transparent=\"on\" position=\"absolute\" top=\"282mm\" width=\"180mm\" left=\"15mm\">");
    EXPECT_TRUE(Holds(lines, "left=\"108mm\" width=\"72mm\""));
    EXPECT_EQ(lines[38], "<div position=\"absolute\" top=\"148mm\"><line pensize=\"1px\" penstyle=\"dot\" height=\"1mm\" "
                         "x1=\"0mm\" y1=\"0mm\" x2=\"210mm\" y2=\"0mm\" /></div>");
    EXPECT_EQ(lines.back(), "</body></document>");
    TestSupport::ExpectMatchesGoldenFile(Joined(lines), TestSupport::SourceFolder() + "/PaymentReceiptScriptTest.kp.markup");
}

TEST_F(PaymentReceiptScriptTest, TheTextsArePolishTheDataEscapedAndTheAmountInWords)
{
    const std::vector<std::string> lines = Make(a4);
    EXPECT_TRUE(Holds(lines, ">Dowód wpłaty nr KP/7/2025\r\nORYGINAŁ</p>"));
    EXPECT_TRUE(Holds(lines, ">Dowód wpłaty nr KP/7/2025\r\nKOPIA</p>"));
    EXPECT_TRUE(Holds(lines, "<p>Data wystawienia: 15.01.2025\r\n </p>"));
    EXPECT_TRUE(Holds(lines, "Kwota: 123,45 zł (sto dwadzieścia trzy złote 45/100)</p>"));
    EXPECT_TRUE(Holds(lines, ">Zapłata za FV/12/2025 &lt;pilne&gt; &amp; &quot;szybko&quot;\r\n</p>"));
    EXPECT_TRUE(Holds(lines, ">podpis wpłacającego</text>"));
    EXPECT_FALSE(Holds(lines, "<pilne>"));
}

TEST_F(PaymentReceiptScriptTest, AKwHasItsOwnTitleAndPayeesCaption)
{
    slip.Header<"document_type">().SetValue(Gxdataspace::KindCashPaidOut);
    const std::vector<std::string> lines = Make(a4);
    EXPECT_TRUE(Holds(lines, ">Dowód wypłaty nr KP/7/2025\r\nORYGINAŁ</p>"));
    EXPECT_TRUE(Holds(lines, ">podpis przyjmującego wypłatę</text>"));
    EXPECT_FALSE(Holds(lines, "podpis wpłacającego"));
    EXPECT_TRUE(Holds(lines, ">podpis kasjera</text>"));
}

TEST_F(PaymentReceiptScriptTest, ASecondLanguageRepeatsThePageInItsFormats)
{
    slip.Header<"use_language_2">().SetValue(true);
    slip.Header<"language_2">().SetValue(1u);
    const std::vector<std::string> lines = Make(a4);
    ASSERT_EQ(lines.size(), 78u);
    EXPECT_EQ(lines[39], "<pagebreak />");
    EXPECT_TRUE(Holds(lines, "<p>Data wystawienia: 15/01/2025\r\n </p>"));
    EXPECT_TRUE(Holds(lines, "<p>Data wystawienia: 15.01.2025\r\n </p>"));
}

TEST_F(PaymentReceiptScriptTest, AFooterOffOrPrintedAsAPictureWritesNoFooterLines)
{
    for (const bool asPicture : {false, true}) {
        Docoutput::TDocumentTemplateItem& footer = *layout.FindItem(Docoutput::diPageFooter);
        footer.Print = asPicture;
        footer.PrintAsImage = asPicture;
        const std::vector<std::string> lines = Make(a4);
        EXPECT_EQ(lines.size(), 34u) << asPicture;
        EXPECT_FALSE(Holds(lines, "transparent=\"on\"")) << asPicture;
    }
}

TEST_F(PaymentReceiptScriptTest, TheTemplatesInterlineAndFontSizeSetTheSpacingAndSizes)
{
    struct TCase
    {
        double interline;
        int baseSize;
        const char* page;
        const char* margin;
        const char* big;
        const char* small;
    };
    for (const TCase& c : {TCase{0.25, 10, "interln=\"125%\"", "margin-bottom=\"0.25ln\"", "fontsize=\"12pt\"", "fontsize=\"9pt\""},
                           TCase{0, 12, "interln=\"100%\"", "margin-bottom=\"0ln\"", "fontsize=\"14pt\"", "fontsize=\"10pt\""}}) {
        layout.DocumentSpacing().Interline = c.interline;
        layout.DocumentFont().BaseSize = c.baseSize;
        const std::vector<std::string> lines = Make(a4);
        EXPECT_NE(lines[1].find(c.page), std::string::npos) << lines[1];
        EXPECT_TRUE(Holds(lines, c.margin)) << c.margin;
        EXPECT_NE(lines[3].find(c.big), std::string::npos) << lines[3];
        EXPECT_NE(lines[17 + 1].find(c.small), std::string::npos) << lines[18];
    }
}

TEST_F(PaymentReceiptScriptTest, AnA5SheetLeavesTheListUntouched)
{
    const Docoutput::TFixedSheetSizeSource a5({148, 210});
    const std::vector<std::string> lines = Make(a5, {"kept"});
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

} // namespace
