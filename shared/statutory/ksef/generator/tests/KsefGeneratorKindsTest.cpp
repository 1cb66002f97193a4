// One table of invoice kinds, each built as data-model objects, generated and validated against the
// official FA(3) schema; each also has its key amounts checked against a calculation of its own.
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::TRowSpec;
using GxdataspaceTest::TTestVatDocument;

// A row in grosze and its own expected amounts: net = price x quantity, VAT = net x rate rounded.
struct TRow
{
    std::int64_t priceGrosze;
    // A percentage, or one of the special rate constants for exempt and undefined. The calculation
    // below treats a rate that is not above zero as bearing no VAT.
    double rate;
    double quantity;
};

// The sign is written apart from the digits, because dividing a small negative amount would lose
// it: -5 has a whole part of 0 and must read "-0.05". Cents below ten get a leading zero, so 1205
// becomes "12.05".
std::string GroszeText(std::int64_t grosze)
{
    const std::int64_t whole = std::llabs(grosze) / 100, cents = std::llabs(grosze) % 100;
    return std::string(grosze < 0 ? "-" : "") + std::to_string(whole) + "." + (cents < 10 ? "0" : "") +
           std::to_string(cents);
}

// One kind of invoice: its rows, what setUp changes after they are added, and what the XML must
// then carry. Amounts follow from the rows, so a new kind lists only what the rows cannot tell.
struct TKind
{
    const char* name;
    std::vector<TRow> rows;
    // May be nullptr, for a kind that is a plain invoice with its rows.
    std::function<void(TTestVatDocument&)> setUp;
    // The elements of the kind that the calculation below does not give (flags, codes, PLN VAT).
    std::vector<std::string> expectedExtras;
    // Where the net amount of a rate goes when it is not one of 23, 8, 5.
    const char* specialNetElement = nullptr;
};

// P_13_x/P_14_x pairs and P_15 from the rows, by the FA(3) rate groups.
std::vector<std::string> ExpectedAmounts(const TKind& kind)
{
    // The taxed rate groups, each with its pair of elements and running sums in grosze.
    struct TGroup
    {
        double rate;
        const char *net, *vat;
        std::int64_t netSum = 0, vatSum = 0;
    } groups[] = {{23, "P_13_1", "P_14_1"}, {8, "P_13_2", "P_14_2"}, {5, "P_13_3", "P_14_3"}};
    // special gathers the net of rows outside the three groups; gross takes in all rows.
    std::int64_t special = 0, gross = 0;
    for (const TRow& row : kind.rows) {
        // Rounding is done per row, and VAT is taken from the net already rounded. Three pieces at
        // 19.99 give 5997, and 5 % of that is 299.85, so 300. Rounding only the sums of a group
        // could differ by a grosz.
        const auto net = static_cast<std::int64_t>(std::llround(row.priceGrosze * row.quantity));
        const auto vat = row.rate > 0 ? static_cast<std::int64_t>(std::llround(net * row.rate / 100)) : 0;
        gross += net + vat;
        bool grouped = false;
        // Exact comparison of doubles works here because 23, 8 and 5 are written as whole numbers
        // on both sides.
        for (TGroup& group : groups)
            if (group.rate == row.rate) {
                group.netSum += net;
                group.vatSum += vat;
                grouped = true;
            }
        if (!grouped)
            special += net;
    }
    std::vector<std::string> expected;
    // A group without amounts is left out, as the XML must have no empty pair for it.
    for (const TGroup& group : groups)
        if (group.netSum != 0 || group.vatSum != 0) {
            expected.push_back(std::string(group.net) + "=" + GroszeText(group.netSum));
            expected.push_back(std::string(group.vat) + "=" + GroszeText(group.vatSum));
        }
    // A kind with a row outside the three groups has to name this element. Without it the net
    // would still count in P_15 but be missing from the list, and the comparison would fail.
    if (kind.specialNetElement != nullptr)
        expected.push_back(std::string(kind.specialNetElement) + "=" + GroszeText(special));
    // The full value of the rows, whatever has been paid: the final invoice below expects 2460.00
    // here although an advance of 1230.00 is settled.
    expected.push_back("P_15=" + GroszeText(gross));
    return expected;
}

// Replaces the plain buyer's number, its type, country and address, and leaves the name. The
// country prefix belongs in nip and is expected back as a separate element: "DE123456789" gives
// KodUE=DE and NrVatUE=123456789. The address is the same for every country.
void SetForeignBuyer(TTestVatDocument& document, const char* nip, unsigned nipType, unsigned country)
{
    auto& buyer = *document.invoice.GetPurchaser();
    buyer.Prop<"nip">().SetValue(nip);
    buyer.Prop<"nip_type">().SetValue(nipType);
    buyer.Prop<"country">().SetValue(country);
    buyer.Prop<"address">().SetValue("Hauptstraße 1\r\n10115 Berlin");
}

// Adds a payment shown on the invoice. Its fixed date is what the advance invoice expects back as
// P_6Z=2026-03-10.
void AddPayment(TTestVatDocument& document, std::int64_t grosze, bool downPayment)
{
    auto& payment = *document.invoice.GetPayments()->AddNew();
    payment.Prop<"date">().SetValue(GxdataspaceTest::Date(2026, 3, 10));
    payment.Prop<"amount">().SetValue(GxdataspaceTest::Grosze(grosze));
    payment.Prop<"on_invoice">().SetValue(true);
    payment.Prop<"downpayment">().SetValue(downPayment);
    payment.Prop<"payment_mode">().SetValue(1u);
}

// Refers to an earlier advance invoice. With an empty ksefNo the invoice is expected under its own
// number, with NrKSeFZN=1; with a KSeF number it is expected under that one.
void AddChainItem(TTestVatDocument& document, const char* number, const char* ksefNo)
{
    auto& item = *document.invoice.GetInvoiceChainItems()->AddNew();
    item.Prop<"seq_no">().SetValue(number);
    item.Prop<"ksef_no">().SetValue(ksefNo);
}

// The table is built on the first call and shared from then on. Four kinds have a rate of 0, yet
// their codes are 0 KR, 0 EX and 0 WDT and their net goes to different elements: the tax settings
// made in setUp decide that, not the rate.
const std::vector<TKind>& Kinds()
{
    static const std::vector<TKind> kinds = {
        {"vat 23", {{10000, 23, 2}}, nullptr, {"RodzajFaktury=VAT", "P_12=23"}},
        {"vat 8", {{5000, 8, 1}}, nullptr, {"RodzajFaktury=VAT", "P_12=8"}},
        {"vat 5", {{2000, 5, 3}}, nullptr, {"RodzajFaktury=VAT", "P_12=5"}},
        {"vat 0 domestic", {{8000, 0, 1}}, nullptr, {"RodzajFaktury=VAT", "P_12=0 KR"}, "P_13_6_1"},
        {"rates 23 8 5 together", {{10000, 23, 1}, {5000, 8, 2}, {1999, 5, 3}}, nullptr, {"RodzajFaktury=VAT", "P_12=23", "P_12=8", "P_12=5"}},
        {"split payment",
         {{1500000, 23, 1}},
         [](TTestVatDocument& d) { d.invoice.InvoiceData<"split_payment">().SetValue(true); },
         {"RodzajFaktury=VAT", "P_12=23", "P_18A=1"}},
        {"exempt with its basis",
         {{12000, Velmocommons::VatRateExempt, 1}},
         [](TTestVatDocument& d) {
             d.SetTax(0, false, true);
             // The title sets the ground for the exemption, and the description is the text
             // expected unchanged in P_19A.
             d.invoice.InvoiceData<"exemption_title">().SetValue(1u);
             d.invoice.InvoiceData<"exemption_title_description">().SetValue("art. 43 ust. 1 pkt 37 ustawy o VAT");
         },
         {"RodzajFaktury=VAT", "P_12=zw", "P_19=1", "P_19A=art. 43 ust. 1 pkt 37 ustawy o VAT"},
         "P_13_7"},
        {"reverse charge",
         {{30000, Velmocommons::VatRateUndefined, 1}},
         [](TTestVatDocument& d) { d.SetTax(0, true, false); },
         {"RodzajFaktury=VAT", "P_12=oo", "P_18=1"},
         "P_13_10"},
        {"export",
         {{40000, 0, 1}},
         [](TTestVatDocument& d) {
             d.SetTax(2, false, false);
             SetForeignBuyer(d, "US12345", 4, 4);
         },
         {"RodzajFaktury=VAT", "P_12=0 EX", "KodKraju=US", "NrID=12345"},
         "P_13_6_3"},
        {"intra-Community supply",
         {{25000, 0, 2}},
         [](TTestVatDocument& d) {
             d.SetTax(1, false, false);
             d.invoice.InvoiceData<"isg">().SetValue(true);
             SetForeignBuyer(d, "DE123456789", 2, 2);
         },
         {"RodzajFaktury=VAT", "P_12=0 WDT", "KodUE=DE", "NrVatUE=123456789"},
         "P_13_6_2"},
        {"intra-Community supply of a new car",
         {{8000000, 0, 1}},
         [](TTestVatDocument& d) {
             d.SetTax(1, false, false);
             d.invoice.InvoiceData<"isg">().SetValue(true);
             SetForeignBuyer(d, "DE123456789", 2, 2);
             // Row 0 exists because the test adds the rows before it calls setUp. A cast to a
             // reference throws std::bad_cast if the row is of another type, so a mistake here
             // ends the test at once.
             auto& row = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*d.records->GetItem(0));
             auto& car = *row.GetProduct()->GetNewMeansOfTransport()->AddNew();
             car.Prop<"type">().SetValue(1u);
             car.Prop<"commision_date">().SetValue(GxdataspaceTest::Date(2026, 2, 1));
             car.Prop<"brand">().SetValue("Škoda");
             car.Prop<"land_mileage">().SetValue("120");
             car.Prop<"land_identifier_type">().SetValue(1u);
             car.Prop<"land_vin">().SetValue("TMBJJ7NE1L0123456");
         },
         {"RodzajFaktury=VAT", "P_12=0 WDT", "P_22=1", "P_42_5=2", "P_NrWierszaNST=1", "P_22BMK=Škoda", "P_22B=120",
          "P_22B1=TMBJJ7NE1L0123456"},
         "P_13_6_2"},
        {"foreign currency with PLN",
         {{10000, 23, 1}},
         [](TTestVatDocument& d) { d.SetRecalculation(false, 4.3, 1); },
         {"RodzajFaktury=VAT", "P_12=23", "KodWaluty=EUR", "P_14_1W=98.90", "KursWaluty=4.300000"}},
        {"advance invoice",
         {{100000, 23, 1}},
         [](TTestVatDocument& d) {
             d.invoice.InvoiceData<"scope">().SetValue(2u);
             // 1230.00 is the whole gross of the row, 1000.00 and 230.00 of VAT, hence
             // Zaplacono=1.
             AddPayment(d, 123000, true);
         },
         {"RodzajFaktury=ZAL", "P_6Z=2026-03-10", "P_15Z=1230.00", "Zaplacono=1"}},
        {"advance invoice from an order",
         {{50000, 23, 1}},
         [](TTestVatDocument& d) {
             d.invoice.InvoiceData<"scope">().SetValue(2u);
             d.invoice.InvoiceData<"order_specification_mode">().SetValue(1u);
             // The order is priced by gross, so its net is worked back: 123.00 a piece is 100.00
             // net, and two pieces give 246.00 gross, 200.00 net and 46.00 VAT. The advance row of
             // 500.00 is independent of these amounts.
             TRowSpec ordered{12300, 23, 2, Gxdataspace::CalcByGross};
             ordered.name = "Stół dębowy";
             GxdataspaceTest::AddRow(*d.specification, ordered);
         },
         {"RodzajFaktury=ZAL", "WartoscZamowienia=246.00", "P_7Z=Stół dębowy", "P_9AZ=100.00", "P_11NettoZ=200.00",
          "P_11VatZ=46.00", "P_12Z=23"}},
        {"final invoice settling earlier advances",
         {{200000, 23, 1}},
         [](TTestVatDocument& d) {
             d.invoice.InvoiceData<"scope">().SetValue(3u);
             // Half of the gross of 2460.00, so the payment is marked as partial, not as complete.
             AddPayment(d, 123000, true);
             AddChainItem(d, "FZ 1/03/2026", "");
             AddChainItem(d, "FZ 2/03/2026", "5261040828-20260314-0100A0B1C2D3-4E");
             // An item of spaces only: the document must still be generated without a message and
             // pass the schema.
             AddChainItem(d, " ", " ");
         },
         {"RodzajFaktury=ROZ", "P_15Z=1230.00", "NrKSeFZN=1", "NrFaZaliczkowej=FZ 1/03/2026",
          "NrKSeFFaZaliczkowej=5261040828-20260314-0100A0B1C2D3-4E", "ZnacznikZaplatyCzesciowej=1"}},
        {"bank account and payment terms",
         {{10000, 23, 1}},
         [](TTestVatDocument& d) {
             // The spaces around the account number must be gone in NrRB.
             d.invoice.GetSeller()->Prop<"account">().SetValue(" 61109010140000071219812874 ");
             d.invoice.GetSeller()->Prop<"legacy_account">().SetValue(true);
             auto& terms = *d.invoice.GetPaymentTerms();
             terms.Prop<"mode">().SetValue(1u);
             terms.Prop<"timing">().SetValue(1u);
             // Fourteen days lead to Termin=2026-03-28.
             terms.Prop<"counter">().SetValue(14);
         },
         {"RodzajFaktury=VAT", "NrRB=61109010140000071219812874", "Termin=2026-03-28", "FormaPlatnosci=6"}},
        {"foreign currency without recalculation",
         {{10000, 23, 1}},
         [](TTestVatDocument& d) { d.invoice.Header<"base_currency">().SetValue(2u); },
         {"RodzajFaktury=VAT", "P_12=23", "KodWaluty=EUR"}},
    };
    return kinds;
}

class KsefGeneratorKinds : public GxdataspaceTest::VatRowsTestBase
{
};

TEST_F(KsefGeneratorKinds, EveryKindValidatesAndCarriesItsOwnAmounts)
{
    // Takes in the amounts in the invoice's currency only. P_14_1W, the VAT in PLN, does not match
    // and is checked among the extras.
    const std::string amounts = "P_13_[0-9_]+|P_14_[0-9]+|P_15";
    // Only elements named here are read from the XML. A kind that expects a new element needs its
    // name added to this pattern, or the search for it fails even when it was written.
    const std::string extras =
        "RodzajFaktury|P_12|P_18A?|P_19A?|P_14_[0-9]W|KodWaluty|KursWalutyZ?|KodKraju|NrID|KodUE|NrVatUE|P_6Z|P_15Z|"
        "Zaplacono|ZnacznikZaplatyCzesciowej|NrKSeFZN|NrFaZaliczkowej|NrKSeFFaZaliczkowej|NrRB|Termin|FormaPlatnosci|"
        "WartoscZamowienia|P_7Z|P_9AZ|P_11NettoZ|P_11VatZ|P_12Z|P_22|P_42_5|P_NrWierszaNST|P_22BMK|P_22B1?";
    for (const TKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        TTestVatDocument built;
        FillPlainInvoice(built);
        for (const TRow& row : kind.rows)
            GxdataspaceTest::AddRow(*built.records, TRowSpec{row.priceGrosze, row.rate, row.quantity});
        // Comes after the rows, since the new car is attached to a row that must already exist.
        // The check skips kinds whose setUp is nullptr.
        if (kind.setUp)
            kind.setUp(built);
        const TGenerated generated = Generate(built.invoice);
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        std::vector<std::string> expectedAmounts = ExpectedAmounts(kind);
        std::vector<std::string> writtenAmounts = ElementsNamed(generated.Xml, amounts);
        // The calculation lists amounts by its own groups and the XML by the schema, so both are
        // sorted before they are compared. The comparison is still of whole lists: a missing,
        // extra or repeated amount fails.
        std::sort(expectedAmounts.begin(), expectedAmounts.end());
        std::sort(writtenAmounts.begin(), writtenAmounts.end());
        EXPECT_EQ(writtenAmounts, expectedAmounts);
        const std::vector<std::string> written = ElementsNamed(generated.Xml, extras);
        for (const std::string& extra : kind.expectedExtras)
            EXPECT_NE(std::find(written.begin(), written.end(), extra), written.end()) << extra << "\n" << generated.Xml;
    }
}

// The rate of the tax of an advance (KursWalutyZ) belongs to advance invoices in a foreign
// currency only; the rows' own rate (KursWaluty) to every document in a foreign currency with PLN.
TEST_F(KsefGeneratorKinds, TheRateOfAnAdvancesTaxOnlyOnAdvanceInvoices)
{
    // Varies the direction of the recalculation and the scope, with one and the same row, rate and
    // unit.
    const struct
    {
        const char* name;
        bool fromHome;
        unsigned scope;
        std::vector<std::string> expected;
    } cases[] = {
        {"a PLN invoice shown in euro", true, 1, {}},
        {"a euro invoice recalculated to PLN", false, 1, {"KursWaluty=4.300000"}},
        {"a euro advance invoice recalculated to PLN", false, 2, {"KursWalutyZ=4.300000", "KursWaluty=4.300000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTestVatDocument built;
        FillPlainInvoice(built);
        GxdataspaceTest::AddRow(*built.records, TRowSpec{10000, 23, 1});
        built.SetRecalculation(c.fromHome, 4.3, 1);
        built.invoice.InvoiceData<"scope">().SetValue(c.scope);
        const TGenerated generated = Generate(built.invoice);
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        // The pattern matches both names, and the lists are compared whole and in order. An empty
        // list therefore demands that neither rate is written.
        EXPECT_EQ(ElementsNamed(generated.Xml, "KursWalutyZ?"), c.expected);
    }
}

// KSeF takes the PLN price of one unit of the currency, so a rate quoted for 100 forints is
// divided down, in the rows' rate and in the advance's alike; the tax in PLN is the tax in the
// currency at that price: 2,300.00 at 4.3000 per euro is 9,890.00 PLN, at 1.2345 per 100 forints
// 28.39 PLN (28.3935 rounded).
TEST_F(KsefGeneratorKinds, EveryRateIsThePriceOfOneUnitOfTheCurrency)
{
    const struct
    {
        const char* name;
        std::uint32_t currency;
        double rate;
        int units;
        // Written out by hand, not computed, so it also fixes the six decimals: 1.2345 / 100 is
        // 0.012345.
        const char* unitRate;
    } cases[] = {
        {"euro quoted per unit", 2, 4.3, 1, "4.300000"},
        {"forints quoted per hundred", 3, 1.2345, 100, "0.012345"},
    };
    // The VAT of the single row below: 23 % of 1,000,000 grosze.
    constexpr long long vatGrosze = 230000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTestVatDocument built;
        FillPlainInvoice(built);
        GxdataspaceTest::AddRow(*built.records, TRowSpec{1000000, 23, 1});
        built.SetRecalculation(false, c.rate, c.units);
        // Has to follow SetRecalculation, which by itself leaves the invoice in euro, as the kinds
        // table shows. In the other order the forint case would not keep its currency.
        built.invoice.Header<"base_currency">().SetValue(c.currency);
        // An advance invoice is the one that carries both rates, so one document checks the two.
        built.invoice.InvoiceData<"scope">().SetValue(2u);
        const TGenerated generated = Generate(built.invoice);
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        // Multiplied by the quoted rate and divided by the units before the only rounding: 230000
        // x 1.2345 / 100 = 2839.35, so 2839 grosze.
        const long long plnGrosze = std::llround(vatGrosze * c.rate / c.units);
        // The two digits after the point are written one by one to keep a leading zero: 989000
        // gives "9890.00". This holds for amounts that are not negative.
        const std::string pln = std::to_string(plnGrosze / 100) + "." + std::to_string(plnGrosze % 100 / 10) +
                                std::to_string(plnGrosze % 10);
        EXPECT_EQ(ElementsNamed(generated.Xml, "P_14_1W|KursWalutyZ?"),
                  (std::vector<std::string>{"P_14_1W=" + pln, std::string("KursWalutyZ=") + c.unitRate,
                                            std::string("KursWaluty=") + c.unitRate}))
            << generated.Xml;
    }
}

} // namespace
} // namespace KsefGeneratorTest
