// The invoice checks as tables: the simplified invoice's limits by currency code, the first failing
// check of each case (the blank number ending the list), and the facts read from an invoice.
#include "client/sales/rules/InvoiceChecks.h"

#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using namespace Clientsales;
using Velmocommons::Currency;

// A hundredth of the currency is 100 units of the four-decimal scale, so 45000 becomes 4 500 000,
// that is 450,00. The EUR and USD rows use it for their hundredths too.
Currency Grosze(std::int64_t grosze)
{
    return Currency::FromScaled(grosze * 100);
}

// The limits are inclusive and apply to the size of the value, not its sign: 450,00 and -450,00
// pass in PLN, 450,01 and -450,01 are asked about. A currency without a limit is asked about
// before any value is weighed, so even 1,00 USD stops. An invoice that is not simplified passes
// whatever its currency.
TEST(InvoiceChecksTest, SimplifiedLimitsFollowTheCurrencyCode)
{
    struct TCase
    {
        bool simplified;
        const char* code;
        std::int64_t grosze;
        TSimplifiedCheck expected;
    } const cases[] = {
        {true, "PLN", 45000, TSimplifiedCheck::Passes},
        {true, "PLN", 45001, TSimplifiedCheck::AskValue},
        {true, "PLN", -45001, TSimplifiedCheck::AskValue},
        {true, "PLN", -45000, TSimplifiedCheck::Passes},
        {true, "EUR", 10000, TSimplifiedCheck::Passes},
        {true, "EUR", 10001, TSimplifiedCheck::AskValue},
        {true, "USD", 100, TSimplifiedCheck::AskCurrency},
        {true, "USD", 99999999, TSimplifiedCheck::AskCurrency},
        {false, "USD", 99999999, TSimplifiedCheck::Passes},
        {false, "PLN", 45001, TSimplifiedCheck::Passes},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SimplifiedInvoiceCheck(c.simplified, c.code, Grosze(c.grosze)), c.expected)
            << c.code << " " << c.grosze;
}

TEST(InvoiceChecksTest, TheCurrencyCodeComesFromTheDictionaryById)
{
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TCurrenciesList currencies;
    for (const auto& [id, iso] : {std::pair<std::uint32_t, const char*>{1, "PLN"}, {7, "EUR"}}) {
        Gxdataspace::TCurrency* currency = currencies.AddNew();
        // Stops the test before the pointer is used, in case the list hands back nothing.
        ASSERT_NE(currency, nullptr);
        currency->SetId(id);
        currency->Prop<"iso">().SetValue(iso);
    }
    // The codes are found by id, not by position: 7 is the second entry. An id that is absent, 0
    // included, gives an empty code rather than a failure.
    struct TCase
    {
        std::uint32_t id;
        const char* code;
    } const cases[] = {{1, "PLN"}, {7, "EUR"}, {2, ""}, {0, ""}};
    for (const TCase& c : cases)
        EXPECT_EQ(CurrencyCodeOf(c.id, currencies), c.code) << c.id;
}

TEST(InvoiceChecksTest, TheFirstFailingCheckComesInTheWindowsOrder)
{
    // Facts that fail nothing; the cases change a copy, so what a case expects follows from its
    // own changes alone. The fields not listed keep their defaults.
    const TInvoiceCheckFacts clean{0, true, "1234563218", false, "PLN", Grosze(100), false};
    struct TCase
    {
        const char* name;
        std::function<void(TInvoiceCheckFacts&)> change;
        std::vector<Clientcommons::TDocumentCheck> expected;
    } const cases[] = {
        {"clean", [](TInvoiceCheckFacts&) {}, {}},
        {"no number ends the checks",
         [](TInvoiceCheckFacts& f) {
             // The bits are 1 for the number, 2 for the seller, 4 for the purchaser and 0x80 for
             // the items. All four are set here along with a bad NIP and odd rates, yet only the
             // number is reported, because that check ends the list.
             f.missingDataFlags = 1 | 2 | 4 | 0x80;
             f.purchaserNip = "123";
             f.deviatingTaxRates = true;
         },
         {InvoiceCheck::NoSerialNo}},
        {"purchaser before seller before items",
         [](TInvoiceCheckFacts& f) { f.missingDataFlags = 2 | 4 | 0x80; },
         {InvoiceCheck::PurchaserBlanks, InvoiceCheck::SellerBlanks, InvoiceCheck::ProductsBlanks}},
        {"seller first without purchaser blanks",
         [](TInvoiceCheckFacts& f) { f.missingDataFlags = 2 | 0x80; },
         {InvoiceCheck::SellerBlanks, InvoiceCheck::ProductsBlanks}},
        {"a farmer supplier's blanks in place of the seller's",
         [](TInvoiceCheckFacts& f) {
             f.missingDataFlags = 4 | 2;
             // Bit 2 stays the same; this flag only changes which check it raises, and the
             // purchaser still comes first.
             f.supplierSells = true;
         },
         {InvoiceCheck::PurchaserBlanks, InvoiceCheck::SupplierBlanks}},
        {"bad NIP",
         [](TInvoiceCheckFacts& f) { f.purchaserNip = "1234563219"; },
         {InvoiceCheck::InvalidVatNumber}},
        {"EU VAT number passes", [](TInvoiceCheckFacts& f) { f.purchaserNip = "DE123456789"; }, {}},
        {"empty NIP passes", [](TInvoiceCheckFacts& f) { f.purchaserNip.clear(); }, {}},
        {"bad NIP unchecked abroad",
         [](TInvoiceCheckFacts& f) {
             // The last digit of a NIP is a check digit: the weighted sum of the first nine is
             // 118, and 118 mod 11 = 8, so 1234563218 is valid and a final 9 is not. With the
             // check switched off, the same number raises nothing.
             f.purchaserNip = "1234563219";
             f.checkVatNumber = false;
         },
         {}},
        {"simplified in USD",
         [](TInvoiceCheckFacts& f) {
             f.simplified = true;
             // The total is still 1,00, so the currency alone raises the question, and no value
             // question joins it.
             f.currencyCode = "USD";
         },
         {InvoiceCheck::SimplifiedCurrency}},
        {"simplified over the limit then rates",
         [](TInvoiceCheckFacts& f) {
             f.simplified = true;
             // One hundredth above the PLN limit of 450,00.
             f.grossTotal = Grosze(45001);
             f.deviatingTaxRates = true;
         },
         {InvoiceCheck::SimplifiedValue, InvoiceCheck::FixedTaxRate}},
        {"a foreign currency at 1",
         [](TInvoiceCheckFacts& f) { f.parityRate = true; },
         {InvoiceCheck::ParityRate}},
        {"simplified, then the rate of 1, then the tax rates",
         [](TInvoiceCheckFacts& f) {
             f.simplified = true;
             f.currencyCode = "EUR";
             f.grossTotal = Grosze(10001);
             f.parityRate = true;
             f.deviatingTaxRates = true;
         },
         {InvoiceCheck::SimplifiedValue, InvoiceCheck::ParityRate, InvoiceCheck::FixedTaxRate}},
        {"items then VAT number",
         [](TInvoiceCheckFacts& f) {
             f.missingDataFlags = 0x80;
             f.purchaserNip = "1234563219";
         },
         {InvoiceCheck::ProductsBlanks, InvoiceCheck::InvalidVatNumber}},
    };
    for (const TCase& c : cases) {
        TInvoiceCheckFacts facts = clean;
        c.change(facts);
        // Comparing whole lists catches a surplus check and a changed order as well as a missing
        // check.
        EXPECT_EQ(FailingInvoiceChecks(facts), c.expected) << c.name;
    }
    // The blank number is refused; the blanks are asked about unless the walk is strict.
    EXPECT_EQ(InvoiceCheck::NoSerialNo.answer, Clientcommons::TCheckAnswer::Refuse);
    EXPECT_EQ(InvoiceCheck::PurchaserBlanks.answer, Clientcommons::TCheckAnswer::Gap);
}

// Kind 8 drops the check when the recipient is undefined, while kind 1 keeps it. A territoriality
// of 1 or 2 drops it in the rows shown, even with a defined recipient.
TEST(InvoiceChecksTest, TheVatNumberIsCheckedForDomesticDefinedRecipientsOnly)
{
    Gxdataspace::RegisterDataModel();
    struct TCase
    {
        std::uint32_t kind;
        bool undefinedRecipient;
        std::uint32_t territoriality;
        bool checked;
    } const cases[] = {
        {1, false, 0, true}, {1, true, 0, true},   {8, false, 0, true},
        {8, true, 0, false}, {1, false, 1, false}, {6, false, 2, false},
    };
    for (const TCase& c : cases) {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"document_type">().SetValue(c.kind);
        invoice.Header<"undefined_recipient">().SetValue(c.undefinedRecipient);
        invoice.InvoiceData<"territoriality">().SetValue(c.territoriality);
        invoice.GetPurchaser()->Prop<"nip">().SetValue("1234563218");
        const TInvoiceCheckFacts facts = InvoiceCheckFactsOf(invoice, "PLN");
        EXPECT_EQ(facts.checkVatNumber, c.checked) << c.kind << " " << c.territoriality;
        // The number is carried into the facts even when it is not to be checked; the flag alone
        // decides whether it is judged.
        EXPECT_EQ(facts.purchaserNip, "1234563218");
        EXPECT_EQ(facts.currencyCode, "PLN");
        // No serial number was set on the new invoice, so bit 1 has to be there.
        EXPECT_NE(facts.missingDataFlags & 1u, 0u) << "no number yet";
    }
}

// A receipt asks about its purchaser's VAT number whatever its territoriality, passes an empty
// one and asks nothing about simplified invoices or fixed rates.
TEST(InvoiceChecksTest, AReceiptChecksOnlyBlanksAndThePurchasersVatNumber)
{
    Gxdataspace::RegisterDataModel();
    struct TCase
    {
        const char* nip;
        std::uint32_t territoriality;
        bool asksVatNumber;
    } const cases[] = {
        {"", 0, false},
        {"1234563218", 0, false},
        {"1234563219", 0, true},
        {"1234563219", 1, true},
    };
    for (const TCase& c : cases) {
        Gxdataspace::TReceipt receipt;
        // Without a number the list would end at NoSerialNo and the VAT number would not be
        // reached.
        receipt.Header<"serial_no">().SetValue("R/1/2026");
        receipt.InvoiceData<"territoriality">().SetValue(c.territoriality);
        // Set to true on purpose: the receipt's facts must still come out as not simplified.
        receipt.InvoiceData<"simplified">().SetValue(true);
        receipt.GetPurchaser()->Prop<"nip">().SetValue(c.nip);
        const TInvoiceCheckFacts facts = ReceiptCheckFactsOf(receipt);
        EXPECT_EQ(facts.purchaserNip, c.nip);
        EXPECT_FALSE(facts.simplified);
        EXPECT_FALSE(facts.deviatingTaxRates);
        const std::vector<Clientcommons::TDocumentCheck> failing = FailingInvoiceChecks(facts);
        // One check is counted instead of comparing the list, so other gaps of this sparsely
        // filled receipt do not matter. The last case asks despite a territoriality of 1, which
        // would silence an invoice.
        EXPECT_EQ(std::ranges::count(failing, InvoiceCheck::InvalidVatNumber), c.asksVatNumber ? 1 : 0)
            << c.nip << " " << c.territoriality;
        EXPECT_EQ(std::ranges::count(failing, InvoiceCheck::NoSerialNo), 0) << "numbered";
    }
}

} // namespace
