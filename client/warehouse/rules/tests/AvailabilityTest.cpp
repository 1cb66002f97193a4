// The dispatched note's stock check outcomes and what the window says of each, on the command and
// before acceptance, as tables.
#include "client/warehouse/rules/Availability.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientwarehouse;

TEST(AvailabilityTest, OutcomesAndTheirMessages)
{
    // A first argument of 0 decides alone, whatever the flag says; with 2 the flag chooses between
    // all available and corrected.
    EXPECT_EQ(AvailabilityOf(0, true), TAvailability::NoStockManaged);
    EXPECT_EQ(AvailabilityOf(0, false), TAvailability::NoStockManaged);
    EXPECT_EQ(AvailabilityOf(2, true), TAvailability::AllAvailable);
    EXPECT_EQ(AvailabilityOf(2, false), TAvailability::Corrected);

    // On the command each outcome gets a message. Before acceptance the two outcomes that need no
    // correction stay silent with an empty key, so accepting is not interrupted, and a correction
    // warns under a key of its own that differs from the command's.
    const struct
    {
        TAvailability availability;
        bool beforeAcceptance;
        TAvailabilityNotice notice;
        std::string key;
    } cases[] = {
        {TAvailability::NoStockManaged, false, TAvailabilityNotice::Notify, "NoStockManagedProducts"},
        {TAvailability::AllAvailable, false, TAvailabilityNotice::Notify, "AvailabilityCheckOk"},
        {TAvailability::Corrected, false, TAvailabilityNotice::Warn, "AvailabilityCheckFailed"},
        {TAvailability::NoStockManaged, true, TAvailabilityNotice::None, ""},
        {TAvailability::AllAvailable, true, TAvailabilityNotice::None, ""},
        {TAvailability::Corrected, true, TAvailabilityNotice::Warn, "OnAcceptAvailabilityCheckFailed"},
    };
    for (const auto& c : cases) {
        // Notice and key are compared separately, so a right text shown with the wrong severity
        // fails too.
        const TAvailabilityMessage message = AvailabilityMessageOf(c.availability, c.beforeAcceptance);
        EXPECT_EQ(message.notice, c.notice) << c.key;
        EXPECT_EQ(message.key, c.key);
    }
}

} // namespace
