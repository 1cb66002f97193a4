// The accounting note printout: the worked example of a zloty note printed as original and copy as
// a golden markup file; the currency line in each case of the note's and the other currency, the
// amounts shown and the table number (golden); amounts of both currencies as two-line cells; the
// copies and page breaks of the print modes with and without a second language; the settlement
// line of payment modes 7, 0 and 4; blank remarks print nothing; every text escaped, the drawer's
// signature caption of a user's language too; rows marked deleted are neither printed nor counted.
#include "client/printouts/accounting/AccountingNoteScript.h"

#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Docoutput::TAccountingNoteScript;
using Gxdataspace::TAccountingNote;
using Velmocommons::Currency;

constexpr std::uint32_t Zloty = 1;
constexpr std::uint32_t Euro = 2;

class AccountingNoteScriptTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    AccountingNoteScriptTest()
    {
        Gxdataspace::TCurrenciesList stored;
        const auto currency = [&](std::uint32_t id, const char* iso, const char* sign, const char* one,
                                  const char* few, const char* many) {
            Gxdataspace::TCurrency* made = stored.AddNew();
            made->SetId(id);
            made->Prop<"iso">().SetValue(iso);
            made->Prop<"sign">().SetValue(sign);
            made->Prop<"name_pl">().SetValue(one);
            made->Prop<"name_pl_plural_24">().SetValue(few);
            made->Prop<"name_pl_plural_59">().SetValue(many);
        };
        currency(Zloty, "PLN", "zł", "złoty", "złote", "złotych");
        currency(Euro, "EUR", "€", "euro", "euro", "euro");
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {{"2"}}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(stored));
        Gxdataspace::ReloadCurrencies();
        Gxdataspace::Currencies();

        note.Header<"serial_no">().SetValue("NK/3/2026");
        note.Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2026, 3, 10));
        note.Header<"place_of_issue">().SetValue("Łódź");
        note.Header<"base_currency">().SetValue(Zloty);
        note.Header<"recalc_currency">().SetValue(Euro);
        note.Header<"exchange_rate">().SetValue(4.2735);
        note.Header<"denominator">().SetValue(1u);
        note.Header<"remarks">().SetValue("Prosimy o rozliczenie <do 31.03> & \"bez zwłoki\"");
        Gxdataspace::TCustomer& issuer = *note.GetIssuer();
        issuer.Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
        issuer.Prop<"address">().SetValue("ul. Długa 1\r\n00-001 Warszawa");
        issuer.Prop<"nip">().SetValue("1234563218");
        Gxdataspace::TCustomer& recipient = *note.GetRecipient();
        recipient.Prop<"name">().SetValue("Hurtownia „Żółw” & Syn");
        recipient.Prop<"address">().SetValue("ul. Łąkowa 5\r\n90-001 Łódź");
        recipient.Prop<"nip">().SetValue("7251801126");
        Gxdataspace::TPaymentTerms& terms = *note.GetPaymentTerms();
        terms.Prop<"mode">().SetValue(Gxdataspace::PaymentFormCash);
        terms.Prop<"timing">().SetValue(1u);
        terms.Prop<"counter">().SetValue(7);
        AddRecord("Refaktura – czynsz <marzec>", 1234.5, 0);
        AddRecord("Zaliczka na poczet usług", 0, 100);
        AddRecord("Opłata za media", 2.68, 0);
    }

    void AddRecord(const char* title, double debit, double credit)
    {
        Gxdataspace::TAccountingNoteRecord* row = note.GetRecords()->AddNew();
        row->SetInserted(true);
        row->Prop<"title">().SetValue(title);
        row->Prop<"debit">().SetValue(Currency::FromDouble(debit));
        row->Prop<"credit">().SetValue(Currency::FromDouble(credit));
    }
    void Recalculate(std::uint32_t base, std::uint32_t other, std::uint32_t visibility, const char* table)
    {
        note.Header<"base_currency">().SetValue(base);
        note.Header<"recalc_currency">().SetValue(other);
        note.Header<"recalc_between_currencies">().SetValue(visibility != 0);
        note.Header<"render_currency_recalc">().SetValue(visibility != 0);
        note.Header<"currency_recalc_visibility">().SetValue(visibility);
        note.Header<"exchange_rate_table_no">().SetValue(table);
    }

    std::vector<std::string> Make(int mode = 3)
    {
        TAccountingNoteScript script(a4, 0, false);
        script.SetDocument(note);
        script.SetPrintMode(mode);
        script.SetTemplate(layout);
        std::vector<std::string> lines;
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
    static long Count(const std::vector<std::string>& lines, const std::string& part)
    {
        long count = 0;
        for (const std::string& line : lines)
            for (std::size_t at = line.find(part); at != std::string::npos; at = line.find(part, at + 1))
                ++count;
        return count;
    }
    // The lines of the first copy's body that hold the part.
    static std::string LinesWith(const std::vector<std::string>& lines, const std::string& part)
    {
        std::string text;
        for (const std::string& line : lines) {
            if (line == "<pagebreak />")
                break;
            if (line.find(part) != std::string::npos)
                text += line + "\n";
        }
        return text;
    }

    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource a4;
    Companysettings::TAccountingNoteTemplate layout;
    TAccountingNote note;
};

TEST_F(AccountingNoteScriptTest, TheWorkedExampleOfAZlotyNoteAsOriginalAndCopy)
{
    const std::vector<std::string> lines = Make();
    EXPECT_EQ(Count(lines, "<pagebreak />"), 1);
    EXPECT_TRUE(Holds(lines, ">NOTA KSIĘGOWA nr NK/3/2026</text>"));
    EXPECT_TRUE(Holds(lines, ">oryginał</text>"));
    EXPECT_TRUE(Holds(lines, ">kopia</text>"));
    EXPECT_TRUE(Holds(lines, "<tcell>Refaktura – czynsz &lt;marzec&gt;</tcell><tcell>1 234,50</tcell><tcell>0,00</tcell>"));
    EXPECT_TRUE(Holds(lines, "Hurtownia „Żółw” &amp; Syn"));
    EXPECT_TRUE(Holds(lines, "Razem obciążenia: 1 237,18 zł (tysiąc dwieście trzydzieści siedem złotych 18/100)"))
        << LinesWith(lines, "Razem obciążenia");
    EXPECT_TRUE(Holds(lines, "Sposób i termin rozliczenia noty: Płatność gotówką, 7 dni"))
        << LinesWith(lines, "rozliczenia");
    EXPECT_TRUE(Holds(lines, ">Prosimy o rozliczenie &lt;do 31.03&gt; &amp; &quot;bez zwłoki&quot;</p>"));
    EXPECT_TRUE(Holds(lines, ">Miejsce wystawienia: Łódź</text>"));
    EXPECT_FALSE(Holds(lines, "<marzec>"));
    EXPECT_FALSE(Holds(lines, "WALUTA")) << "a zloty note without recalculation names no currency";
    EXPECT_EQ(lines.back(), "</body></document>");
    TestSupport::ExpectMatchesGoldenFile(Joined(lines), TestSupport::SourceFolder() + "/AccountingNoteScriptTest.zloty.markup");
}

TEST_F(AccountingNoteScriptTest, TheCurrencyLineInEachCaseOfCurrenciesAndAmountsShown)
{
    struct TCase
    {
        const char* name;
        std::uint32_t base, other, visibility;
        const char* table;
    };
    const TCase cases[] = {
        {"zloty, both, table", Zloty, Euro, 1, "12/A/NBP/2026"}, {"zloty, both, no table", Zloty, Euro, 1, " "},
        {"zloty, recalculated only", Zloty, Euro, 2, "12/A/NBP/2026"}, {"zloty, neither", Zloty, Euro, 0, ""},
        {"euro, both, table", Euro, Zloty, 1, "12/A/NBP/2026"},   {"euro, both, no table", Euro, Zloty, 1, ""},
        {"euro, recalculated only", Euro, Zloty, 2, "12/A/NBP/2026"}, {"euro, neither", Euro, Zloty, 0, ""},
    };
    std::string shown;
    for (const TCase& c : cases) {
        Recalculate(c.base, c.other, c.visibility, c.table);
        const std::vector<std::string> lines = Make(1);
        shown += std::string("# ") + c.name + "\n" + LinesWith(lines, "<p>") +
                 LinesWith(lines, "<tcell>1</tcell>") + LinesWith(lines, "Razem obciążenia");
    }
    TestSupport::ExpectMatchesGoldenFile(shown, TestSupport::SourceFolder() + "/AccountingNoteScriptTest.currencies.markup");
}

TEST_F(AccountingNoteScriptTest, BothCurrenciesShowEachAmountOnTwoLines)
{
    Recalculate(Euro, Zloty, 1, "");
    const std::vector<std::string> lines = Make(1);
    EXPECT_TRUE(Holds(lines, "<tcell>1 234,50 EUR&#13;&#10;5 275,64 PLN</tcell>")) << LinesWith(lines, "<tcell>1</tcell>");
    EXPECT_TRUE(Holds(lines, ">WALUTA: EUR - KURS DO PLN: 4,2735 : 1</p>"));
}

TEST_F(AccountingNoteScriptTest, PrintModesWriteTheirCopiesWithPageBreaksInEachLanguage)
{
    struct TCase
    {
        int mode;
        bool second;
        long originals, copies, breaks;
    };
    const TCase cases[] = {{1, false, 1, 0, 0}, {2, false, 0, 1, 0}, {3, false, 1, 1, 1}, {0, false, 1, 1, 1},
                           {1, true, 2, 0, 1},  {2, true, 0, 2, 1},  {3, true, 2, 2, 3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.second ? " with a second language" : ""));
        note.Header<"use_language_2">().SetValue(c.second);
        note.Header<"language_2">().SetValue(1u);
        const std::vector<std::string> lines = Make(c.mode);
        EXPECT_EQ(Count(lines, ">oryginał</text>") + Count(lines, ">original</text>"), c.originals);
        EXPECT_EQ(Count(lines, ">kopia</text>") + Count(lines, ">copy</text>"), c.copies);
        EXPECT_EQ(Count(lines, "<pagebreak />"), c.breaks);
        EXPECT_EQ(Count(lines, "<document"), 1) << "one document frame";
        EXPECT_EQ(Count(lines, "NOTA KSIĘGOWA nr"), c.originals + c.copies) << "the note's texts are Polish";
        if (c.second) {
            EXPECT_TRUE(Holds(lines, "Place of making out: Łódź"));
        }
    }
}

TEST_F(AccountingNoteScriptTest, TheSettlementLineFollowsThePaymentMode)
{
    std::string shown;
    for (const unsigned mode : {7u, 0u, 4u}) {
        note.GetPaymentTerms()->Prop<"mode">().SetValue(mode);
        shown += "# mode " + std::to_string(mode) + "\n" + LinesWith(Make(1), "rozliczenia noty");
    }
    EXPECT_EQ(Count({shown}, "Sposób"), 2) << shown;
    TestSupport::ExpectMatchesGoldenFile(shown, TestSupport::SourceFolder() + "/AccountingNoteScriptTest.settlement.markup");
}

TEST_F(AccountingNoteScriptTest, BlankRemarksAndDeletedRowsPrintNothing)
{
    note.Header<"remarks">().SetValue("  \t ");
    note.GetRecords()->GetItem(0)->SetDeleted(true);
    const std::vector<std::string> lines = Make(1);
    EXPECT_FALSE(Holds(lines, "Refaktura"));
    EXPECT_TRUE(Holds(lines, "<tcell>1</tcell><tcell>Zaliczka na poczet usług</tcell>"));
    EXPECT_TRUE(Holds(lines, "Razem obciążenia: 2,68 zł"));
    const std::string last = LinesWith(lines, "<p transparent=\"on\" ");
    EXPECT_EQ(Count({last}, "<p transparent=\"on\" "), 1) << "the words sentences only, no remarks: " << last;
}

TEST_F(AccountingNoteScriptTest, TheDrawersSignatureCaptionOfAUsersLanguageIsEscapedLikeEveryText)
{
    // A language the user wrote, whose caption reads as markup.
    const std::filesystem::path folder = TestSupport::FreshTestFolder("accountingnote");
    const std::filesystem::path shell = folder / "user.lng";
    TestSupport::WriteFile(shell, "[HEAD]\nSymbol=XX\nName=Własny\n\n[COMMONS]\nOriginal=oryginał\n\n"
                                  "[ACCOUNTINGNOTE]\n$include=COMMONS\nHeader=NOTA nr %s\n"
                                  "DrawerSignature=<b>wystawca</b> & podpis\n");
    constexpr int UserLanguage = 7;
    auto record = std::make_unique<Velmocommons::TLanguageRecord>();
    record->SetFileName(shell.string());
    record->SetCode(UserLanguage);
    Velmocommons::TLanguageRecord& added = *record;
    Velmocommons::DocLanguages().Add(record.release());
    added.SetDLLIndex(static_cast<int>(Velmocommons::GTL_CreateNewShell()));
    ASSERT_TRUE(added.Activate());
    ASSERT_TRUE(added.Load());
    note.Header<"language">().SetValue(static_cast<std::uint32_t>(UserLanguage));
    const std::vector<std::string> lines = Make(1);
    EXPECT_TRUE(Holds(lines, ">&lt;b&gt;wystawca&lt;/b&gt; &amp; podpis</text>")) << LinesWith(lines, "wystawca");
    EXPECT_FALSE(Holds(lines, "<b>"));
}

} // namespace
