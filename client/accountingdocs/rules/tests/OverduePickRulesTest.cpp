// The overdue pick's query parameters (mode x status box) and the VAT number as the filter reads it.
#include "client/accountingdocs/rules/OverduePickRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientaccountingdocs;

// The six parameters are positional, so their order matters as much as their values: an empty one,
// the two dates as given, a constant "1", then the unpaid and paid-late flags.
TEST(OverduePickRulesTest, TheStatusBoxAsksForUnpaidOrPaidLateDocumentsByMode)
{
    struct TCase
    {
        TOverduePickMode mode;
        bool box;
        const char* unpaid;
        // The last two flags are never both "1". With the box off both are "0" in either mode;
        // with it on, only the mode's own flag is set.
        const char* paidLate;
    } const cases[] = {
        {TOverduePickMode::Unpaid, false, "0", "0"},
        {TOverduePickMode::Unpaid, true, "1", "0"},
        {TOverduePickMode::PaidLate, false, "0", "0"},
        {TOverduePickMode::PaidLate, true, "0", "1"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(OverduePickParameters(c.mode, c.box, "2024-01-01", "2024-12-31"),
                  (std::vector<std::string>{"", "2024-01-01", "2024-12-31", "1", c.unpaid, c.paidLate}))
            << static_cast<int>(c.mode) << c.box;
    }
    EXPECT_STREQ(OverduePickStatusKey(TOverduePickMode::Unpaid), "PendingMode");
    EXPECT_STREQ(OverduePickStatusKey(TOverduePickMode::PaidLate), "PaidLateMode");
}

// Dashes and spaces are dropped and everything else stays in order, so a country prefix such as
// "PL" remains in front of the digits. No validity is checked: empty text simply stays empty.
TEST(OverduePickRulesTest, AVatNumberKeepsItsLettersAndDigits)
{
    EXPECT_EQ(NormalizeVatNumber("123-456-78-90"), "1234567890");
    EXPECT_EQ(NormalizeVatNumber("PL 526 025 02 74"), "PL5260250274");
    EXPECT_EQ(NormalizeVatNumber(""), "");
}

} // namespace
