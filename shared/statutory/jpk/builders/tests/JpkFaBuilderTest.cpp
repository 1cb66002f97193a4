// JPK_FA files built from sets of invoices of the data model: the invoices, rows, orders and
// control sums expected of each set in versions 3 and 4 were worked out by hand from the prices,
// quantities and rates of the set, and every built file is valid against the official schema of
// its version. Versions 1 and 2 have no official schema beside the repository: their files of the
// same sets are golden files beside this test (KV_UPDATE_GOLDEN=1 rewrites them after an intended
// change), and the cases where they differ from the later versions are checked one by one. Every
// file reads back into a fresh tree to the same bytes.
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/GrossRowsFixture.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/statutory/jpk/builders/JpkFaInvoicesList.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v1_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v2_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v3_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v4_0.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace JpkFaBuilderTest {

using namespace GxdataspaceTest;
using JpkBuilders::TJpkFaInvoicesList;

// The written children of an element with their texts; required flags that are false, rate amounts
// of 0.00, the row's P_10 (always 0) and the seller's name and address (the same on every invoice)
// left out.
std::string Described(const Xsd::TXsdElement& element)
{
    // Matching is by exact name, so P_3A and P_3B are still described.
    static const std::set<std::string> skipped = {"P_3C", "P_3D"};
    std::string text;
    for (const auto& node : element.Children) {
        const auto& child = static_cast<const Xsd::TXsdElement&>(*node);
        // An omitted child is passed over only when it is optional; a required one is described
        // whatever its flag says. A child with no value of its own has no text to give, so a
        // nested list of rows never shows here and Items has to describe it separately.
        if ((child.Omitted && child.Required == 0) || child.Value == nullptr ||
            skipped.count(child.Name) != 0)
            continue;
        const std::string value = child.Value->GetText();
        // Only these amounts are hidden at zero. A row's P_11 of 0.00 stays in the text, as in the
        // third row of the correction set, and so does a zero control sum such as the margin set's
        // WartoscWierszyFaktur=0.00.
        const bool bucket =
            child.Name.starts_with("P_13_") || child.Name.starts_with("P_14_") || child.Name == "P_10";
        // A false is hidden for required flags alone. On an optional element it is information:
        // P_19A=false in the first set says that an exemption has no basis stored.
        if ((value == "0.00" && bucket) || (value == "false" && child.Required != 0))
            continue;
        // One blank between the parts and none at the ends, so the expected texts must be spaced
        // in just this way, in the order of the children in the tree.
        text += (text.empty() ? "" : " ") + child.Name + "=" + value;
    }
    return text;
}

// One text for each child of the list, in document order. An order gives its own line first and
// then one line for each of its rows, indented by two blanks, so a set with two orders of two rows
// and one row gives five lines.
template <class TList> std::vector<std::string> Items(const TList& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.ChildCount(); ++i) {
        const auto& item = static_cast<const Xsd::TXsdElement&>(*list.Child(i));
        items.push_back(Described(item));
        // The rows of an order stand inside it.
        for (const auto& node : item.Children)
            if (node->Name == "ZamowienieWiersz")
                for (int j = 0; j < node->ChildCount(); ++j)
                    items.push_back("  " + Described(static_cast<const Xsd::TXsdElement&>(*node->Child(j))));
    }
    return items;
}

// The comparisons of bytes, the official schemas and the golden files all work on this text,
// written from the root element down.
std::string Written(const Xsd::TXsdStructure& schema)
{
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

// Fills what stands before the invoices, the same for every version. The versions name and nest
// these elements differently, so the differences are settled at compile time by the type of the
// root and by the members it has.
template <class TRoot> void FillHeader(TRoot& root)
{
    // Every value goes in as text through the element's value object, which spares the helper from
    // knowing the type of each element.
    const auto set = [](Xsd::TXsdElement& element, const char* text) { element.Value->SetText(text); };
    set(root.Naglowek.DataWytworzeniaJPK, "2026-04-10T08:15:00");
    set(root.Naglowek.DataOd, "2026-03-01");
    set(root.Naglowek.DataDo, "2026-03-31");
    set(root.Naglowek.KodUrzedu, "1471");
    auto& subject = root.Podmiot1;
    // Here the NIP is one alternative of a choice, and the alternative has to be marked as well as
    // filled. The other roots take the text alone.
    if constexpr (std::is_same_v<TRoot, JpkFa_v4_0::TJpkFa_JPK>) {
        subject.IdentyfikatorPodmiotu.NIP.Chosen = true;
    }
    set(subject.IdentyfikatorPodmiotu.NIP, "5261040828");
    set(subject.IdentyfikatorPodmiotu.PelnaNazwa, "Sklep „Łąka” sp. z o.o.");
    auto& address = subject.AdresPodmiotu;
    // The condition depends on the template's type, so a root without a second address takes the
    // other branch instead of failing to compile. Naming the member outside such a test would
    // break the build for those versions.
    if constexpr (requires { subject.AdresPodmiotu2; }) {
        subject.AdresPodmiotu2.Omitted = true;
        // Two kinds of address are on offer in this branch: the first is chosen and the second
        // omitted, and the common lines below fill the chosen one.
        address.Chosen = true;
    } else {
        set(root.Naglowek.DomyslnyKodWaluty, "PLN");
        subject.IdentyfikatorPodmiotu.REGON.Omitted = true;
        set(address.Poczta, "Warszawa");
    }
    set(address.Wojewodztwo, "mazowieckie");
    set(address.Powiat, "Warszawa");
    set(address.Gmina, "Warszawa");
    set(address.NrDomu, "12");
    set(address.Miejscowosc, "Warszawa");
    set(address.KodPocztowy, "00-950");
    // The street and the flat number get no text here, so they are marked as omitted rather than
    // left as elements with nothing in them.
    address.Ulica.Omitted = true;
    address.NrLokalu.Omitted = true;
}

// What one build yields for comparison: the described elements, and the whole text of the file for
// the golden files and for searches.
struct TBuilt
{
    // Orders stays empty for a schema that has no orders at all.
    std::vector<std::string> Invoices, Rows, Orders;
    // The control elements joined by blanks: invoices, then invoice rows, then orders when that
    // control is not omitted.
    std::string Controls;
    std::string Text;
};

// The list has one fill method for each version, each taking that version's root. The parameter's
// type is read from Document() without creating a schema. The compiler cannot deduce TSchema
// through this, so each call names it, as in Build<JpkFa_v3_0::TJpkFa>, and a fill method of
// another version does not compile.
template <class TSchema>
using TFill = void (TJpkFaInvoicesList::*)(decltype(std::declval<TSchema&>().Document())) const;

// The version's file of the list, read back to the same bytes; versions 3 and 4 valid against
// their schemas.
template <class TSchema>
TBuilt Build(const TJpkFaInvoicesList& list, int version, TFill<TSchema> fill, const std::string& what)
{
    // A new tree for each build: nothing carries over from one set or version to the next.
    TSchema schema;
    schema.Initialize();
    auto& root = schema.Document();
    FillHeader(root);
    (list.*fill)(root);
    const std::string text = Written(schema);
    // The version number only selects the checks and labels the messages; the schema type decides
    // what is built. The two have to agree at each call, or a file would be checked against the
    // wrong schema.
    if (version >= 3) {
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // schema's errors, followed by the set and the whole file.
        EXPECT_EQ(TestSupport::OfficialXsdErrors(
                      text, TestSupport::OfficialSchemaFile(version == 3 ? "jpk-fa/Schemat_JPK_FA(3)_v1-0.xsd"
                                                                         : "jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd")),
                  std::vector<std::string>())
            << what << "\n"
            << text;
    }
    // A second tree that has seen only the text. An element that was written but not read, or read
    // into another place, would be missing or different when this tree is written again.
    TSchema again;
    again.Initialize();
    EXPECT_TRUE(again.RootDocument->LoadFromXml(text)) << what;
    EXPECT_EQ(Written(again), text) << what << ", version " << version;
    TBuilt built{Items(root.Faktura), Items(root.FakturaWiersz), {},
                 Described(root.FakturaCtrl) + " " + Described(root.FakturaWierszCtrl), text};
    // Asks the root type whether it knows orders, so that one template serves the schemas with
    // them and those without.
    if constexpr (requires { root.Zamowienie; }) {
        built.Orders = Items(root.Zamowienie);
        // A set without orders has this control omitted, and its expected control text then ends
        // with the sum of the invoice rows.
        if (!root.ZamowienieCtrl.Omitted)
            built.Controls += " " + Described(root.ZamowienieCtrl);
    }
    return built;
}

// A VAT invoice in PLN issued on 2026-03-14 for a sale of 2026-03-13, in the given calculation
// mode, with its rows: price in grosze, rate, quantity and name.
std::unique_ptr<Gxdataspace::TRegularInvoice> Invoice(const std::string& number, unsigned mode,
                                                      const std::vector<TRowSpec>& rows)
{
    // Everything here is a starting point: the cases change the returned invoice through its
    // properties before they hand it to the list.
    auto invoice = std::make_unique<Gxdataspace::TRegularInvoice>();
    invoice->Header<"document_type">().SetValue(1u);
    invoice->Header<"serial_no">().SetValue(number);
    invoice->Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
    invoice->Header<"base_currency">().SetValue(1u);
    invoice->InvoiceData<"calculation_mode">().SetValue(mode);
    invoice->GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
    // The seller's number is stored with a small-letter prefix and hyphens on purpose. The files
    // are expected to give P_4B=5261040828, so each set built from this helper also checks that
    // the number is tidied.
    SetParty(*invoice->GetSeller(), "Sklep Łąka", "ul. Żółkiewskiego 12, Warszawa", "pl 526-104-08-28");
    SetParty(*invoice->GetPurchaser(), "Hurtownia Kraków", "ul. Długa 1", "6570011469");
    // The rows keep the order of the specification, and the expected rows rely on it.
    for (const TRowSpec& row : rows)
        AddRow(*invoice->GetRecords(), row);
    return invoice;
}

// The price is in hundredths, as in Row(10000, 23, 2, ...) for two pieces at 100.00 each. Negative
// rates stand for the kinds that have no percentage: the first set expects -1 as zw, -2 as np and
// -3 as oo.
TRowSpec Row(std::int64_t priceGrosze, double rate, double quantity, const char* name)
{
    TRowSpec row{priceGrosze, rate, quantity};
    row.name = name;
    return row;
}

// An invoice of 10.00 EUR net at 23 %, recalculated into PLN at 4 when asked.
std::unique_ptr<Gxdataspace::TRegularInvoice> EuroInvoice(const std::string& number, bool recalculated)
{
    // 1000 hundredths are 10.00 net and 2.30 of VAT. Recalculated at 4.0 with a denominator of 1,
    // the VAT is 9.20, which the sets expect in P_14_1W.
    auto invoice = Invoice(number, 1, {Row(1000, 23, 1, "Usługa")});
    invoice->Header<"base_currency">().SetValue(2u);
    // The rate and the target currency below are set even when this is false. An invoice that is
    // not recalculated therefore still carries a rate, and the sets show that the flag alone
    // decides.
    invoice->Header<"recalc_between_currencies">().SetValue(recalculated);
    invoice->Header<"recalc_currency">().SetValue(1u);
    invoice->Header<"exchange_rate">().SetValue(4.0);
    invoice->Header<"denominator">().SetValue(1);
    invoice->Header<"currency_recalc_mode">().SetValue(1u);
    return invoice;
}

// A set of invoices and the one result expected of it. Versions 3 and 4 share the expectations, so
// a difference between the two shows as a failure of one of them.
struct TSetCase
{
    const char* What;
    // A function rather than ready invoices, because the list takes over each invoice by a unique
    // pointer and every case needs its own.
    std::function<void(TJpkFaInvoicesList&)> Fill;
    std::vector<std::string> Invoices, Rows, Orders;
    // Written in the form of TBuilt's Controls, the orders' part included only where the set has
    // orders.
    const char* Controls;
};

class JpkFaBuilder : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite, so the data model is registered before any
    // test creates an invoice.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

// Must stay above Buyer: objects at namespace scope in one file are initialised in the order of
// their definitions, and Buyer is composed from this text.
const std::string Seller = "P_4B=5261040828";
// The purchaser that Invoice sets, in the order in which the elements stand: name, address,
// seller's number, purchaser's number. There is no P_4A or P_5A, since a domestic sale gives no
// prefixes.
const std::string Buyer = "P_3A=Hurtownia Kraków P_3B=ul. Długa 1 " + Seller + " P_5B=6570011469";

TEST_F(JpkFaBuilder, EachInvoiceSetGivesItsElementsAndControlSums)
{
    DatacoreTest::TRecordingConnection connection;
    // The currencies behind the identifiers used below: 1 comes out as PLN and 2 as EUR in
    // KodWaluty.
    LoadTwoCurrencies(connection);
    const TSetCase cases[] = {
        {"rate buckets, an intra-Community sale to a buyer with an EU prefix",
         [](TJpkFaInvoicesList& list) {
             // One row for each kind of rate. The 23 % and 22 % rows share a bucket: 200.00 +
             // 10.00 = 210.00 net and 46.00 + 2.20 = 48.20 of VAT. The rows come to 366.00 net,
             // and with 53.20 of VAT the invoice comes to 419.20.
             auto invoice =
                 Invoice(" FV 1/2026 ", 1,
                         {Row(10000, 23, 2, "Krzesło"), Row(5000, 8, 1, "Stół"), Row(1000, 22, 1, "Lampa"),
                          Row(2000, 5, 1, "Książka"), Row(3000, -1, 1, "Kurs"), Row(4000, -3, 1, "Złom"),
                          Row(700, 0, 1, "Eksport"), Row(900, -2, 1, "Doradztwo")});
             // This is the only set in which the seller's prefix P_4A appears, though most sets
             // store the seller's number with one.
             invoice->InvoiceData<"territoriality">().SetValue(1u);
             // Small letters and blanks in the stored number: the prefix is expected as DE in P_5A
             // and the rest, without blanks, as 123456789 in P_5B.
             invoice->GetPurchaser()->Prop<"nip">().SetValue("de 123 456 789");
             list.Add(std::move(invoice));
         },
         {"KodWaluty=PLN P_1=2026-03-14 P_2A=FV 1/2026 P_3A=Hurtownia Kraków P_3B=ul. Długa 1 P_4A=PL "
          "P_4B=5261040828 P_5A=DE P_5B=123456789 P_6=2026-03-13 P_13_1=210.00 P_14_1=48.20 P_13_2=50.00 "
          "P_14_2=4.00 P_13_3=20.00 P_14_3=1.00 P_13_4=40.00 P_13_5=9.00 P_13_6=7.00 P_13_7=30.00 "
          // An exempt row is an exempt supply; no basis is stored for it.
          "P_15=419.20 P_19=true P_19A=false RodzajFaktury=VAT"},
         // The text type collapses the blanks around the stored number.
         {"P_2B=FV 1/2026 P_7=Krzesło P_8A=szt. P_8B=2.000000 P_9A=100.00 P_11=200.00 P_12=23",
          "P_2B=FV 1/2026 P_7=Stół P_8A=szt. P_8B=1.000000 P_9A=50.00 P_11=50.00 P_12=8",
          "P_2B=FV 1/2026 P_7=Lampa P_8A=szt. P_8B=1.000000 P_9A=10.00 P_11=10.00 P_12=22",
          "P_2B=FV 1/2026 P_7=Książka P_8A=szt. P_8B=1.000000 P_9A=20.00 P_11=20.00 P_12=5",
          "P_2B=FV 1/2026 P_7=Kurs P_8A=szt. P_8B=1.000000 P_9A=30.00 P_11=30.00 P_12=zw",
          "P_2B=FV 1/2026 P_7=Złom P_8A=szt. P_8B=1.000000 P_9A=40.00 P_11=40.00 P_12=oo",
          "P_2B=FV 1/2026 P_7=Eksport P_8A=szt. P_8B=1.000000 P_9A=7.00 P_11=7.00 P_12=0",
          "P_2B=FV 1/2026 P_7=Doradztwo P_8A=szt. P_8B=1.000000 P_9A=9.00 P_11=9.00 P_12=np"},
         {},
         "LiczbaFaktur=1 WartoscFaktur=419.20 LiczbaWierszyFaktur=8 WartoscWierszyFaktur=366.00"},
        // The scope chooses the invoices; each stays in euro with its VAT in PLN (version 1 and 2
        // files, of one currency, take the PLN amounts: their golden files).
        {"PLN only: a euro invoice recalculated into PLN is taken in euro, one not recalculated is skipped",
         [](TJpkFaInvoicesList& list) {
             // The list is left at its initial scope. Only this invoice counts, so the control
             // sums show one invoice of 12.30, in euro.
             list.Add(EuroInvoice("FE 1", true));
             list.Add(EuroInvoice("FE 2", false));
         },
         {"KodWaluty=EUR P_1=2026-03-14 P_2A=FE 1 " + Buyer +
          " P_6=2026-03-13 P_13_1=10.00 P_14_1=2.30 "
          "P_14_1W=9.20 P_15=12.30 RodzajFaktury=VAT"},
         {"P_2B=FE 1 P_7=Usługa P_8A=szt. P_8B=1.000000 P_9A=10.00 P_11=10.00 P_12=23"},
         {},
         "LiczbaFaktur=1 WartoscFaktur=12.30 LiczbaWierszyFaktur=1 WartoscWierszyFaktur=10.00"},
        {"euro invoices in euro, the recalculated one with its VAT in PLN; PLN invoices skipped",
         [](TJpkFaInvoicesList& list) {
             // Both members make up the scope: with PlnOnly off, the currency's identifier selects
             // the invoices. Here that is the euro, so the PLN invoice at the end appears in
             // neither the elements nor the sums.
             list.PlnOnly = false;
             list.CurrencyId = 2;
             list.Add(EuroInvoice("FE 1", true));
             list.Add(EuroInvoice("FE 2", false));
             list.Add(Invoice("FV 9", 1, {Row(100, 23, 1, "Drobiazg")}));
         },
         {"KodWaluty=EUR P_1=2026-03-14 P_2A=FE 1 " + Buyer +
              " P_6=2026-03-13 P_13_1=10.00 P_14_1=2.30 "
              "P_14_1W=9.20 P_15=12.30 RodzajFaktury=VAT",
          "KodWaluty=EUR P_1=2026-03-14 P_2A=FE 2 " + Buyer +
              " P_6=2026-03-13 P_13_1=10.00 P_14_1=2.30 "
              "P_15=12.30 RodzajFaktury=VAT"},
         {"P_2B=FE 1 P_7=Usługa P_8A=szt. P_8B=1.000000 P_9A=10.00 P_11=10.00 P_12=23",
          "P_2B=FE 2 P_7=Usługa P_8A=szt. P_8B=1.000000 P_9A=10.00 P_11=10.00 P_12=23"},
         {},
         "LiczbaFaktur=2 WartoscFaktur=24.60 LiczbaWierszyFaktur=2 WartoscWierszyFaktur=20.00"},
        {"any currency, each invoice with its own code",
         [](TJpkFaInvoicesList& list) {
             list.PlnOnly = false;
             // Zero stands for no restriction. The control sums then add plain numbers across
             // currencies: 1.23 PLN and 12.30 EUR give 13.53, and the rows 1.00 + 10.00 = 11.00.
             list.CurrencyId = 0;
             list.Add(Invoice("FV 9", 1, {Row(100, 23, 1, "Drobiazg")}));
             list.Add(EuroInvoice("FE 2", false));
         },
         {"KodWaluty=PLN P_1=2026-03-14 P_2A=FV 9 " + Buyer +
              " P_6=2026-03-13 P_13_1=1.00 P_14_1=0.23 "
              "P_15=1.23 RodzajFaktury=VAT",
          "KodWaluty=EUR P_1=2026-03-14 P_2A=FE 2 " + Buyer +
              " P_6=2026-03-13 P_13_1=10.00 P_14_1=2.30 "
              "P_15=12.30 RodzajFaktury=VAT"},
         {"P_2B=FV 9 P_7=Drobiazg P_8A=szt. P_8B=1.000000 P_9A=1.00 P_11=1.00 P_12=23",
          "P_2B=FE 2 P_7=Usługa P_8A=szt. P_8B=1.000000 P_9A=10.00 P_11=10.00 P_12=23"},
         {},
         "LiczbaFaktur=2 WartoscFaktur=13.53 LiczbaWierszyFaktur=2 WartoscWierszyFaktur=11.00"},
        {"a continuous sale of February 2024 in gross calculation, an exempt, a mixed and a simplified invoice",
         [](TJpkFaInvoicesList& list) {
             // A price of 123.00 gross at 23 % gives 100.00 net and 23.00 of VAT. Such a row
             // states P_9B and P_11A in place of P_9A and P_11, so it is counted among the five
             // rows but adds nothing to their value: 200.00 + 100.00 + 50.00 = 350.00.
             TRowSpec gross = Row(12300, 23, 1, "Abonament");
             gross.calcBy = Gxdataspace::CalcByGross;
             auto continuous = Invoice("FC 1", 2, {gross});
             continuous->Header<"date_of_issue">().SetValue(Date(2024, 3, 1));
             // For a continuous sale P_6 is the last day of the month of sale. February of a leap
             // year shows that the day is worked out from the calendar: 10 February 2024 gives
             // 2024-02-29.
             continuous->GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2024, 2, 10));
             continuous->GetSaleDocumentData()->Prop<"continuous_sale">().SetValue(true);
             list.Add(std::move(continuous));
             auto exempt = Invoice("FZW 2", 1, {Row(20000, -1, 1, "Szkolenie")});
             exempt->InvoiceData<"exempted">().SetValue(true);
             // The title selects the element that carries the basis: 2 gives P_19B here, and 1
             // gives P_19A on the mixed invoice below.
             exempt->InvoiceData<"exemption_title">().SetValue(2u);
             // A description of blanks counts as none, and the element then holds the text false.
             exempt->InvoiceData<"exemption_title_description">().SetValue(" ");
             list.Add(std::move(exempt));
             // Not exempted as a whole: its exempt row's basis is stored all the same.
             auto mixed = Invoice("FV 4", 1, {Row(10000, 23, 1, "Książka"), Row(5000, -1, 1, "Szkolenie")});
             mixed->InvoiceData<"exemption_title">().SetValue(1u);
             mixed->InvoiceData<"exemption_title_description">().SetValue("art. 43 ust. 1 pkt 29 lit. a ustawy");
             list.Add(std::move(mixed));
             auto simplified = Invoice("FU 3", 1, {Row(1000, 23, 1, "Kawa")});
             // A simplified invoice leaves out the purchaser's name and address, and its row gives
             // only the name and the rate. The row still counts as a row, while the invoice's
             // 12.30 is part of the total of 508.30.
             simplified->InvoiceData<"simplified">().SetValue(true);
             list.Add(std::move(simplified));
         },
         {"KodWaluty=PLN P_1=2024-03-01 P_2A=FC 1 " + Buyer +
              " P_6=2024-02-29 P_13_1=100.00 P_14_1=23.00 P_15=123.00 RodzajFaktury=VAT",
          "KodWaluty=PLN P_1=2026-03-14 P_2A=FZW 2 " + Buyer +
              " P_6=2026-03-13 P_13_7=200.00 P_15=200.00 P_19=true P_19B=false RodzajFaktury=VAT",
          "KodWaluty=PLN P_1=2026-03-14 P_2A=FV 4 " + Buyer +
              " P_6=2026-03-13 P_13_1=100.00 P_14_1=23.00 P_13_7=50.00 P_15=173.00 P_19=true "
              "P_19A=art. 43 ust. 1 pkt 29 lit. a ustawy RodzajFaktury=VAT",
          "KodWaluty=PLN P_1=2026-03-14 P_2A=FU 3 " + Seller +
              " P_5B=6570011469 P_6=2026-03-13 P_13_1=10.00 P_14_1=2.30 P_15=12.30 RodzajFaktury=VAT"},
         {"P_2B=FC 1 P_7=Abonament P_8A=szt. P_8B=1.000000 P_9B=123.00 P_11A=123.00 P_12=23",
          "P_2B=FZW 2 P_7=Szkolenie P_8A=szt. P_8B=1.000000 P_9A=200.00 P_11=200.00 P_12=zw",
          "P_2B=FV 4 P_7=Książka P_8A=szt. P_8B=1.000000 P_9A=100.00 P_11=100.00 P_12=23",
          "P_2B=FV 4 P_7=Szkolenie P_8A=szt. P_8B=1.000000 P_9A=50.00 P_11=50.00 P_12=zw",
          "P_2B=FU 3 P_7=Kawa P_12=23"},
         {},
         "LiczbaFaktur=4 WartoscFaktur=508.30 LiczbaWierszyFaktur=5 WartoscWierszyFaktur=350.00"},
        {"margin procedures: works of art and travel",
         [](TJpkFaInvoicesList& list) {
             // The procedure decides the marker: 3 gives P_106E_3 with the wording in P_106E_3A,
             // and 1 gives P_106E_2 alone.
             const struct
             {
                 const char* Number;
                 std::uint32_t Procedure;
                 std::int64_t Grosze;
                 const char* Name;
             } margins[] = {{"FM 1", 3, 50000, "Obraz"}, {"FM 2", 1, 100000, "Wycieczka"}};
             for (const auto& m : margins) {
                 // Another class of invoice, whose parties are the issuer and the recipient, so
                 // the helper for regular invoices does not fit. The expected texts are
                 // nevertheless built with the same Buyer.
                 auto invoice = std::make_unique<Gxdataspace::TMarginInvoice>();
                 invoice->Header<"serial_no">().SetValue(m.Number);
                 invoice->Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
                 invoice->Header<"base_currency">().SetValue(1u);
                 invoice->GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
                 invoice->GetMarginInvoiceData()->Prop<"procedure">().SetValue(m.Procedure);
                 SetParty(*invoice->GetIssuer(), "Sklep Łąka", "ul. Żółkiewskiego 12, Warszawa",
                          "5261040828");
                 SetParty(*invoice->GetRecipient(), "Hurtownia Kraków", "ul. Długa 1", "6570011469");
                 // Margin rows show neither price, value nor rate in the file. The invoices add up
                 // to 500.00 + 1000.00 = 1500.00 while the value of the rows stays at 0.00.
                 TGrossRowSpec row{m.Grosze};
                 row.name = m.Name;
                 AddGrossRow(*invoice->GetRecords(), row);
                 list.Add(std::move(invoice));
             }
         },
         {"KodWaluty=PLN P_1=2026-03-14 P_2A=FM 1 " + Buyer +
              " P_6=2026-03-13 P_15=500.00 P_106E_3=true P_106E_3A=procedura marży - dzieła sztuki "
              "RodzajFaktury=VAT",
          "KodWaluty=PLN P_1=2026-03-14 P_2A=FM 2 " + Buyer +
              " P_6=2026-03-13 P_15=1000.00 P_106E_2=true RodzajFaktury=VAT"},
         {"P_2B=FM 1 P_7=Obraz P_8A=szt. P_8B=1.000000", "P_2B=FM 2 P_7=Wycieczka P_8A=szt. P_8B=1.000000"},
         {},
         "LiczbaFaktur=2 WartoscFaktur=1500.00 LiczbaWierszyFaktur=2 WartoscWierszyFaktur=0.00"},
        {"a correction with repeated, blank and distinct titles",
         [](TJpkFaInvoicesList& list) {
             // No date of sale is set on this document, which is why its expected text has no P_6.
             auto correction = std::make_unique<Gxdataspace::TCrtInvoice>();
             correction->Header<"document_type">().SetValue(5u);
             correction->Header<"serial_no">().SetValue("KOR 1/2026");
             correction->Header<"date_of_issue">().SetValue(Date(2026, 3, 20));
             correction->Header<"base_currency">().SetValue(1u);
             correction->InvoiceData<"calculation_mode">().SetValue(1u);
             correction->Corrected<"ci_serial_no">().SetValue("FV 1/2026");
             SetParty(*correction->GetIssuer(), "Sklep Łąka", "ul. Żółkiewskiego 12, Warszawa", "5261040828");
             SetParty(*correction->GetRecipient(), "Hurtownia Kraków", "ul. Długa 1", "6570011469");
             const struct
             {
                 const char* Title;
                 // Rate, net, VAT and gross, the amounts in hundredths. The file gives the
                 // difference of the two sides: 80.00 - 100.00 = -20.00 for each of the first two
                 // items, so their bucket is -40.00 net and -9.20 of VAT.
                 TSideValues Before, After;
                 // The price after the correction is kept apart from the amounts: the returned
                 // goods have amounts and quantity of zero, yet their row still gives P_9A=50.00.
                 std::int64_t PriceAfter;
             } items[] = {
                 {"Rabat", {23, 10000, 2300, 12300}, {23, 8000, 1840, 9840}, 8000},
                 {" Rabat ", {23, 10000, 2300, 12300}, {23, 8000, 1840, 9840}, 8000},
                 {"", {8, 5000, 400, 5400}, {8, 5000, 400, 5400}, 5000},
                 {"Zwrot", {8, 5000, 400, 5400}, {8, 0, 0, 0, 0}, 5000},
             };
             // The titles are trimmed, blank ones dropped and repeated ones joined, so the four
             // items give Rabat;Zwrot. The gross differences are -24.60 twice, 0.00 and -54.00,
             // together -103.20.
             for (const auto& item : items) {
                 auto& record = AddItem(*correction, item.Before, item.After);
                 record.Prop<"title">().SetValue(item.Title);
                 record.GetAfter()->GetProduct()->Prop<"net_price">().SetValue(Grosze(item.PriceAfter));
             }
             list.Add(std::move(correction));
         },
         {"KodWaluty=PLN P_1=2026-03-20 P_2A=KOR 1/2026 " + Buyer +
          " P_13_1=-40.00 P_14_1=-9.20 P_13_2=-50.00 P_14_2=-4.00 P_15=-103.20 RodzajFaktury=KOREKTA "
          "PrzyczynaKorekty=Rabat;Zwrot NrFaKorygowanej=FV 1/2026"},
         {"P_2B=KOR 1/2026 P_7=Towar P_8A=szt. P_8B=1.000000 P_9A=80.00 P_11=-20.00 P_12=23",
          "P_2B=KOR 1/2026 P_7=Towar P_8A=szt. P_8B=1.000000 P_9A=80.00 P_11=-20.00 P_12=23",
          "P_2B=KOR 1/2026 P_7=Towar P_8A=szt. P_8B=1.000000 P_9A=50.00 P_11=0.00 P_12=8",
          "P_2B=KOR 1/2026 P_7=Towar P_8A=szt. P_8B=0.000000 P_9A=50.00 P_11=-50.00 P_12=8"},
         {},
         "LiczbaFaktur=1 WartoscFaktur=-103.20 LiczbaWierszyFaktur=4 WartoscWierszyFaktur=-90.00"},
        {"advance invoices with orders in the mixed and the net mode, a final invoice and a deleted one",
         [](TJpkFaInvoicesList& list) {
             // The calculation mode is 3 here and 1 on the next advance invoice. Only the order
             // rows of the first are expected to state their VAT in P_11VatZ.
             auto mixed = Invoice("FZ 1/2026", 3, {Row(100000, 23, 1, "Zaliczka")});
             mixed->InvoiceData<"scope">().SetValue(2u);
             mixed->InvoiceData<"order_specification_mode">().SetValue(1u);
             auto& ordered = *mixed->GetOrderSpecificationItems();
             // Five pieces at 100.00 give 500.00 and 115.00 of VAT; with the next row's 500.00 and
             // 40.00 the order is worth 1155.00.
             AddRow(ordered, Row(10000, 23, 5, "Krzesło"));
             AddRow(ordered, Row(50000, 8, 1, "Stół"));
             // A deleted row remains in the collection. It must be missing from the order's rows
             // and from its value, which would otherwise exceed 1155.00.
             AddRow(ordered, Row(999, 23, 1, "Usunięty"))->SetDeleted(true);
             list.Add(std::move(mixed));
             auto net = Invoice("FZ 2/2026", 1, {Row(20000, 23, 1, "Zaliczka")});
             net->InvoiceData<"scope">().SetValue(2u);
             net->InvoiceData<"order_specification_mode">().SetValue(1u);
             // The row states no VAT, but the order's value includes it: 200.00 at 23 % gives
             // 246.00. The two orders together make 1401.00.
             AddRow(*net->GetOrderSpecificationItems(), Row(20000, 23, 1, "Biurko"));
             list.Add(std::move(net));
             auto deleted = Invoice("FV 0/2026", 1, {Row(100, 23, 1, "Nic")});
             // A deleted invoice handed to the list is neither written nor counted: LiczbaFaktur
             // stays at 3.
             deleted->SetDeleted(true);
             list.Add(std::move(deleted));
             auto final = Invoice("FV 3/2026", 1, {Row(150000, 23, 1, "Meble")});
             final->InvoiceData<"scope">().SetValue(3u);
             final->InvoiceData<"invoice_chain_mode">().SetValue(1u);
             // The second number differs from the first by a leading blank only, so the two are
             // one advance invoice, and NrFaZaliczkowej lists two numbers separated by a
             // semicolon.
             for (const char* number : {"FZ 1/2026", " FZ 1/2026", "FZ 2/2026"})
                 final->GetInvoiceChainItems()->AddNew()->Prop<"seq_no">().SetValue(number);
             list.Add(std::move(final));
         },
         {"KodWaluty=PLN P_1=2026-03-14 P_2A=FZ 1/2026 " + Buyer +
              " P_6=2026-03-13 P_13_1=1000.00 P_14_1=230.00 P_15=1230.00 RodzajFaktury=ZAL",
          "KodWaluty=PLN P_1=2026-03-14 P_2A=FZ 2/2026 " + Buyer +
              " P_6=2026-03-13 P_13_1=200.00 P_14_1=46.00 P_15=246.00 RodzajFaktury=ZAL",
          "KodWaluty=PLN P_1=2026-03-14 P_2A=FV 3/2026 " + Buyer +
              " P_6=2026-03-13 P_13_1=1500.00 P_14_1=345.00 P_15=1845.00 RodzajFaktury=VAT "
              "NrFaZaliczkowej=FZ 1/2026;FZ 2/2026"},
         {"P_2B=FZ 1/2026 P_7=Zaliczka P_8A=szt. P_8B=1.000000 P_9A=1000.00 P_11=1000.00 P_12=23",
          "P_2B=FZ 2/2026 P_7=Zaliczka P_8A=szt. P_8B=1.000000 P_9A=200.00 P_11=200.00 P_12=23",
          "P_2B=FV 3/2026 P_7=Meble P_8A=szt. P_8B=1.000000 P_9A=1500.00 P_11=1500.00 P_12=23"},
         // A net-mode order row knows no VAT of its own: it states none.
         {"P_2AZ=FZ 1/2026 WartoscZamowienia=1155.00",
          "  P_7Z=Krzesło P_8AZ=szt. P_8BZ=5.000000 P_9AZ=100.00 P_11NettoZ=500.00 P_11VatZ=115.00 P_12Z=23",
          "  P_7Z=Stół P_8AZ=szt. P_8BZ=1.000000 P_9AZ=500.00 P_11NettoZ=500.00 P_11VatZ=40.00 P_12Z=8",
          "P_2AZ=FZ 2/2026 WartoscZamowienia=246.00",
          "  P_7Z=Biurko P_8AZ=szt. P_8BZ=1.000000 P_9AZ=200.00 P_11NettoZ=200.00 P_12Z=23"},
         "LiczbaFaktur=3 WartoscFaktur=3321.00 LiczbaWierszyFaktur=3 WartoscWierszyFaktur=2700.00 "
         "LiczbaZamowien=2 WartoscZamowien=1401.00"},
    };
    // The files of versions 1 and 2 are gathered over all the sets, one golden text for each
    // version.
    std::string one, two;
    for (const TSetCase& c : cases) {
        // One list serves all four builds of a case. The fill methods are const, so writing one
        // version cannot change what the next one writes.
        TJpkFaInvoicesList list;
        c.Fill(list);
        const TBuilt three = Build<JpkFa_v3_0::TJpkFa>(list, 3, &TJpkFaInvoicesList::FillJpkFa_v3_0, c.What);
        const TBuilt four = Build<JpkFa_v4_0::TJpkFa>(list, 4, &TJpkFaInvoicesList::FillJpkFa_v4_0, c.What);
        for (const TBuilt& built : {three, four}) {
            EXPECT_EQ(built.Invoices, c.Invoices) << c.What;
            EXPECT_EQ(built.Rows, c.Rows) << c.What;
            EXPECT_EQ(built.Orders, c.Orders) << c.What;
            EXPECT_EQ(built.Controls, c.Controls) << c.What;
        }
        // The heading tells which set a part of the golden file belongs to. It is part of the
        // compared text, so renaming a case or moving it changes both golden files.
        const std::string title = std::string("<!-- ") + c.What + " -->\r\n";
        one += title + Build<JpkFa_v1_0::TJpkFa>(list, 1, &TJpkFaInvoicesList::FillJpkFa_v1_0, c.What).Text;
        two += title + Build<JpkFa_v2_0::TJpkFa>(list, 2, &TJpkFaInvoicesList::FillJpkFa_v2_0, c.What).Text;
    }
    // Compared once, after the loop, because the file holds every set.
    TestSupport::ExpectMatchesGoldenFile(one, TestSupport::SourceFolder() + "/JpkFaBuilderTest.version1.txt");
    TestSupport::ExpectMatchesGoldenFile(two, TestSupport::SourceFolder() + "/JpkFaBuilderTest.version2.txt");
}

// The written elements of the names, with their texts.
std::string Picked(const Xsd::TXsdElement& element, const std::vector<std::string>& names)
{
    // The texts follow the order of the given names, not that of the document, and a name that is
    // absent or omitted adds nothing. Unlike Described this hides no zero and no false, so
    // P_14_4=0.00 and OkresFaKorygowanej=false can be expected. The names must be those of
    // elements with a value, since the text is read without a check.
    std::string text;
    for (const std::string& name : names)
        for (const auto& node : element.Children) {
            const auto& child = static_cast<const Xsd::TXsdElement&>(*node);
            if (child.Name == name && !(child.Omitted && child.Required == 0))
                text += (text.empty() ? "" : " ") + name + "=" + child.Value->GetText();
        }
    return text;
}

// One set, with two expected results side by side: index 0 is version 1 and index 1 is version 2.
struct TOlderCase
{
    const char* What;
    std::function<void(TJpkFaInvoicesList&)> Fill;
    // Names are looked up in the invoice, RowNames in each of its rows.
    std::vector<std::string> Names, RowNames;
    // By version 1 and 2: the picked elements of the first invoice, of each row, and the values
    // refused.
    std::string Invoice[2];
    std::vector<std::string> Rows[2];
    // Empty unless a case says otherwise, so a case that lists no refusals also asserts that there
    // were none. Each entry has the form of the element's name, a colon and the text.
    std::vector<std::string> Refused[2]{};
};

// Checks chosen elements instead of a whole file, and allows values that the version's types
// refuse. For that reason it neither validates nor reads back what was filled.
template <class TSchema>
void ExpectOlderCase(const TOlderCase& c, const TJpkFaInvoicesList& list, int version, TFill<TSchema> fill)
{
    TSchema schema;
    schema.Initialize();
    FillHeader(schema.Document());
    std::vector<std::string> refused;
    // Has to be in place before the fill. Clearing raise lets the fill go on after a refused
    // value, so all refusals of a case are collected and the rest of the invoice can still be
    // checked.
    schema.OnInvalidValue = [&](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        refused.push_back(value.Owner->Name + ": " + text);
        raise = false;
    };
    (list.*fill)(schema.Document());
    const auto index = static_cast<std::size_t>(version - 1);
    // Only the first invoice is looked at, so a case should add exactly one.
    EXPECT_EQ(Picked(schema.Document().Faktura.Item(0), c.Names), c.Invoice[index]) << c.What << ", " << version;
    std::vector<std::string> rows;
    for (int i = 0; i < schema.Document().FakturaWiersz.ChildCount(); ++i)
        rows.push_back(Picked(schema.Document().FakturaWiersz.Item(i), c.RowNames));
    EXPECT_EQ(rows, c.Rows[index]) << c.What << ", " << version;
    EXPECT_EQ(refused, c.Refused[index]) << c.What << ", " << version;
}

// Where versions 1 and 2 differ from each other and from the later versions.
TEST_F(JpkFaBuilder, TheOlderVersionsKeepTheirOwnRules)
{
    // Makes the fill function of a case that differs only in the purchaser's number. The pointer
    // itself is captured and used later, so the argument must outlive the case, as a string
    // literal does.
    const auto buyer = [](const char* nip) {
        return [nip](TJpkFaInvoicesList& list) {
            auto invoice = Invoice("FV 1", 1, {Row(1000, 23, 1, "Usługa")});
            invoice->GetPurchaser()->Prop<"nip">().SetValue(nip);
            list.Add(std::move(invoice));
        };
    };
    const std::vector<std::string> buyerNames = {"P_5A", "P_5B"};
    const std::vector<std::string> rate = {"P_12"};
    const std::vector<std::string> rateRows = {"P_12=23"};
    // Elements that only some versions or kinds of document write; one that is absent shows by its
    // missing name in the result.
    const std::vector<std::string> kindNames = {"RodzajFaktury", "OkresFaKorygowanej", "ZALZaplata", "ZALPodatek"};
    // For a purchaser in another member state version 1 gives only the prefix, version 2 the
    // number as well. CH is not split off as a prefix: the number stays whole in P_5B, where
    // version 1 reports it as refused and version 2 accepts it. The refused text still stands in
    // the element, since the handler let it pass.
    const TOlderCase cases[] = {
        {"a buyer of another member state", buyer("DE123456789"), buyerNames, rate,
         {"P_5A=DE", "P_5A=DE P_5B=123456789"}, {rateRows, rateRows}},
        {"the prefix in small letters, blanks in the number", buyer("de 123456789"), buyerNames, rate,
         {"P_5A=DE", "P_5A=DE P_5B=123456789"}, {rateRows, rateRows}},
        {"a Polish prefix", buyer("PL1234567890"), buyerNames, rate,
         {"P_5A=PL P_5B=1234567890", "P_5A=PL P_5B=1234567890"}, {rateRows, rateRows}},
        {"a NIP alone", buyer("1234567890"), buyerNames, rate, {"P_5B=1234567890", "P_5B=1234567890"},
         {rateRows, rateRows}},
        {"a number of a country outside the Union", buyer("CH123456"), buyerNames, rate,
         {"P_5B=CH123456", "P_5B=CH123456"}, {rateRows, rateRows}, {{"P_5B: CH123456"}, {}}},
        {"a blank buyer's number", buyer(" "), buyerNames, rate, {"", ""}, {rateRows, rateRows}},
        {"rows at 4 %, at the undefined rate and not taxed",
         [](TJpkFaInvoicesList& list) {
             // Version 1 leaves the 4 % row out of the buckets: P_13_4 holds only the 50.00 of the
             // row at -3. Version 2 adds the two, 100.00 + 50.00 = 150.00, with 4.00 of VAT.
             // Version 1 also refuses 4 as a rate and writes no P_12 for the other two rows, where
             // version 2 writes oo and np.
             list.Add(Invoice("FV 2", 1,
                              {Row(10000, 4, 1, "Chleb"), Row(5000, -3, 1, "Złom"), Row(2000, -2, 1, "Usługa")}));
         },
         {"P_13_4", "P_14_4", "P_13_5", "P_14_5"},
         rate,
         {"P_13_4=50.00 P_14_4=0.00 P_13_5=20.00 P_14_5=0.00", "P_13_4=150.00 P_14_4=4.00 P_13_5=20.00 P_14_5=0.00"},
         {{"P_12=4", "", ""}, {"P_12=4", "P_12=oo", "P_12=np"}},
         {{"P_12: 4"}, {}}},
        {"a final settlement of advances",
         [](TJpkFaInvoicesList& list) {
             auto invoice = Invoice("FV 3", 1, {Row(1000, 23, 1, "Meble")});
             // The same scope is VAT in version 1 and ZAL in version 2, and in neither are the
             // amounts of an advance written.
             invoice->InvoiceData<"scope">().SetValue(3u);
             list.Add(std::move(invoice));
         },
         kindNames,
         rate,
         {"RodzajFaktury=VAT", "RodzajFaktury=ZAL"},
         {rateRows, rateRows}},
        {"an advance invoice",
         [](TJpkFaInvoicesList& list) {
             auto invoice = Invoice("FZ 4", 1, {Row(1000, 23, 1, "Zaliczka")});
             // The payment is the gross amount, 10.00 + 2.30 = 12.30, and ZALPodatek the VAT
             // within it; both versions agree here.
             invoice->InvoiceData<"scope">().SetValue(2u);
             list.Add(std::move(invoice));
         },
         kindNames,
         rate,
         {"RodzajFaktury=ZAL ZALZaplata=12.30 ZALPodatek=2.30", "RodzajFaktury=ZAL ZALZaplata=12.30 ZALPodatek=2.30"},
         {rateRows, rateRows}},
        {"an internal invoice, a document of another kind",
         [](TJpkFaInvoicesList& list) {
             auto invoice = Invoice("FW 5", 1, {Row(1000, 23, 1, "Kawa")});
             // A kind of document without a name of its own in the file: version 1 has POZ for it,
             // version 2 falls back to VAT.
             invoice->Header<"document_type">().SetValue(8u);
             list.Add(std::move(invoice));
         },
         kindNames,
         rate,
         {"RodzajFaktury=POZ", "RodzajFaktury=VAT"},
         {rateRows, rateRows}},
        {"a correction",
         [](TJpkFaInvoicesList& list) {
             // Both versions call it KOREKTA; only version 1 also writes OkresFaKorygowanej, with
             // the text false.
             auto correction = std::make_unique<Gxdataspace::TCrtInvoice>();
             correction->Header<"document_type">().SetValue(5u);
             correction->Header<"serial_no">().SetValue("KOR 6");
             correction->Header<"date_of_issue">().SetValue(Date(2026, 3, 20));
             correction->Header<"base_currency">().SetValue(1u);
             correction->InvoiceData<"calculation_mode">().SetValue(1u);
             correction->Corrected<"ci_serial_no">().SetValue("FV 1");
             SetParty(*correction->GetIssuer(), "Sklep Łąka", "ul. Żółkiewskiego 12, Warszawa", "5261040828");
             SetParty(*correction->GetRecipient(), "Hurtownia Kraków", "ul. Długa 1", "6570011469");
             AddItem(*correction, {23, 10000, 2300, 12300}, {23, 8000, 1840, 9840});
             list.Add(std::move(correction));
         },
         kindNames,
         rate,
         {"RodzajFaktury=KOREKTA OkresFaKorygowanej=false", "RodzajFaktury=KOREKTA"},
         {rateRows, rateRows}},
    };
    // Each case runs through both versions from one list, and the messages end with the version
    // number, so a failure names the case and the version.
    for (const TOlderCase& c : cases) {
        TJpkFaInvoicesList list;
        c.Fill(list);
        ExpectOlderCase<JpkFa_v1_0::TJpkFa>(c, list, 1, &TJpkFaInvoicesList::FillJpkFa_v1_0);
        ExpectOlderCase<JpkFa_v2_0::TJpkFa>(c, list, 2, &TJpkFaInvoicesList::FillJpkFa_v2_0);
    }
}

// A file of no invoice: each count is refused by its type (a report line when the flow's handler
// lets it pass, the type's exception otherwise), and the schema refuses the written file.
template <class TSchema> void ExpectNoInvoiceRefused(int version, TFill<TSchema> fill)
{
    TJpkFaInvoicesList list;
    // The list is not empty: it holds a deleted invoice, so the refusal must come from counting
    // the invoices to be written and not from the size of the list.
    auto deleted = Invoice("FV 1", 1, {Row(100, 23, 1, "Nic")});
    deleted->SetDeleted(true);
    list.Add(std::move(deleted));
    TSchema schema;
    schema.Initialize();
    FillHeader(schema.Document());
    std::vector<std::string> reports;
    // The handler records the refusal and clears raise, so the fill runs to its end and both
    // counts are reported.
    schema.OnInvalidValue = [&](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        reports.push_back(value.Owner->Name + ": " + text);
        raise = false;
    };
    (list.*fill)(schema.Document());
    // Exactly these two, in this order. The count of orders is not among them: where the version
    // has one, its control element is omitted, as checked below.
    EXPECT_EQ(reports, (std::vector<std::string>{"LiczbaFaktur: 0", "LiczbaWierszyFaktur: 0"})) << version;
    EXPECT_EQ(schema.Document().Faktura.ChildCount(), 0);
    // Only the schemas that know orders enter this branch, and they are the ones checked against
    // an official schema here.
    if constexpr (requires { schema.Document().ZamowienieCtrl; }) {
        EXPECT_TRUE(schema.Document().ZamowienieCtrl.Omitted);
        // The official schema has to find errors too, so letting the values pass in the handler
        // does not make the file valid.
        EXPECT_FALSE(TestSupport::OfficialXsdErrors(
                         Written(schema),
                         TestSupport::OfficialSchemaFile(version == 3 ? "jpk-fa/Schemat_JPK_FA(3)_v1-0.xsd"
                                                                      : "jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd"))
                         .empty());
    }

    // The same list with no handler installed: the refused value now ends the fill with an
    // exception. The header is left unfilled, as the text of this tree is never written.
    TSchema strict;
    strict.Initialize();
    // The parentheses around list.*fill are needed, because a call binds more tightly than the
    // operator for member pointers.
    EXPECT_THROW((list.*fill)(strict.Document()), Xsd::EXsdValueOutOfRange) << version;
}

TEST_F(JpkFaBuilder, AFileWithNoInvoiceIsRefused)
{
    // The type, the number and the method must name the same version; the compiler checks the type
    // against the method, but not the number.
    ExpectNoInvoiceRefused<JpkFa_v1_0::TJpkFa>(1, &TJpkFaInvoicesList::FillJpkFa_v1_0);
    ExpectNoInvoiceRefused<JpkFa_v2_0::TJpkFa>(2, &TJpkFaInvoicesList::FillJpkFa_v2_0);
    ExpectNoInvoiceRefused<JpkFa_v3_0::TJpkFa>(3, &TJpkFaInvoicesList::FillJpkFa_v3_0);
    ExpectNoInvoiceRefused<JpkFa_v4_0::TJpkFa>(4, &TJpkFaInvoicesList::FillJpkFa_v4_0);
}

// The reason of a correction is its own reason, followed by the distinct titles of its items;
// "false" only when there is none of either.
TEST_F(JpkFaBuilder, ACorrectionGivesItsReason)
{
    // Blank reasons and blank titles are skipped, and a title equal to the reason is not repeated:
    // in the second case three titles add only Rabat.
    const struct
    {
        const char* Reason;
        std::vector<const char*> Titles;
        const char* Written;
    } cases[] = {
        {"Obniżka ceny", {"", " "}, "Obniżka ceny"},
        {"Obniżka ceny", {"Rabat", "Obniżka ceny", "Rabat"}, "Obniżka ceny;Rabat"},
        {"  ", {"Zwrot"}, "Zwrot"},
        {"", {""}, "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Written);
        auto correction = std::make_unique<Gxdataspace::TCrtInvoice>();
        correction->Header<"document_type">().SetValue(5u);
        correction->Header<"serial_no">().SetValue("KOR 1/2026");
        correction->Header<"date_of_issue">().SetValue(Date(2026, 3, 20));
        correction->Header<"base_currency">().SetValue(1u);
        correction->InvoiceData<"calculation_mode">().SetValue(1u);
        correction->Corrected<"ci_serial_no">().SetValue("FV 1/2026");
        // Set in every case, also as blanks or as an empty text, which are expected to count as no
        // reason.
        correction->CrtData<"crt_reason">().SetValue(c.Reason);
        SetParty(*correction->GetIssuer(), "Sklep Łąka", "ul. Żółkiewskiego 12, Warszawa", "5261040828");
        SetParty(*correction->GetRecipient(), "Hurtownia Kraków", "ul. Długa 1", "6570011469");
        // The items have the same amounts and differ by title alone, so nothing but the titles can
        // change the reason between the cases.
        for (const char* title : c.Titles)
            AddItem(*correction, {23, 10000, 2300, 12300}, {23, 8000, 1840, 9840}).Prop<"title">().SetValue(title);
        TJpkFaInvoicesList list;
        list.Add(std::move(correction));
        const TBuilt built = Build<JpkFa_v4_0::TJpkFa>(list, 4, &TJpkFaInvoicesList::FillJpkFa_v4_0, c.Written);
        // The search covers both tags, so the whole content has to match: a further title or a
        // trailing separator would make it fail.
        EXPECT_NE(built.Text.find(std::string("<PrzyczynaKorekty>") + c.Written + "</PrzyczynaKorekty>"),
                  std::string::npos)
            << built.Text;
    }
}

} // namespace JpkFaBuilderTest
