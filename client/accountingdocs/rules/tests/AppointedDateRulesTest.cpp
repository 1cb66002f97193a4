// The appointed date frame's controls by timing and its counter's bounds (zero only where allowed,
// never above 10000).
#include "client/accountingdocs/rules/AppointedDateRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientaccountingdocs;

// Exactly one of the two controls is shown for each timing: the button for 0 and 4, the counter
// for 1 to 3. The date timings are not neighbours, so a single comparison with a limit cannot tell
// them apart.
TEST(AppointedDateRulesTest, ADateShowsTheButtonAndATermTheCounter)
{
    struct TCase
    {
        std::uint32_t timing;
        bool counter;
        bool button;
    } const cases[] = {{0, false, true}, {1, true, false}, {2, true, false}, {3, true, false}, {4, false, true}};
    for (const TCase& c : cases) {
        const TAppointedDateControls controls = AppointedDateControls(c.timing);
        EXPECT_EQ(controls.counterShown, c.counter) << c.timing;
        EXPECT_EQ(controls.dateButtonShown, c.button) << c.timing;
    }
}

// A stored value outside the bounds is shown as the nearest bound: 10001 as 10000, and -3 as 0.
// The lower bound depends on the flag, so a stored 0 shows as 1 when zero is not allowed.
TEST(AppointedDateRulesTest, TheCounterStaysWithinItsBounds)
{
    struct TCase
    {
        int stored;
        bool zeroAllowed;
        int shown;
    } const cases[] = {
        {14, false, 14}, {0, false, 1}, {0, true, 0}, {-3, true, 0}, {10000, false, 10000}, {10001, true, 10000},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(AppointedCounterShown(c.stored, c.zeroAllowed), c.shown) << c.stored << c.zeroAllowed;
    EXPECT_EQ(AppointedCounterMinimum(false), 1);
    EXPECT_EQ(AppointedCounterMinimum(true), 0);
}

} // namespace
