// The interest note printout: its whole markup as a golden file (title always with the number,
// the columns' weights of 0.77, the rate and interest cells), the statutory mode's one interest
// cell (10 000,00 due 2023-08-31 paid 2023-10-10 gives 126,85), the settlement line of payment
// forms 7, 1 and 4, and its PDF read back by pdftotext.
#include "client/printouts/vindication/InterestNoteScript.h"

#include "client/render/engine/tests/RenderTestSupport.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"
#include "testsupport/datamodel/StatutoryRates.h"
#include "testsupport/files/TestFiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using Velmocommons::Currency;

Velmocommons::TDateTime Date(int year, int month, int day)
{
    // The result is dereferenced unchecked, so pass real calendar dates only.
    return *Velmocommons::TryEncodeDate(year, month, day);
}

// Each test gets a fresh note with one late payment, a stored zloty and a default template. The
// constructor fills them, a test changes what it needs, and Make prints the note as it then
// stands.
class InterestNoteScriptTest : public testing::Test
{
protected:
    // Runs once before the first test. The data model has to be registered before the fixtures
    // create its objects, and languages 0 and 1 are both loaded because one test prints the note
    // in each.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    InterestNoteScriptTest()
    {
        // The words for an amount need the currency's Polish forms: one, two to four, and five or
        // more. The sample's 5,34 takes the last, "pięć złotych".
        Gxdataspace::TCurrenciesList stored;
        Gxdataspace::TCurrency* zloty = stored.AddNew();
        zloty->SetId(1);
        zloty->Prop<"name_pl">().SetValue("złoty");
        zloty->Prop<"name_pl_plural_24">().SetValue("złote");
        zloty->Prop<"name_pl_plural_59">().SetValue("złotych");
        zloty->Prop<"iso">().SetValue("PLN");
        zloty->Prop<"sign">().SetValue("zł");
        // Replies are queued ahead of the two calls below that load the currency list, and in the
        // order they are to be given out.
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {{"1"}}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(stored));
        Gxdataspace::ReloadCurrencies();
        Gxdataspace::Currencies();
        note.Header<"serial_no">().SetValue("NO/1/04/2012");
        // Set on purpose: the title must show the number although the flag asks to hide it.
        note.Header<"hide_serial_no">().SetValue(true);
        note.Header<"date_of_issue">().SetValue(Date(2012, 4, 15));
        note.Header<"place_of_issue">().SetValue("Łódź");
        note.Header<"base_currency">().SetValue(1u);
        note.GetIssuer()->Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
        note.GetIssuer()->Prop<"address">().SetValue("ul. Długa 1\r\n00-001 Warszawa");
        note.GetRecipient()->Prop<"name">().SetValue("Hurtownia „Żółw” sp. z o.o.");
        note.GetRecipient()->Prop<"address">().SetValue("ul. Łąkowa 5\r\n02-495 Warszawa");
        // The row rate mode makes the row's 0.13 count and the note's 0.07 not. The two differ so
        // that a mix-up shows: 0.07 would give 2,88 and not 5,34.
        note.GetVindicationData()->Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeRowRate);
        note.GetVindicationData()->Prop<"interest_rate">().SetValue(0.07);
        note.GetVindicationData()->Prop<"fore_text">().SetValue("Naliczamy odsetki za zwłokę.");
        Gxdataspace::TInterestNoteRecord& record = *note.GetRecords()->AddNew();
        record.SetInserted(true);
        record.Prop<"document_seq_no">().SetValue("FV/1/2012");
        record.Prop<"document_date">().SetValue(Date(2012, 1, 20));
        record.Prop<"amount">().SetValue(Currency::FromDouble(250));
        record.Prop<"payment_maturity">().SetValue(Date(2012, 2, 10));
        record.Prop<"payment_date">().SetValue(Date(2012, 4, 10));
        record.Prop<"interest_rate">().SetValue(0.13);
        Gxdataspace::TPaymentTerms& terms = *note.GetPaymentTerms();
        // A transfer carries a term. Timing 1 with counter 7 reads "7 dni", because Make below
        // asks for relative terms to stay in words.
        terms.Prop<"mode">().SetValue(Gxdataspace::PaymentFormTransfer);
        terms.Prop<"timing">().SetValue(1u);
        terms.Prop<"counter">().SetValue(7);
    }

    std::vector<std::string> Make()
    {
        // A new script for each call, so that a test may change the note and print again. The
        // script keeps pointers to the note and the template, which are fixture members and
        // outlive it.
        Docoutput::TInterestNoteScript script(a4, 0, false);
        script.SetDocument(note);
        script.SetTemplate(layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    static bool Holds(const std::vector<std::string>& lines, const std::string& part)
    {
        // Searches each pushed string on its own, so an expected part must not run across two
        // pushes. That is why a row's first seven cells and its interest cells are checked
        // separately.
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Declared first, so it exists before the note and the template are built and is destroyed
    // after them.
    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource a4;
    Companysettings::TInterestNoteTemplate layout;
    Gxdataspace::TInterestNote note;
};

TEST_F(InterestNoteScriptTest, TheNoteOfTheDesignerSample)
{
    const std::vector<std::string> lines = Make();
    EXPECT_TRUE(Holds(lines, ">NOTA ODSETKOWA nr NO/1/04/2012</text>")) << "the number is never hidden";
    EXPECT_TRUE(Holds(lines, "<text>Data wystawienia: 15.04.2012</text><text>Miejsce wystawienia: Łódź</text>"));
    // The last cell is the days late: from 10 February to 10 April 2012 is 19 + 31 + 10 = 60, as
    // 2012 is a leap year.
    EXPECT_TRUE(Holds(lines, "<tcell>1</tcell><tcell>FV/1/2012</tcell><tcell>20.01.2012</tcell><tcell>250,00</tcell>"
                             "<tcell>10.02.2012</tcell><tcell>10.04.2012</tcell><tcell>60</tcell>"));
    // The rate 0.13 prints as 13, and 250 × 0.13 × 60 / 365 = 5.342 gives 5,34.
    EXPECT_TRUE(Holds(lines, "<tcell>13</tcell><tcell>5,34</tcell>"));
    EXPECT_TRUE(Holds(lines, ">Łączna kwota odsetek: 5,34 zł (pięć złotych 34/100)</p>"));
    EXPECT_TRUE(Holds(lines, ">Sposób i termin rozliczenia noty: Płatność przelewem, 7 dni</p>"));
    // Nine columns weighing 0.77: the number column is 0.05 of it.
    EXPECT_TRUE(Holds(lines, "<col width=\"6.493506"));
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\n";
    // The checks above name the important parts; this one compares the whole markup, so any change
    // in the output shows up here.
    TestSupport::ExpectMatchesGoldenFile(joined, TestSupport::SourceFolder() + "/InterestNoteScriptTest.note.markup");
}

TEST_F(InterestNoteScriptTest, TheStatutoryModeHasOneInterestCell)
{
    // The statutory interest needs the stored rates, so they are installed before Make. A fatal
    // failure in there ends this test at once.
    ASSERT_NO_FATAL_FAILURE(GxdataspaceTest::InstallStatutoryRates());
    note.GetVindicationData()->Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeStatutory);
    // Item 0 is the row added by the fixture's constructor; its amount and two dates are replaced,
    // which makes it 40 days late.
    Gxdataspace::TInterestNoteRecord& record = *note.GetRecords()->GetItem(0);
    record.Prop<"amount">().SetValue(Currency::FromDouble(10000));
    record.Prop<"payment_maturity">().SetValue(Date(2023, 8, 31));
    record.Prop<"payment_date">().SetValue(Date(2023, 10, 10));
    const std::vector<std::string> lines = Make();
    // The line break in the header text arrives escaped as character entities.
    EXPECT_TRUE(Holds(lines, "<tcell textalign=\"center\" colspan=\"2\">Kwota&#13;&#10;odsetek</tcell>"));
    EXPECT_TRUE(Holds(lines, "<tcell textalign=\"right\" colspan=\"2\">126,85</tcell>"));
    EXPECT_TRUE(Holds(lines, "Łączna kwota odsetek: 126,85 zł"));
    // The document number column is 0.16 of the 0.77 in this mode, which is 20.779220 %.
    EXPECT_TRUE(Holds(lines, "<col width=\"20.779220"));
}

TEST_F(InterestNoteScriptTest, TheSettlementLineFollowsThePaymentForm)
{
    // One case for each outcome of the settlement line: none at all, a form with its term, and a
    // form alone. A null line means that no sentence is expected.
    struct TCase
    {
        unsigned mode;
        const char* line;
    } const cases[] = {
        {7, nullptr},
        {1, "Sposób i termin rozliczenia noty: Płatność przelewem, 7 dni"},
        {4, "Sposób rozliczenia noty: Płatność kartą"},
    };
    for (const TCase& c : cases) {
        note.GetPaymentTerms()->Prop<"mode">().SetValue(c.mode);
        const std::vector<std::string> lines = Make();
        // Both wordings of the sentence contain this phrase, so its absence proves that neither
        // was printed.
        EXPECT_EQ(Holds(lines, "rozliczenia noty"), c.line != nullptr) << c.mode;
        if (c.line != nullptr) {
            EXPECT_TRUE(Holds(lines, c.line)) << c.mode;
        }
    }
}

// Every payment form by its name in the note's language: a form with a term (cash, transfer) also
// names the term, every other one stands alone.
TEST_F(InterestNoteScriptTest, EveryPaymentFormIsNamedInTheNotesLanguage)
{
    // Form 7 is left out because it prints no settlement line; the test before this one covers it.
    struct TCase
    {
        unsigned mode;
        const char* polish;
        const char* english;
    } const cases[] = {
        {0, "Płatność gotówką", "Payable in cash"},
        {1, "Płatność przelewem", "Payable by bank transfer"},
        {2, "Zapłacono gotówką", "Paid in cash"},
        {3, "Zapłacono przelewem", "Paid by bank transfer"},
        {4, "Płatność kartą", "Paid with credit card"},
        {5, "Płatność za pobraniem", "Payable upon delivery"},
        {6, "Potrącenie", "Compensation"},
        {8, "Zapłacono bonem/voucherem", "Paid with voucher"},
        {9, "Zapłacono czekiem", "Paid with cheque"},
        {10, "Płatność kredytowana", "Payment credited"},
        {11, "Płatność online", "Online payment"},
        {12, "Płatność mobilna", "Mobile payment"},
    };
    for (const TCase& c : cases) {
        note.GetPaymentTerms()->Prop<"mode">().SetValue(c.mode);
        // Each form is printed in language 0 and then 1. Only the form's name and the term change,
        // while the words around them stay Polish.
        for (const auto& [language, name, term] :
             {std::tuple{0u, c.polish, ", 7 dni"}, std::tuple{1u, c.english, ", 7 days"}}) {
            note.Header<"language">().SetValue(language);
            // The opening ">" and the closing "</p>" pin the whole paragraph, so a term wrongly
            // added after a form from 2 upwards would fail the match.
            const std::string line =
                c.mode <= 1 ? ">Sposób i termin rozliczenia noty: " + std::string(name) + term + "</p>"
                            : ">Sposób rozliczenia noty: " + std::string(name) + "</p>";
            EXPECT_TRUE(Holds(Make(), line)) << c.mode << " in language " << language << ": " << line;
        }
    }
}

TEST_F(InterestNoteScriptTest, ThePdfHoldsTheTitleRowAndTotal)
{
    // The renderer takes one markup text, so the pushed strings are joined with line breaks before
    // loading.
    QByteArray markup;
    for (const std::string& line : Make())
        markup += QByteArray::fromStdString(line) + "\r\n";
    const std::unique_ptr<Renderengine::RenderDocument> printout = RenderTest::load(markup);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("nota.pdf"));
    QString error;
    ASSERT_TRUE(printout->writePdf(pdf, &error)) << error.toStdString();
    QProcess process;
    // Needs the pdftotext program on the path. "-layout" keeps a table row on one line, and the
    // last "-" sends the text to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so a machine without it fails here and not
    // on the text checks below.
    ASSERT_TRUE(process.waitForFinished(60000));
    // The layout mode pads columns with spaces, so each run of white space becomes one space.
    // Otherwise the expected sentences might not match.
    const QString text = QString::fromUtf8(process.readAllStandardOutput())
                             .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const char* part : {"NOTA ODSETKOWA nr NO/1/04/2012", "FV/1/2012", "10.04.2012", "5,34",
                             "Łączna kwota odsetek: 5,34 zł (pięć złotych 34/100)", "wystawca (podpis)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

} // namespace
