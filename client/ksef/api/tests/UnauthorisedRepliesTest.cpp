/*
 * Checks StepAfterReply against a table of replies: the status code, the kind of token the request
 * carried and whether it was already retried go in, and the expected next step is compared with
 * the result.
 */
#include "client/ksef/api/UnauthorisedReplies.h"

#include <gtest/gtest.h>

using namespace Ksef2client;

namespace {

struct TReplyCase
{
    int StatusCode;
    TSentToken Token;
    bool Retried;
    TUnauthorisedStep Expected;
};

TEST(UnauthorisedReplies, OnlyARefusedAccessTokenIsRefreshedAndOnlyOnce)
{
    const TReplyCase cases[] = {
        {200, TSentToken::Access, false, TUnauthorisedStep::Proceed},
        {400, TSentToken::Access, false, TUnauthorisedStep::Proceed},
        {403, TSentToken::Access, false, TUnauthorisedStep::Proceed},
        {401, TSentToken::Access, false, TUnauthorisedStep::RefreshAndRetry},
        {401, TSentToken::Access, true, TUnauthorisedStep::AuthorisationLost},
        {200, TSentToken::Access, true, TUnauthorisedStep::Proceed},
        {401, TSentToken::Refresh, false, TUnauthorisedStep::AuthorisationLost},
        {400, TSentToken::Refresh, false, TUnauthorisedStep::Proceed},
        // The authentication token of the authorisation's own steps, or none.
        {401, TSentToken::None, false, TUnauthorisedStep::Proceed},
    };
    for (const TReplyCase& c : cases) {
        // All rows fail on this same line, so the streamed values tell which row it was. EXPECT_EQ
        // does not stop the loop, so the rows after a mismatch are still checked.
        EXPECT_EQ(StepAfterReply(c.StatusCode, c.Token, c.Retried), c.Expected)
            << c.StatusCode << " token " << static_cast<int>(c.Token) << " retried " << c.Retried;
    }
}

} // namespace
