#pragma once

// What a call does when KSeF refuses the token it carried (HTTP 401). Only the access token is
// refreshed, and once a call: a refused refresh token, or a fresh access token refused again,
// means KSeF no longer knows the authorisation. Tokens of the authorisation's own steps are
// reported as the steps' errors.
namespace Ksef2client {

enum class TSentToken
{
    None,
    Access,
    Refresh,
};

enum class TUnauthorisedStep
{
    Proceed,
    RefreshAndRetry,
    AuthorisationLost,
};

TUnauthorisedStep StepAfterReply(int statusCode, TSentToken token, bool retried);

} // namespace Ksef2client
