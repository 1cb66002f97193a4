// The goods notes' printouts against golden files (KV_UPDATE_GOLDEN=1 rewrites them): the
// dispatched note in print modes 0 to 3 with and without a second language, its first pages in the
// first shell although the note names English; a printed receiver in place of the recipient, the
// correction without the declaration, an undefined recipient without its block and signature; the
// received note with and without purchase prices and its correction. Texts are escaped, the
// supplier's signature caption too; rows marked deleted are neither printed nor counted; a PDF of
// a received note read back with pdftotext.
#include "client/printouts/warehouse/GoodsDispatchedNoteScript.h"
#include "client/printouts/warehouse/GoodsReceivedNoteScript.h"

#include "client/render/engine/tests/RenderTestSupport.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"
#include "testsupport/files/TestFiles.h"

#include <QProcess>
#include <filesystem>
#include <memory>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using GxdataspaceTest::Date;

// Plain values for one product row, used alike for the rows of both kinds of note.
struct TRowSpec
{
    const char* name;
    double rate;
    // The price as a whole number of ten-thousandths, which keeps it exact: 123450 is 12.345.
    std::int64_t netTenThousandths;
    // Decimal places of the price. The second row needs 3, or 12.345 could not be printed whole.
    unsigned priceResolution;
    double quantity;
};

// The first two names carry markup characters for the escaping checks. The third row must stay at
// index 2, since AddRows marks that index deleted. Its 9 x 5.00 would raise the expected total
// from 349.38 to 394.38 if it were counted.
constexpr TRowSpec Rows[] = {
    {"Wiertarka Łucznik <udarowa>", 23, 1000000, 2, 3},
    {"Śruby & kołki", 8, 123450, 3, 4},
    {"Usunięty wiersz", 23, 50000, 2, 9},
};

// The recalculation comes last, when rate, resolution and net price are all in place; called
// earlier it would work from values not yet set.
void FillProduct(Gxdataspace::TProduct& product, const TRowSpec& spec)
{
    product.Prop<"name">().SetValue(spec.name);
    product.Prop<"unit_type">().SetValue("szt.");
    product.Prop<"tax_rate">().SetValue(spec.rate);
    product.Prop<"calc_by">().SetValue(1u);
    product.Prop<"price_resolution">().SetValue(spec.priceResolution);
    product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(spec.netTenThousandths));
    product.RecalculateDependentPrice();
}

// Serves both note classes. The word "template" before Header is required because the type of the
// note depends on the template parameter.
template <typename TNote> void FillHeader(TNote& note, std::uint32_t kind, const char* number)
{
    note.template Header<"document_type">().SetValue(kind);
    note.template Header<"serial_no">().SetValue(number);
    note.template Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
    note.template Header<"place_of_issue">().SetValue("Łódź");
    note.template Header<"base_currency">().SetValue(1u);
    // The note names language 1, yet the tests expect its first pages in Polish. The same code as
    // second language gives the English pages, but only after a test sets use_language_2.
    note.template Header<"language">().SetValue(1u);
    note.template Header<"language_2">().SetValue(1u);
    note.template Header<"remarks">().SetValue("Dostawa po 16:00 & <pilne>");
    Gxdataspace::TCustomer& issuer = *note.GetIssuer();
    issuer.Prop<"name">().SetValue("Pracownia Źdźbło Sp. z o.o.");
    issuer.Prop<"address">().SetValue("ul. Ślusarska 5\r\n90-001 Łódź");
    issuer.Prop<"nip">().SetValue("5261040828");
    // The recipient's slot holds the other party in both kinds of note; on a received note it is
    // the one whose signature caption is RecipientSignature.
    Gxdataspace::TCustomer& other = *note.GetRecipient();
    other.Prop<"name">().SetValue("Hurtownia Świętokrzyska S.A.");
    other.Prop<"address">().SetValue("ul. Żeromskiego 12\r\n25-001 Kielce");
    other.Prop<"nip">().SetValue("6570011469");
}

// TRow must be the type that the list's AddNew really creates, because the cast is not checked.
// The row stays owned by the list.
template <typename TRow, typename TList> void AddRows(TList& list)
{
    for (const TRowSpec& spec : Rows) {
        auto* row = static_cast<TRow*>(list.AddNew());
        row->SetInserted(true);
        FillProduct(*row->GetProduct(), spec);
        row->SetQuantity(spec.quantity);
    }
    // Marked only after all rows are in. The row remains in the list, so a printout has to skip it
    // by its flag, not by its absence.
    list.GetItem(2)->SetDeleted(true);
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Golden files lie in the "golden" folder beside the test sources and are named after the case.
std::string Golden(const std::string& name)
{
    return TestSupport::SourceFolder() + "/golden/" + name + ".markup";
}

// Holds one filled note of each kind, rebuilt for every test. Within a test the changes add up,
// since each printout reads the same note again.
class GoodsNoteScriptsTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        // Shell 1 supplies the English captions, such as ">original<" and ">copy<", for printouts
        // with a second language.
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    // The currencies are loaded before the headers refer to currency 1, which the printout shows
    // as PLN.
    GoodsNoteScriptsTest()
    {
        GxdataspaceTest::LoadTwoCurrencies(connection);
        FillHeader(dispatched, Gxdataspace::TGoodsDispatchedNote::Kind, "WZ/7/2026");
        dispatched.GetNoteData()->Prop<"calculation_mode">().SetValue(3u);
        AddRows<Gxdataspace::TGoodsDispatchedNoteRecord>(*dispatched.GetNoteRecords());
        FillHeader(received, Gxdataspace::TGoodsReceivedNote::Kind, "PZ/4/2026");
        AddRows<Gxdataspace::TGoodsReceivedNoteSimpleRecord>(*received.GetNoteRecords());
    }

    // Builds a new script on every call, so no mode or template carries over from the printout
    // before. Document, mode and template are all set before Make.
    std::string MakeDispatched(int mode)
    {
        Docoutput::TGoodsDispatchedNoteScript script(A4, -1);
        script.SetDocument(dispatched);
        script.SetPrintMode(mode);
        script.SetTemplate(DispatchedLayout);
        std::vector<std::string> lines;
        script.Make(lines);
        return Joined(lines);
    }

    // Works like MakeDispatched but returns the separate lines, because the PDF test ends them
    // with CR LF where the golden files use a bare newline.
    std::vector<std::string> MakeReceived(int mode)
    {
        Docoutput::TGoodsReceivedNoteScript script(A4, -1);
        script.SetDocument(received);
        script.SetPrintMode(mode);
        script.SetTemplate(ReceivedLayout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    // Takes the common base class, so it serves both kinds. The change lasts: a test that goes on
    // with an ordinary note must set document_type back itself, and the reference to the corrected
    // document stays even then.
    void MakeCorrection(Gxdataspace::TInventoryDocument& note, std::uint32_t kind)
    {
        note.template Header<"document_type">().SetValue(kind);
        note.GetInventoryDocumentData()->Prop<"referential_document">().SetValue("NR/1 & <2>");
    }

    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource A4;
    Companysettings::TGoodsDispatchedNoteTemplate DispatchedLayout;
    Companysettings::TGoodsReceivedNoteTemplate ReceivedLayout;
    Gxdataspace::TGoodsDispatchedNote dispatched;
    Gxdataspace::TGoodsReceivedNote received;
};

// Four modes, each with and without the second language, give eight files, from dispatched-mode0
// to dispatched-mode3-two-languages. The trace names the one that failed.
TEST_F(GoodsNoteScriptsTest, DispatchedNoteInEachPrintModeMatchesItsGoldenMarkup)
{
    for (const bool secondLanguage : {false, true}) {
        for (const int mode : {0, 1, 2, 3}) {
            const std::string name =
                "dispatched-mode" + std::to_string(mode) + (secondLanguage ? "-two-languages" : "");
            SCOPED_TRACE(name);
            dispatched.Header<"use_language_2">().SetValue(secondLanguage);
            TestSupport::ExpectMatchesGoldenFile(MakeDispatched(mode), Golden(name));
        }
    }
}

TEST_F(GoodsNoteScriptsTest, PagesAndCaptionsOfThePrintModes)
{
    // Moves on by one character after a match, which is enough for these texts, as none of them
    // can overlap itself.
    const auto count = [](const std::string& text, const std::string& what) {
        int found = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++found;
        return found;
    };
    const struct
    {
        int mode;
        bool secondLanguage;
        // Expected counts. Each page carries one caption and a break stands between pages, so the
        // four caption counts add up to breaks + 1. Mode 3 with English has four pages: original
        // and copy in both languages, with three breaks. Mode 0 gives the same counts as mode 3
        // when there is one language.
        int breaks, polishOriginals, polishCopies, englishOriginals, englishCopies;
    } cases[] = {
        {1, false, 0, 1, 0, 0, 0}, {2, false, 0, 0, 1, 0, 0}, {3, false, 1, 1, 1, 0, 0},
        {0, false, 1, 1, 1, 0, 0}, {1, true, 1, 1, 0, 1, 0},  {3, true, 3, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.secondLanguage ? " with English" : ""));
        dispatched.Header<"use_language_2">().SetValue(c.secondLanguage);
        const std::string text = MakeDispatched(c.mode);
        EXPECT_EQ(count(text, "<pagebreak />"), c.breaks);
        // The closing tag is part of the pattern, so only a paragraph ending in the caption
        // counts, not the word inside other text.
        EXPECT_EQ(count(text, ">oryginał</p>"), c.polishOriginals);
        EXPECT_EQ(count(text, ">kopia</p>"), c.polishCopies);
        EXPECT_EQ(count(text, ">original</p>"), c.englishOriginals);
        EXPECT_EQ(count(text, ">copy</p>"), c.englishCopies);
        // The note's own section speaks Polish in every shell.
        EXPECT_EQ(count(text, "WYDANIE ZEWNĘTRZNE nr WZ/7/2026"), c.breaks + 1);
        EXPECT_EQ(count(text, "Towar odebrałem"), c.breaks + 1);
    }
}

// One note passes through all the states in turn, so the order matters: each step starts from what
// the steps before it left.
TEST_F(GoodsNoteScriptsTest, DispatchedNoteBlocksMatchTheirGoldenMarkup)
{
    Gxdataspace::TThirdParty& receiver = *dispatched.GetRecipient()->GetThirdParties()->AddNew();
    receiver.Prop<"role">().SetValue(Gxdataspace::TThirdParty::RoleReceiver);
    receiver.Prop<"use">().SetValue(true);
    receiver.Prop<"print">().SetValue(true);
    receiver.GetParty()->Prop<"name">().SetValue("Magazyn Odbiorcy „Pod Lipą”");
    receiver.GetParty()->Prop<"address">().SetValue("ul. Lipowa 3\r\n30-001 Kraków");
    // All conditions hold here: role receiver, used, printed and not deleted. Each of the last
    // three is then switched off alone and restored where needed, which shows that any one of them
    // is enough to drop the receiver.
    TestSupport::ExpectMatchesGoldenFile(MakeDispatched(1), Golden("dispatched-receiver"));
    receiver.Prop<"print">().SetValue(false);
    EXPECT_EQ(MakeDispatched(1).find("Pod Lipą"), std::string::npos) << "a receiver not printed";
    receiver.Prop<"print">().SetValue(true);
    receiver.SetDeleted(true);
    EXPECT_EQ(MakeDispatched(1).find("Pod Lipą"), std::string::npos) << "a deleted receiver";
    receiver.SetDeleted(false);
    // Stays off to the end of the test, so the correction and undefined-recipient files below are
    // made without the receiver.
    receiver.Prop<"use">().SetValue(false);
    const std::string customer = MakeDispatched(1);
    EXPECT_EQ(customer.find("Pod Lipą"), std::string::npos) << "a receiver not used";
    EXPECT_NE(customer.find("Hurtownia Świętokrzyska S.A."), std::string::npos);

    // The reference is given as "NR/1 & <2>" to show that it is escaped too.
    MakeCorrection(dispatched, Gxdataspace::TGoodsDispatchedNote::CorrectionKind);
    const std::string correction = MakeDispatched(1);
    TestSupport::ExpectMatchesGoldenFile(correction, Golden("dispatched-correction"));
    EXPECT_NE(correction.find("WYDANIE ZEWNĘTRZNE KOREKTA nr WZ/7/2026"), std::string::npos);
    EXPECT_NE(correction.find("Dokument korygowany: NR/1 &amp; &lt;2&gt;"), std::string::npos);
    EXPECT_EQ(correction.find("Towar odebrałem"), std::string::npos);

    // Makes the note an ordinary one again, since a correction leaves out the declaration and
    // would blur what the undefined recipient changes.
    dispatched.Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
    dispatched.Header<"undefined_recipient">().SetValue(true);
    const std::string undefined = MakeDispatched(1);
    TestSupport::ExpectMatchesGoldenFile(undefined, Golden("dispatched-undefined-recipient"));
    EXPECT_EQ(undefined.find("ODBIORCA"), std::string::npos);
    // Block and signature must go together, while the issuer's signature stays.
    EXPECT_EQ(undefined.find("odbiorca (podpis)"), std::string::npos);
    EXPECT_NE(undefined.find("wystawca (podpis)"), std::string::npos);
}

// The two printed rows have different rates, 23 and 8, so a summary by rate would have something
// to show; its heading must be missing all the same.
TEST_F(GoodsNoteScriptsTest, DispatchedNoteEscapesTextsAndSkipsDeletedRows)
{
    const std::string text = MakeDispatched(1);
    EXPECT_NE(text.find("Wiertarka Łucznik &lt;udarowa&gt;"), std::string::npos);
    EXPECT_NE(text.find("Śruby &amp; kołki"), std::string::npos);
    EXPECT_NE(text.find("Dostawa po 16:00 &amp; &lt;pilne&gt;"), std::string::npos);
    EXPECT_EQ(text.find("Usunięty wiersz"), std::string::npos);
    EXPECT_EQ(text.find("Zestawienie wg stawek VAT"), std::string::npos) << "no summary by rate";
    EXPECT_NE(text.find("WALUTA: PLN"), std::string::npos);
}

// Builds its own script, since MakeReceived has no way to pass party settings.
TEST_F(GoodsNoteScriptsTest, TheCompanysActualIssuerPrintsUnderTheIssuer)
{
    Docoutput::TGoodsReceivedNoteScript script(A4, -1);
    // The address is empty, and the expected text runs from the name straight to "NIP:" with a
    // single escaped CR LF, so an empty address must not leave a blank line.
    script.SetPartyPrintSettings({{}, {{"Biuro Rachunkowe", "", "5260250274"}}});
    script.SetDocument(received);
    script.SetPrintMode(1);
    script.SetTemplate(ReceivedLayout);
    std::vector<std::string> lines;
    script.Make(lines);
    const std::string text = Joined(lines);
    EXPECT_NE(text.find(">WYSTAWCA</p><text>Biuro Rachunkowe&#13;&#10;NIP: 5260250274</text>"), std::string::npos)
        << text;
}

TEST_F(GoodsNoteScriptsTest, ReceivedNoteMatchesItsGoldenMarkup)
{
    const struct
    {
        const char* golden;
        bool prices;
        // The correction has to be the last case: MakeCorrection is not undone in the loop and
        // would turn any later case into a correction as well.
        bool correction;
    } cases[] = {{"received-prices", true, false}, {"received-no-prices", false, false},
                 {"received-correction", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        received.GetNoteData()->Prop<"include_purchase_prices">().SetValue(c.prices);
        if (c.correction)
            MakeCorrection(received, Gxdataspace::TGoodsReceivedNote::CorrectionKind);
        TestSupport::ExpectMatchesGoldenFile(Joined(MakeReceived(1)), Golden(c.golden));
    }
}

// Switches one flag on the same note and prints twice, so the differences between the two texts
// come from the flag alone.
TEST_F(GoodsNoteScriptsTest, ReceivedNoteColumnsAndTotalFollowThePurchasePrices)
{
    received.GetNoteData()->Prop<"include_purchase_prices">().SetValue(true);
    const std::string priced = Joined(MakeReceived(1));
    // 3 x 100.00 and 4 x 12.345: the deleted row counts in neither the numbering nor the total.
    EXPECT_NE(priced.find("<tcell>12,345</tcell><tcell>49,38</tcell>"), std::string::npos) << priced;
    EXPECT_NE(priced.find("<tcell>349,38</tcell></trow>"), std::string::npos) << priced;
    EXPECT_EQ(priced.find("<tcell>3</tcell><tcell>Usunięty"), std::string::npos);
    EXPECT_NE(priced.find("colspan=\"5\"></tcell><tcell textalign=\"center\""), std::string::npos);
    received.GetNoteData()->Prop<"include_purchase_prices">().SetValue(false);
    const std::string plain = Joined(MakeReceived(1));
    // Total and price column go with the prices; the declaration and the remarks must not.
    EXPECT_EQ(plain.find("Razem"), std::string::npos);
    EXPECT_EQ(plain.find(">Cena<"), std::string::npos);
    EXPECT_NE(plain.find("Towar przyjąłem"), std::string::npos);
    EXPECT_NE(plain.find("Dostawa po 16:00 &amp; &lt;pilne&gt;"), std::string::npos);
}

// Adds a language of its own to the shared list, with a caption that would break the markup if it
// were written as it stands.
TEST_F(GoodsNoteScriptsTest, ReceivedNoteEscapesTheSuppliersSignatureCaption)
{
    // A user's shell, printed as the second language, may hold markup characters in any caption.
    const std::filesystem::path shell = TestSupport::FreshTestFolder("goodsnotes") / "user.lng";
    TestSupport::WriteFile(shell, "[HEAD]\nSymbol=XX\nName=Własny\n\n[COMMONS]\nOriginal=oryginał\n\n"
                                  "[GOODSRECEIVEDNOTE]\n$include=COMMONS\nHeader=PZ nr %s\n"
                                  "RecipientSignature=<b>dostawca</b> & podpis\n");
    // Must differ from 0 and 1, the codes of the embedded shells loaded for this suite.
    constexpr int UserLanguage = 7;
    auto record = std::make_unique<Velmocommons::TLanguageRecord>();
    record->SetFileName(shell.string());
    record->SetCode(UserLanguage);
    // Taken before release(), after which the unique_ptr is null. The list receives the raw
    // pointer and with it the ownership; nothing here takes the record out again after the test.
    Velmocommons::TLanguageRecord& added = *record;
    Velmocommons::DocLanguages().Add(record.release());
    // The record is tied to a newly created shell before it is activated and loaded. Both steps
    // are asserted, since without the user's captions the checks below would say nothing about
    // escaping.
    added.SetDLLIndex(static_cast<int>(Velmocommons::GTL_CreateNewShell()));
    ASSERT_TRUE(added.Activate());
    ASSERT_TRUE(added.Load());
    // The user's language is used as the second one, so its caption appears in the second section
    // of the printout.
    received.Header<"use_language_2">().SetValue(true);
    received.Header<"language_2">().SetValue(static_cast<std::uint32_t>(UserLanguage));
    const std::string text = Joined(MakeReceived(1));
    EXPECT_NE(text.find(">&lt;b&gt;dostawca&lt;/b&gt; &amp; podpis</text>"), std::string::npos) << text;
    // The search covers the whole printout, so an unescaped caption is caught wherever it is
    // written.
    EXPECT_EQ(text.find("<b>"), std::string::npos);
}

// Runs the whole way from script to markup, rendered document, PDF and text. It needs the
// pdftotext program on the path: if it cannot be started, waitForFinished returns false and the
// test fails instead of being skipped.
TEST_F(GoodsNoteScriptsTest, ThePdfOfAReceivedNoteShowsItsTitleAndDeclaration)
{
    QByteArray markup;
    for (const std::string& line : MakeReceived(1))
        markup += QByteArray::fromStdString(line) + "\r\n";
    const std::unique_ptr<Renderengine::RenderDocument> printout = RenderTest::load(markup);
    // Removes the folder with the PDF when the test ends, also after a failed assertion.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("note.pdf"));
    QString error;
    ASSERT_TRUE(printout->writePdf(pdf, &error)) << error.toStdString();
    QProcess process;
    // The "-" sends the text to standard output, where it is read below.
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Runs of white space become one blank, so a title broken across lines on the page is still
    // found as one phrase.
    const QString text = QString::fromUtf8(process.readAllStandardOutput())
                             .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(text.contains(QStringLiteral("PRZYJĘCIE ZEWNĘTRZNE nr PZ/4/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Towar przyjąłem"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Hurtownia Świętokrzyska S.A."))) << text.toStdString();
}

} // namespace
