#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>
#include <vector>

namespace Xsd {
class TXsdStructure;
}

namespace Ksef2client {
class TKsef2Client;
}

// What the KSeF operations ask the user, one method per window step. The windows answer it in the
// application; tests answer it from a script and record what was asked.
namespace Ksef2operations {

// The choices of the new-authorisation window: environment 1 demo or 2 production, context type
// 0 NIP, 1 NIP-VAT-UE, 2 internal identifier.
struct TKsefNewAuthChoice
{
    int Mode = 1;
    int ContextType = 0;
    std::string ContextIdentifier;
    bool StoreSession = false;
};

// The choices of the offline-invoice window, numbered as above.
struct TKsefOfflineChoice
{
    int Mode = 1;
    int ContextType = 0;
    std::string ContextIdentifier;
};

enum class TKsefConnectionChoice {
    Cancel,
    NewAuth,
    RestoreAuth,
};

enum class TKsefExpiryAnswer {
    Cancel,
    CreateNew,
    Restore,
};

// The invoice about to be sent or made offline, for the preview.
struct TKsefPreview
{
    // FA(3) or FA_RR(1).
    const Xsd::TXsdStructure& Document;
    const std::vector<std::string>& Messages;
    bool Online;
};

class TKsefOperationPrompts
{
public:
    virtual ~TKsefOperationPrompts() = default;

    // The generator's validation messages in the question form: true to continue anyway.
    virtual bool ContinueDespiteMessages(const std::vector<std::string>& messages) = 0;
    // Why the document cannot go to KSeF: what breaks the official schema, each naming what to fill
    // in and where; only to be read and closed.
    virtual void RefuseInvalidDocument(const std::vector<std::string>& breaches) = 0;
    // The pre-send preview: true for "Next >>".
    virtual bool ConfirmPreview(const TKsefPreview& preview) = 0;
    // The confirmation of sending to the demo or the production environment: true for Yes.
    virtual bool ConfirmDemoSend() = 0;
    virtual bool ConfirmProductionSend() = 0;
    // The question before an invoice is issued offline in the demo or the production environment,
    // which cannot be undone: true for Yes.
    virtual bool ConfirmOfflineIssue(bool production) = 0;
    // The local-storage error window with its message: true for "Retry saving to storage".
    virtual bool RetryLocalStorage(const std::string& message) = 0;
    // The message boxes.
    virtual bool Confirm(const std::string& message) = 0;
    virtual void Notify(const std::string& message) = 0;
    virtual void Error(const std::string& message) = 0;
    // KSeF's HTTP error with the request's details in the client's last-error fields.
    virtual void ShowException(const std::string& message, const Ksef2client::TKsef2Client& client) = 0;
    // A failed cryptographic step, with the cryptography's own text in the client's LastCryptoError.
    virtual void ShowCryptoFailure(const std::string& message, const Ksef2client::TKsef2Client& client) = 0;
    // A failed step of the local cryptography, with its details.
    virtual void ShowCryptoError(const std::string& message, const std::string& details) = 0;
    // false when the user cancelled.
    virtual bool AskPrivateKeyPassword(std::string& password) = 0;
    // The windows come preset in choice; false when the user cancelled.
    virtual bool ChooseNewAuth(TKsefNewAuthChoice& choice) = 0;
    virtual bool ChooseOffline(TKsefOfflineChoice& choice) = 0;
    virtual TKsefConnectionChoice ChooseConnection(bool canCreate, bool canRestore) = 0;
    // The KSeF metadata window, once the connection is there.
    virtual void ShowInvoicesMetadata() = 0;
    // The stored authorisation's refresh token ran out; mode as stored (2 demo, 3 production).
    virtual TKsefExpiryAnswer WarnExpired(int storedMode, Velmocommons::TDateTime validity) = 0;
};

} // namespace Ksef2operations
