// The vindication editors' shared decisions as tables: the currency an invoice brings into the
// records, the recalculation the advanced options ask for, and the interest rate as typed and shown.
#include "client/accountingdocs/rules/VindicationDocumentRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientaccountingdocs;

// An empty list is decided first, then equal currencies, and only then the recalculation. With
// records in currency 1, an invoice in 2 passes when it is recalculated into 1. In the row {3, 2,
// {2, true, 1}} the currencies already agree, so the recalculation into 1 has no say.
TEST(VindicationDocumentRulesTest, TheFirstInvoiceSetsTheCurrencyAndAnotherMustRecalculateIntoIt)
{
    struct TCase
    {
        int records;
        std::uint32_t document;
        TSourceInvoiceCurrency invoice;
        TSourceCurrency result;
    } const cases[] = {
        // An empty list takes any currency, also one recalculated elsewhere.
        {0, 1, {2, false, 0}, TSourceCurrency::TakeInvoiceCurrency},
        {0, 1, {2, true, 3}, TSourceCurrency::TakeInvoiceCurrency},
        {1, 1, {1, false, 0}, TSourceCurrency::Accepted},
        {3, 2, {2, true, 1}, TSourceCurrency::Accepted},
        {1, 1, {2, true, 1}, TSourceCurrency::Accepted},
        // Recalculated, but into another currency; or naming the currency without recalculating.
        {1, 1, {2, true, 3}, TSourceCurrency::Refused},
        {1, 1, {2, false, 1}, TSourceCurrency::Refused},
        {2, 2, {1, false, 0}, TSourceCurrency::Refused},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CheckSourceInvoiceCurrency(c.records, c.document, c.invoice), c.result)
            << c.records << " " << c.document << " " << c.invoice.baseCurrency;
}

// The mode is compared first, so going from mode 3 at 0.07 to mode 1 at 0.2 reports Mode alone,
// though the rate changed too. Rate is reported only when the mode is 1 both before and after.
TEST(VindicationDocumentRulesTest, AChangedModeWinsOverAChangedRateWhichCountsInModeOneOnly)
{
    struct TCase
    {
        std::uint32_t oldMode;
        double oldRate;
        std::uint32_t newMode;
        double newRate;
        TInterestChange change;
    } const cases[] = {
        {1, 0.13, 1, 0.135, TInterestChange::Rate},
        {1, 0.13, 1, 0.13, TInterestChange::None},
        {3, 0.13, 1, 0.13, TInterestChange::Mode},
        {3, 0.07, 1, 0.2, TInterestChange::Mode},
        {1, 0.13, 2, 0.2, TInterestChange::Mode},
        // The single rate means nothing in the other modes.
        {2, 0.13, 2, 0.2, TInterestChange::None},
        {3, 0.13, 3, 0.2, TInterestChange::None},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(InterestChangeAfterAdvanced(c.oldMode, c.oldRate, c.newMode, c.newRate), c.change)
            << c.oldMode << " " << c.newMode << " " << c.newRate;
}

// The text is a percentage and the result a fraction, rounded to four decimals: "12,34567" becomes
// 0.1235. An empty text is a valid zero, while letters or a second separator give std::nullopt, so
// a caller must not treat the two alike.
TEST(VindicationDocumentRulesTest, ARateIsReadWhicheverSeparatorIsTypedAndItsSignIsDropped)
{
    struct TCase
    {
        const char* typed;
        std::optional<double> fraction;
    } const cases[] = {
        {"13", 0.13},   {"13,5", 0.135},  {"13.5", 0.135}, {"-8", 0.08},     {" 7 ", 0.07},
        {"12,34567", 0.1235}, {"10%", 0.1}, {"", 0.0},     {"abc", std::nullopt}, {"1,2,3", std::nullopt},
    };
    for (const TCase& c : cases) {
        const std::optional<double> read = ReadInterestRate(c.typed);
        // ASSERT ends the test at the first mismatch. Past it both optionals are filled or both
        // are empty, so testing read alone is enough before *c.fraction is used.
        ASSERT_EQ(read.has_value(), c.fraction.has_value()) << c.typed;
        if (read) {
            // Dividing a percentage by 100 in binary floating point need not give exactly the
            // literal's value, hence the tolerance.
            EXPECT_NEAR(*read, *c.fraction, 1e-12) << c.typed;
        }
    }
}

} // namespace

namespace {

// Each option hangs on one input: the currency is open unless linked, the single rate follows
// single, and hiding the serial number is offered for kinds 14 and 15 but not 16. The rows mix the
// inputs so that a dependence on the wrong one shows.
TEST(VindicationDocumentRulesTest, TheAdvancedOptionsEnableByRecordsModeAndKind)
{
    struct TCase
    {
        bool linked;
        bool single;
        std::uint32_t kind;
        bool currency;
        bool rate;
        bool hide;
    } const cases[] = {
        {false, true, 14, true, true, true},  {true, true, 15, false, true, true},
        {false, false, 15, true, false, true}, {false, true, 16, true, true, false},
        {true, false, 16, false, false, false},
    };
    for (const TCase& c : cases) {
        const Clientaccountingdocs::TAdvancedEnabling enabling =
            Clientaccountingdocs::AdvancedEnabling(c.linked, c.single, c.kind);
        EXPECT_EQ(enabling.currency, c.currency) << c.linked << c.single << c.kind;
        EXPECT_EQ(enabling.singleRate, c.rate) << c.linked << c.single << c.kind;
        EXPECT_EQ(enabling.hideSerialNo, c.hide) << c.linked << c.single << c.kind;
    }
}

} // namespace
