// Which KSeF statuses seal an invoice against editing, and the steps a status takes.
#include "shared/protocol/KsefStatus.h"

#include "shared/protocol/Codes.h"

#include <gtest/gtest.h>

#include <iterator>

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

// Every pair of statuses: a status stays, or moves by a step of the client's KSeF operations (a send,
// an offline issue, a reset, a status check); nothing else, so that no save gives an invoice KSeF's
// acceptance that KSeF never gave.
TEST(KsefStatusTest, AStatusMovesOnlyByTheStepsOfTheKsefOperations)
{
    // Per status from, in the order of KsefStatuses (none, sent online, offline, sent offline,
    // accepted, rejected): the statuses it may take.
    const bool moves[6][6] = {
        {true, true, true, false, false, false},   // none: sent online, issued offline
        {false, true, false, false, true, true},   // sent online: accepted or rejected
        {true, true, true, false, false, false},   // offline: reset, or sent (as one sent online)
        {false, false, false, true, true, true},   // sent offline: accepted or rejected
        {false, false, false, false, true, false}, // accepted stays
        {true, true, true, false, false, true},    // rejected: back to none, sent or issued again
    };
    for (std::size_t from = 0; from < std::size(KsefStatuses); ++from) {
        for (std::size_t to = 0; to < std::size(KsefStatuses); ++to) {
            EXPECT_EQ(KsefStatusMayMove(KsefStatuses[from], KsefStatuses[to]), moves[from][to])
                << Code(KsefStatuses[from]) << " -> " << Code(KsefStatuses[to]);
        }
    }
}

} // namespace
