/*
 * Chooses the next step from the arguments alone: a 401 on the access token gives RefreshAndRetry
 * at first and AuthorisationLost once retried.
 */
#include "client/ksef/api/UnauthorisedReplies.h"

namespace Ksef2client {

TUnauthorisedStep StepAfterReply(int statusCode, TSentToken token, bool retried)
{
    constexpr int Unauthorised = 401;
    if (statusCode != Unauthorised || token == TSentToken::None) {
        return TUnauthorisedStep::Proceed;
    }
    if (token == TSentToken::Access && !retried) {
        return TUnauthorisedStep::RefreshAndRetry;
    }
    return TUnauthorisedStep::AuthorisationLost;
}

} // namespace Ksef2client
