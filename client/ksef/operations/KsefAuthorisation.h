#pragma once

// The authorisation the user works with: created with the local server's access certificate,
// kept in the client settings (tokens as secrets) when asked, restored from them, forgotten, or
// revoked in KSeF; and the guard every online operation calls first. GUI thread only.
#include <functional>

namespace Ksef2client {
class TKsef2Client;
}

namespace Ksef2operations {

struct TKsefOperationContext;

bool CanCreateNewKsef2Auth(const TKsefOperationContext& context);
bool CanRestoreKsef2Auth(const TKsefOperationContext& context);
bool CanWipeKsef2Auth(const TKsefOperationContext& context);
bool CanRevokeKsef2Auth(const TKsefOperationContext& context);
// All the stored values an authorisation needs are there (a test-environment one never counts).
bool HasCompleteStoredKsef2Auth(const TKsefOperationContext& context);

bool CreateNewKsef2Auth(TKsefOperationContext& context);
bool RestoreKsef2Auth(TKsefOperationContext& context);
bool WipeKsef2Auth(TKsefOperationContext& context);
bool RevokeKsef2Auth(TKsefOperationContext& context);
// True when the client is authenticated on return.
bool EnsureKsef2Connection(TKsefOperationContext& context);
// Runs one call of an online operation on the client in use. When KSeF no longer knows the
// authorisation (a refresh did not help), the user is offered a new one in place: Yes forgets the
// refused one, runs the new authorisation and then the call once more. False when the call did
// not run (declined, with the reason shown, or the new authorisation did not come about); KSeF's
// other errors reach the caller.
bool RunKsef2Call(TKsefOperationContext& context, const std::function<void(Ksef2client::TKsef2Client&)>& call);

// The client's numbering of environments (0 test, 1 demo, 2 production) and context types
// (0 NIP, 1 NIP-VAT-UE, 2 internal) against the stored one (each one higher).
constexpr int StoredNumber(int clientNumber)
{
    return clientNumber + 1;
}

} // namespace Ksef2operations
