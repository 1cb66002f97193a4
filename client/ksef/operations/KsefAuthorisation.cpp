/*
 * Creates, restores, wipes and revokes the KSeF authorisation, keeping the client in the context
 * and the stored copy in the settings in step. Wiping, revoking and replacing a lost authorisation
 * share one sequence: ResetClient, ClearStoredAuth, SaveSettings. EnsureKsef2Connection stands
 * before an online operation and leads the user to a new or restored authorisation, while
 * RunKsef2Call deals with one that is lost during the call. Since ResetClient changes the pointer
 * in the context, a client reference taken earlier may no longer be the client in use.
 */
#include "client/ksef/operations/KsefAuthorisation.h"

#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "client/ksef/api/ReplyJson.h"
#include "client/ksef/operations/KsefCallRunner.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/KsefOperationPrompts.h"
#include "client/ksef/operations/KsefStates.h"
#include "client/ksef/operations/KsefTexts.h"
#include "client/ksef/operations/ServerKsefConfig.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Ksef2operations {

using Ksef2client::TKsef2Client;
using Ksef2client::TKsef2Mode;
using Ksef2client::TrimmedControls;

namespace {

void ClearStoredAuth(Companysettings::TMySettings& settings)
{
    // The tokens are wiped before clear(), because clear() only shortens a string and may leave
    // its characters in the buffer.
    Ksef2client::Wipe(settings.KsefStoredAccessToken);
    Ksef2client::Wipe(settings.KsefStoredRefreshToken);
    settings.KsefStoredAccessToken.clear();
    settings.KsefStoredRefreshToken.clear();
    settings.KsefStoredAccessTokenValidity = 0;
    settings.KsefStoredRefreshTokenValidity = 0;
    // Demo and context type 1 would both pass HasCompleteStoredKsef2Auth; it is the empty tokens
    // and the empty context id that mark the record as absent.
    settings.KsefStoredMode = SettingsCode(Protocol::TKsefMode::Demo);
    settings.KsefStoredContextType = 1;
    settings.KsefStoredContextId.clear();
}

void SaveSettings(TKsefOperationContext& context)
{
    // The callback may be unset; the changes then stay in the settings object in memory.
    if (context.SaveSettings) {
        context.SaveSettings(true);
    }
}

TKsef2Client& ResetClient(TKsefOperationContext& context)
{
    // Go through this helper instead of calling context.ResetClient directly, or context.Client
    // keeps pointing at the previous client.
    context.Client = &context.ResetClient();
    return *context.Client;
}

// The password the key asks for, from the user, for the length of one call.
class TPasswordFromPrompts
{
public:
    TPasswordFromPrompts(TKsef2Client& client, TKsefOperationPrompts& prompts)
        : FClient(client), FPrevious(client.OnPrivateKeyPasswordRequest)
    {
        // The prompt returns true when it has a password, hence the negation. The handler holds
        // the prompts by reference, so it must not stay on the client longer than they live.
        client.OnPrivateKeyPasswordRequest = [&prompts](TKsef2Client&, std::string& password, bool& cancel) {
            cancel = !prompts.AskPrivateKeyPassword(password);
        };
    }
    // Runs on an exception as well, so a failed call still gets the earlier handler back.
    ~TPasswordFromPrompts() { FClient.OnPrivateKeyPasswordRequest = FPrevious; }
    TPasswordFromPrompts(const TPasswordFromPrompts&) = delete;
    TPasswordFromPrompts& operator=(const TPasswordFromPrompts&) = delete;

private:
    TKsef2Client& FClient;
    TKsef2Client::TPasswordRequest FPrevious;
};

// Wipes this copy of the private key on every way out of CreateNewKsef2Auth, whether by return or
// by exception. Copying is deleted so that the key is not duplicated by accident.
struct TWipedAuthParams : Ksef2client::TCreateNewAuthParams
{
    TWipedAuthParams() = default;
    TWipedAuthParams(const TWipedAuthParams&) = delete;
    TWipedAuthParams& operator=(const TWipedAuthParams&) = delete;
    ~TWipedAuthParams() { Ksef2client::Wipe(PrivateKeyBase64); }
};

} // namespace

// Works in the stored numbering, where context types run from 1 to 3: a stored 0 fails, a stored 3
// passes. Expiry plays no part here; RestoreKsef2Auth asks the user about it.
bool HasCompleteStoredKsef2Auth(const TKsefOperationContext& context)
{
    const Companysettings::TMySettings& settings = context.Settings;
    return !TrimmedControls(settings.KsefStoredAccessToken).empty() &&
           !TrimmedControls(settings.KsefStoredRefreshToken).empty() &&
           (KsefModeOf(settings.KsefStoredMode) == Protocol::TKsefMode::Demo ||
            KsefModeOf(settings.KsefStoredMode) == Protocol::TKsefMode::Production) &&
           !TrimmedControls(settings.KsefStoredContextId).empty() && settings.KsefStoredContextType >= 1 &&
           settings.KsefStoredContextType <= 3;
}

bool CanCreateNewKsef2Auth(const TKsefOperationContext& context)
{
    return !context.Client->IsAuthenticated();
}

bool CanRestoreKsef2Auth(const TKsefOperationContext& context)
{
    return !context.Client->IsAuthenticated() && HasCompleteStoredKsef2Auth(context);
}

bool CanWipeKsef2Auth(const TKsefOperationContext& context)
{
    // Either one is enough, so a stored authorisation can be forgotten without first being
    // restored.
    return context.Client->IsAuthenticated() || HasCompleteStoredKsef2Auth(context);
}

bool CanRevokeKsef2Auth(const TKsefOperationContext& context)
{
    return context.Client->IsAuthenticated();
}

bool CreateNewKsef2Auth(TKsefOperationContext& context)
{
    TKsef2Client& client = *context.Client;
    if (client.IsAuthenticated()) {
        return false;
    }
    TServerSideKsefConfig config;
    context.ServerConfig.Load(config);

    TKsefNewAuthChoice choice;
    // Whatever KsefModeOf does not read as production is offered as demo, so the test environment
    // is never the preset.
    choice.Mode = KsefModeOf(config.mode) == Protocol::TKsefMode::Production
                      ? static_cast<int>(TKsef2Mode::Production)
                      : static_cast<int>(TKsef2Mode::Demo);
    choice.ContextIdentifier = context.Settings.GetKsefDefaultContextId();
    if (!context.Prompts.ChooseNewAuth(choice)) {
        return false;
    }
    TWipedAuthParams params;
    params.ContextType = choice.ContextType;
    // The conditional below selects a field and the assignment writes into it: type 0 fills
    // NipIdentifier, 1 fills NipVatUeIdentifier, and any other value fills InternalIdIdentifier.
    const std::string identifier = TrimmedControls(choice.ContextIdentifier);
    (choice.ContextType == 0   ? params.NipIdentifier
     : choice.ContextType == 1 ? params.NipVatUeIdentifier
                               : params.InternalIdIdentifier) = identifier;

    const bool production = choice.Mode == static_cast<int>(TKsef2Mode::Production);
    const std::string& certificate = production ? config.accesscert : config.demoaccesscert;
    const std::string& key = production ? config.accesskey : config.demoaccesskey;
    // Checked before SetMode, so an incomplete server configuration leaves the client's mode
    // alone. Trimming serves this test only; the values are passed on as loaded.
    if (TrimmedControls(certificate).empty() || TrimmedControls(key).empty()) {
        context.Prompts.Error(KsefCommonsText("ErrorServerKsefConfigIncomplete"));
        return false;
    }
    client.SetMode(choice.Mode);
    params.CertificateBase64 = certificate;
    params.PrivateKeyBase64 = key;
    try {
        bool created = false;
        {
            const TPasswordFromPrompts password(client, context.Prompts);
            // The flag and the parameters are captured by reference, so Run has to finish the call
            // before it returns. The inner block then removes the password handler before any
            // message is shown.
            context.Runner.Run([&] { created = client.CreateNewAuth(params); });
        }
        if (!created) {
            return false;
        }
        Companysettings::TMySettings& settings = context.Settings;
        // When the user does not want the session kept, an older stored one is erased too;
        // otherwise the settings would hold tokens unrelated to the client's new authorisation.
        if (choice.StoreSession) {
            settings.KsefStoredAccessToken = client.AccessToken;
            settings.KsefStoredAccessTokenValidity = client.AccessTokenValidUntil;
            settings.KsefStoredRefreshToken = client.RefreshToken;
            settings.KsefStoredRefreshTokenValidity = client.RefreshTokenValidUntil;
            // Stored numbers are one higher than the client's: demo is 1 in the client and 2 in
            // the settings. RestoreKsef2Auth reverses this.
            settings.KsefStoredMode = StoredNumber(client.Mode);
            settings.KsefStoredContextId = client.ContextIdentifier;
            settings.KsefStoredContextType = StoredNumber(client.ContextType);
        } else {
            ClearStoredAuth(settings);
        }
        SaveSettings(context);
        const bool demo = client.Mode == static_cast<int>(TKsef2Mode::Demo);
        // Zero stands for no known expiry, so the message without a date is used.
        if (client.RefreshTokenValidUntil == 0) {
            context.Prompts.Notify(KsefCommonsText(demo ? "DemoAuthCreatedNotify" : "DeployedAuthCreatedNotify"));
        } else {
            context.Prompts.Notify(
                KsefCommonsText(demo ? "DemoAuthCreatedNotifyEx" : "DeployedAuthCreatedNotifyEx",
                                Velmocommons::DateTimeToSqlText(client.RefreshTokenValidUntil) + " UTC"));
        }
        return true;
    } catch (const Ksef2client::EKsef2Exception& error) {
        context.Prompts.ShowException(error.what(), client);
    } catch (const Ksef2client::EKsef2CryptoFailure& error) {
        context.Prompts.ShowCryptoFailure(error.what(), client);
    }
    return false;
}

bool RestoreKsef2Auth(TKsefOperationContext& context)
{
    if (!CanRestoreKsef2Auth(context)) {
        return false;
    }
    const Companysettings::TMySettings& settings = context.Settings;
    const Velmocommons::TDateTime validity = settings.KsefStoredRefreshTokenValidity;
    // A validity of 0 skips the warning, as there is no date to compare. An expired authorisation
    // is not refused outright: the user may still choose to restore it and then gets the usual
    // confirmation as well.
    if (validity != 0 && validity < context.Client->Timing.NowUtc()) {
        switch (context.Prompts.WarnExpired(settings.KsefStoredMode, validity)) {
        case TKsefExpiryAnswer::CreateNew:
            return CreateNewKsef2Auth(context);
        case TKsefExpiryAnswer::Restore:
            break;
        case TKsefExpiryAnswer::Cancel:
            return false;
        }
    }
    if (!context.Prompts.Confirm(KsefCommonsText("AuthRestorePrompt"))) {
        return false;
    }
    Ksef2client::TAuthDataParams params;
    params.AccessToken = TrimmedControls(settings.KsefStoredAccessToken);
    params.RefreshToken = TrimmedControls(settings.KsefStoredRefreshToken);
    params.AccessTokenValidUntil = settings.KsefStoredAccessTokenValidity;
    params.RefreshTokenValidUntil = settings.KsefStoredRefreshTokenValidity;
    params.Mode = KsefModeOf(settings.KsefStoredMode) == Protocol::TKsefMode::Production
                      ? static_cast<int>(TKsef2Mode::Production)
                      : static_cast<int>(TKsef2Mode::Demo);
    // Undoes StoredNumber: 1 becomes 0 (NIP) and 3 becomes 2 (internal). CanRestoreKsef2Auth has
    // already limited the value to 1 to 3, so the result cannot be negative.
    params.ContextType = settings.KsefStoredContextType - 1;
    params.ContextIdentifier = settings.KsefStoredContextId;
    // The parameters are complete before the client is replaced. Afterwards the local token copies
    // are wiped, while those in the settings stay for the next restore.
    ResetClient(context).RestoreAuth(params);
    Ksef2client::Wipe(params.AccessToken);
    Ksef2client::Wipe(params.RefreshToken);
    context.Prompts.Notify(KsefCommonsText("AuthRestoreNotify"));
    return true;
}

bool WipeKsef2Auth(TKsefOperationContext& context)
{
    if (!CanWipeKsef2Auth(context) || !context.Prompts.Confirm(KsefCommonsText("WipeAuthPrompt"))) {
        return false;
    }
    // Purely local: unlike RevokeKsef2Auth, this makes no revocation call to KSeF.
    ResetClient(context);
    ClearStoredAuth(context.Settings);
    SaveSettings(context);
    context.Prompts.Notify(KsefCommonsText("WipeAuthNotify"));
    return true;
}

bool RevokeKsef2Auth(TKsefOperationContext& context)
{
    if (!CanRevokeKsef2Auth(context) || !context.Prompts.Confirm(KsefCommonsText("RevokeAuthPrompt"))) {
        return false;
    }
    TKsef2Client& client = *context.Client;
    try {
        // The revocation comes before any local clearing. If it fails with EKsef2Exception, the
        // client and the stored tokens remain, so the user can try again.
        context.Runner.Run([&] { client.RevokeCurrentAuthSession(); });
    } catch (const Ksef2client::EKsef2Exception& error) {
        context.Prompts.ShowException(error.what(), client);
        return false;
    }
    ResetClient(context);
    ClearStoredAuth(context.Settings);
    SaveSettings(context);
    context.Prompts.Notify(KsefCommonsText("RevokeAuthNotify"));
    return true;
}

bool EnsureKsef2Connection(TKsefOperationContext& context)
{
    if (context.Client->IsAuthenticated()) {
        return true;
    }
    bool connected = false;
    switch (context.Prompts.ChooseConnection(CanCreateNewKsef2Auth(context), CanRestoreKsef2Auth(context))) {
    case TKsefConnectionChoice::NewAuth:
        connected = CreateNewKsef2Auth(context);
        break;
    case TKsefConnectionChoice::RestoreAuth:
        connected = RestoreKsef2Auth(context);
        break;
    case TKsefConnectionChoice::Cancel:
        break;
    }
    // Signalled only when a connection came about; a cancelled or failed attempt returns false
    // without it.
    if (connected && context.KsefStateChanged) {
        context.KsefStateChanged();
    }
    return connected;
}

bool RunKsef2Call(TKsefOperationContext& context, const std::function<void(TKsef2Client&)>& call)
{
    try {
        // The call may be run a second time further down, so it must be repeatable and should use
        // the client passed to it, not one captured outside.
        context.Runner.Run([&] { call(*context.Client); });
        return true;
    } catch (const Ksef2client::EKsef2AuthorisationLost&) {
        // Declining changes neither the client nor the settings.
        if (!context.Prompts.Confirm(KsefCommonsText("KsefAuthLostPrompt"))) {
            context.Prompts.Error(KsefCommonsText("KsefAuthLostError"));
            return false;
        }
    }
    // KSeF refused the authorisation for good: neither the client nor the settings keep it.
    ResetClient(context);
    ClearStoredAuth(context.Settings);
    SaveSettings(context);
    // Depends on the reset above, because CreateNewKsef2Auth returns false at once for a client
    // that is still authenticated.
    const bool created = CreateNewKsef2Auth(context);
    // Signalled even when no new authorisation was created, since the old one has been dropped in
    // either case.
    if (context.KsefStateChanged) {
        context.KsefStateChanged();
    }
    if (!created) {
        return false;
    }
    // The last attempt lies outside the try, so a second EKsef2AuthorisationLost reaches the
    // caller instead of prompting again. The context is read anew here and yields the client that
    // now holds the new authorisation.
    context.Runner.Run([&] { call(*context.Client); });
    return true;
}

} // namespace Ksef2operations
