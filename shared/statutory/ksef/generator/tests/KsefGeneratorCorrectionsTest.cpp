// Correction invoices as data-model objects: each mode, the buyer's data corrected, an advance
// corrected and its order confirmed. Each validates against the official FA(3) schema and carries the differences worked
// out here from the two sides of its rows.
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/parties/ThirdParty.h"

#include "testsupport/datamodel/CorrectionFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::TSideValues;
using KsefGenerator::TKSeFGenerator;

// Appends count third parties to those already there. Names are numbered from 1 on each call, so a
// second call for the same purchaser gives "Nabywca 1" again. The parties share one address and
// one NIP and differ by name and role only.
void AddBuyers(Gxdataspace::TCustomer& purchaser, int count, std::uint32_t role)
{
    for (int i = 0; i < count; ++i) {
        auto& party = *purchaser.GetThirdParties()->AddNew();
        party.Prop<"role">().SetValue(role);
        party.Prop<"use">().SetValue(true);
        GxdataspaceTest::SetParty(*party.GetParty(), "Nabywca " + std::to_string(i + 1), "ul. Polna 1\r\n00-001 Warszawa",
                                  "7811767696");
    }
}

// One row of the table below. The two sides go into the single row of the correction, and setUp
// then adds what makes the kind. The net, VAT and gross expected in the XML are not listed here,
// because the test works them out as after minus before.
struct TCorrectionKind
{
    const char* name;
    // Rate, then net, VAT and gross in grosze.
    TSideValues before, after;
    std::function<void(Gxdataspace::TCrtInvoice&)> setUp;
    // Elements as "name=value" that must be present, in any order. An element that is written but
    // not listed here does not fail the test.
    std::vector<std::string> expected;
    // Compared as a whole list, so a kind that leaves it empty requires a generation without
    // messages.
    std::vector<std::string> messages = {};
};

// A correction of invoice FV 12/03/2026 between the two parties, mode 1 calculation.
void FillCorrection(Gxdataspace::TCrtInvoice& correction)
{
        using GxdataspaceTest::Date;
        // Sets what the correction kinds have in common. The correction mode is left to the
        // caller, and callers run their own settings after this function so that theirs are the
        // last ones written.
        correction.Header<"document_type">().SetValue(5u);
        correction.Header<"serial_no">().SetValue("KOR 3/03/2026");
        correction.Header<"date_of_issue">().SetValue(Date(2026, 3, 20));
        correction.Header<"base_currency">().SetValue(1u);
        // The corrected invoice is given by number and date only. Its KSeF number is left unset
        // here, and a kind for an invoice in KSeF adds it.
        correction.Corrected<"ci_type">().SetValue(1u);
        correction.Corrected<"ci_serial_no">().SetValue("FV 12/03/2026");
        correction.Corrected<"ci_date_of_issue">().SetValue(Date(2026, 3, 14));
        correction.CrtData<"crt_reason">().SetValue("Obniżka ceny");
        correction.InvoiceData<"calculation_mode">().SetValue(1u);
        GxdataspaceTest::SetParty(*correction.GetIssuer(), "Przedsiębiorstwo Źdźbło Sp. z o.o.", "ul. Ślusarska 5\r\n90-001 Łódź",
                                  "5261040828");
        GxdataspaceTest::SetParty(*correction.GetRecipient(), "Hurtownia Świętokrzyska S.A.", "ul. Żeromskiego 12\r\n25-001 Kielce",
                                  "6570011469");
}

class KsefGeneratorCorrections : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite, so the data model is registered by the time a
    // test builds its first object.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

// Builds one correction with one row for each kind, then checks four things: the messages, the
// schema, the exact amounts of the differences, and the presence of the kind's own elements.
TEST_F(KsefGeneratorCorrections, EveryCorrectionValidatesAndCarriesItsDifferences)
{
    // Both sides are consistent at 23 %: 10000 + 2300 = 12300 and 8000 + 1840 = 9840. From full to
    // lower the differences are -2000, -460 and -2460 grosze; mode 3 takes them the other way
    // round, so its differences are positive.
    const TSideValues full{23, 10000, 2300, 12300}, lower{23, 8000, 1840, 9840};
    const std::vector<TCorrectionKind> kinds = {
        {"mode 1 of an invoice in KSeF",
         full, lower,
         [](Gxdataspace::TCrtInvoice& c) {
             c.CrtData<"crt_mode">().SetValue(1u);
             // This number decides between two forms: with it NrKSeF=1 and the number itself are
             // expected, while the kinds of mode 2 and 3, which have none, expect NrKSeFN=1.
             c.Corrected<"ci_ksef_no">().SetValue("5261040828-20260314-0100A0B1C2D3-4E");
         },
         {"RodzajFaktury=KOR", "TypKorekty=1", "NrKSeF=1", "NrKSeFFaKorygowanej=5261040828-20260314-0100A0B1C2D3-4E"}},
        {"mode 2 of an invoice outside KSeF",
         full, lower,
         [](Gxdataspace::TCrtInvoice& c) { c.CrtData<"crt_mode">().SetValue(2u); },
         {"RodzajFaktury=KOR", "TypKorekty=2", "NrKSeFN=1"}},
        {"mode 3",
         lower, full,
         [](Gxdataspace::TCrtInvoice& c) { c.CrtData<"crt_mode">().SetValue(3u); },
         {"RodzajFaktury=KOR", "TypKorekty=3", "NrKSeFN=1"}},
        {"buyer's data corrected",
         full, full,
         [](Gxdataspace::TCrtInvoice& c) {
             // Both sides are equal in this kind, so the only amount expected is a P_15 of zero.
             c.CrtData<"crt_mode">().SetValue(1u);
             c.CrtData<"adjust_recipient">().SetValue(true);
             auto& purchaser = *c.GetCorrectedPurchaser();
             GxdataspaceTest::SetParty(purchaser, "Hurtownia Kielecka S.A.", "ul. Stara 3\r\n25-002 Kielce", "6570011469");
             purchaser.Prop<"purchaser_id">().SetValue("N-17");
             // Two buyers in one role and one in another. The second call starts its names again,
             // so two of the three are called "Nabywca 1", and finding that name does not tell
             // which of them was written.
             AddBuyers(purchaser, 2, 4);
             AddBuyers(purchaser, 1, 2);
         },
         {"RodzajFaktury=KOR", "Nazwa=Hurtownia Kielecka S.A.", "Nazwa=Nabywca 1", "Nazwa=Nabywca 2", "IDNabywcy=N-17"}},
        {"a 102nd buyer of a correction",
         full, full,
         [](Gxdataspace::TCrtInvoice& c) {
             c.CrtData<"adjust_recipient">().SetValue(true);
             GxdataspaceTest::SetParty(*c.GetCorrectedPurchaser(), "Hurtownia", "ul. Stara 3\r\n25-002 Kielce", "6570011469");
             // The corrected purchaser and 101 more make 102, one above the limit of 101 in the
             // message. The purchaser takes one place, so "Nabywca 100" is the last that fits, and
             // the document must still pass the schema.
             AddBuyers(*c.GetCorrectedPurchaser(), 101, 4);
         },
         {"RodzajFaktury=KOR", "Nazwa=Nabywca 100"},
         {TKSeFGenerator::LimitMessage("Faktura::Fa::Korekta::Podmiot2K", 101)}},
        {"advance corrected",
         full, lower,
         [](Gxdataspace::TCrtInvoice& c) {
             // Scope 2 turns KOR into KOR_ZAL. P_15ZK is the gross before the correction, 12300
             // grosze or 123.00, not the difference.
             c.InvoiceData<"scope">().SetValue(2u);
             c.CrtData<"crt_mode">().SetValue(1u);
         },
         {"RodzajFaktury=KOR_ZAL", "P_15ZK=123.00"}},
    };
    for (const TCorrectionKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Gxdataspace::TCrtInvoice correction;
        FillCorrection(correction);
        GxdataspaceTest::AddItem(correction, kind.before, kind.after);
        // Runs after the common data and the row are in place, so a kind can replace any of it.
        kind.setUp(correction);
        const TGenerated generated = Generate(correction);
        EXPECT_EQ(generated.Messages, kind.messages);
        // The row must be written even where its two sides are equal and the differences are zero.
        EXPECT_NE(generated.Xml.find("<NrWierszaFa>1</NrWierszaFa>"), std::string::npos);
        EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        // Names have to match the pattern as a whole: the corrected advance also carries P_15ZK,
        // which must not be counted among these amounts.
        std::vector<std::string> amounts = ElementsNamed(generated.Xml, "P_13_[0-9_]+|P_14_[0-9]+|P_15");
        // P_15 is expected in each kind, also when the difference is zero.
        std::vector<std::string> expectedAmounts = {"P_15=" + Amount(kind.after.gross - kind.before.gross)};
        // The net and VAT pair is expected only when one of them changes. Both sides use 23 %,
        // hence P_13_1 and P_14_1. The old front element is copied into the new list before the
        // assignment replaces the vector, so P_15 stays last.
        if (kind.after.net != kind.before.net || kind.after.vat != kind.before.vat)
            expectedAmounts = {"P_13_1=" + Amount(kind.after.net - kind.before.net),
                               "P_14_1=" + Amount(kind.after.vat - kind.before.vat), expectedAmounts.front()};
        // Not sorted, so the order of the elements in the XML is checked too.
        EXPECT_EQ(amounts, expectedAmounts);
        const std::vector<std::string> written = ElementsNamed(
            generated.Xml, "RodzajFaktury|TypKorekty|NrKSeF|NrKSeFFaKorygowanej|NrKSeFN|Nazwa|IDNabywcy|P_15ZK");
        for (const std::string& element : kind.expected)
            EXPECT_NE(std::find(written.begin(), written.end(), element), written.end()) << element << "\n" << generated.Xml;
    }
}

// The order rows of a correction of an advance: "when the correction does not change the order's
// value but changes the base or the tax, each order row before the correction and after it" (the
// FA(3) documentation of Zamowienie), numbered apart; a correction that changes neither has none.
TEST_F(KsefGeneratorCorrections, ACorrectionOfAnAdvanceConfirmsItsOrderWhenItChangesTheTax)
{
    // The same advance is corrected twice: once with a lower price, so the order must be
    // confirmed, and once with the amounts left alone, so it must not appear.
    for (const bool lowered : {true, false}) {
        SCOPED_TRACE(lowered ? "the advance lowered" : "the buyer's data only");
        GxdataspaceTest::TTestVatDocument advance;
        FillPlainInvoice(advance);
        advance.invoice.InvoiceData<"scope">().SetValue(2u);
        advance.invoice.InvoiceData<"order_specification_mode">().SetValue(1u);
        GxdataspaceTest::AddRow(*advance.records, {100000, 23, 1, Gxdataspace::CalcByNet, 0, "Zaliczka"});
        GxdataspaceTest::AddRow(*advance.specification, {200000, 23, 2, Gxdataspace::CalcByNet, 0, "Regał"});
        GxdataspaceTest::AddRow(*advance.specification, {5000, 8, 3, Gxdataspace::CalcByNet, 0, "Poradnik"});
        Gxdataspace::TCrtInvoice correction;
        // The row to correct and the advance scope come from the advance here: no row is added and
        // no scope is set on the correction below. FillCorrection follows, so its numbers, dates
        // and parties are the final ones.
        advance.invoice.FillCorrectionDocument(correction, false);
        FillCorrection(correction);
        correction.CrtData<"crt_mode">().SetValue(1u);
        if (lowered) {
            Gxdataspace::TCrtSubrecord& after = *correction.GetRecords()->GetCrtRecord(0)->GetAfter();
            // Only the side after the correction changes, from 1000.00 to 800.00 net. The
            // product's prices are brought in line first, then the row is recalculated from them;
            // the side before keeps its amounts, which gives the difference in base and tax.
            after.GetProduct()->Prop<"net_price">().SetValue(GxdataspaceTest::Grosze(80000));
            after.GetProduct()->RecalculateDependentPrice();
            after.Recalculate();
        }
        const TGenerated generated = Generate(correction);
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        EXPECT_EQ(ElementsNamed(generated.Xml, "RodzajFaktury"), std::vector<std::string>{"RodzajFaktury=KOR_ZAL"});
        if (!lowered) {
            // A search in the raw text, so any element whose name contains this word fails the
            // check.
            EXPECT_EQ(generated.Xml.find("Zamowienie"), std::string::npos) << generated.Xml;
            continue;
        }
        // 2 x 2000.00 at 23 % and 3 x 50.00 at 8 %: 4920.00 + 162.00.
        EXPECT_EQ(ElementsNamed(generated.Xml, "WartoscZamowienia"),
                  std::vector<std::string>{"WartoscZamowienia=5082.00"});
        // Each order row comes twice, first as it was, marked StanPrzedZ=1, then as it is after,
        // without the mark. The numbers run on through both states, so two rows give 1 to 4. The
        // values in a pair are equal because the order itself did not change.
        const std::vector<std::string> rows =
            ElementsNamed(generated.Xml, "NrWierszaZam|P_7Z|P_8BZ|P_11NettoZ|P_12Z|StanPrzedZ");
        EXPECT_EQ(rows, (std::vector<std::string>{
                            "NrWierszaZam=1", "P_7Z=Regał", "P_8BZ=2", "P_11NettoZ=4000.00", "P_12Z=23", "StanPrzedZ=1",
                            "NrWierszaZam=2", "P_7Z=Regał", "P_8BZ=2", "P_11NettoZ=4000.00", "P_12Z=23",
                            "NrWierszaZam=3", "P_7Z=Poradnik", "P_8BZ=3", "P_11NettoZ=150.00", "P_12Z=8", "StanPrzedZ=1",
                            "NrWierszaZam=4", "P_7Z=Poradnik", "P_8BZ=3", "P_11NettoZ=150.00", "P_12Z=8"}))
            << generated.Xml;
    }
}

} // namespace
} // namespace KsefGeneratorTest
