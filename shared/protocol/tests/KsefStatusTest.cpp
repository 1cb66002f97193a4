// Which KSeF statuses seal an invoice against editing, and the shape of KSeF's steps: every move
// leaves a sealed status for another, an accepted invoice goes nowhere, and an invoice no status
// seals goes anywhere.
#include "shared/protocol/KsefStatus.h"

#include "shared/protocol/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol;
using enum TKsefStatus;

TEST(KsefStatusTest, SentAcceptedAndOfflineInvoicesAreSealed)
{
    const struct
    {
        TKsefStatus status;
        bool sealed;
    } cases[] = {
        {None, false},       // never sent
        {SentOnline, true},  // sent online, processed
        {Offline, true},     // issued offline: the buyer holds it
        {SentOffline, true}, // sent offline, processed
        {Accepted, true},
        {Rejected, false},                    // mended and sent again
        {static_cast<TKsefStatus>(6), false}, // no status the columns keep
    };
    for (const auto& c : cases)
        EXPECT_EQ(KsefSealsInvoice(c.status), c.sealed) << Code(c.status);
}

TEST(KsefStatusTest, AMoveLeavesASealedStatusAndAnAcceptedInvoiceStays)
{
    for (const TKsefStatusMove& move : KsefStatusMoves) {
        EXPECT_TRUE(KsefSealsInvoice(move.from)) << Code(move.from) << " -> " << Code(move.to);
        EXPECT_NE(move.from, move.to) << Code(move.from);
        EXPECT_NE(move.from, Accepted) << Code(move.to);
    }
    for (const TKsefStatus to : KsefStatuses) {
        EXPECT_EQ(KsefStatusMayMove(Accepted, to), to == Accepted) << Code(to);
        EXPECT_TRUE(KsefStatusMayMove(None, to)) << Code(to);
        EXPECT_TRUE(KsefStatusMayMove(Rejected, to)) << Code(to);
        EXPECT_TRUE(KsefStatusMayMove(to, to)) << Code(to);
    }
    EXPECT_TRUE(KsefStatusMayMove(Offline, None)) << "the reset of an offline invoice";
    EXPECT_FALSE(KsefStatusMayMove(SentOnline, Offline));
}

} // namespace
