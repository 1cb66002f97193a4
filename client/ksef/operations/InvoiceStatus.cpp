/*
 * Asks KSeF for the state of a sent invoice and for its UPO, and writes the answers into the
 * invoice's KSeF columns. Both entry points need EnsureKsef2Connection to succeed and then call
 * through RunKsef2Call, which can replace a lost authorisation in place. The status check is a
 * loop: RecordStatus stores one reply, and its outcome decides whether to ask again, report or
 * stop. The UPO request reads the ksef_no that RecordStatus stores on acceptance, so it belongs
 * after an accepted check.
 */
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/operations/KsefAuthorisation.h"
#include "client/ksef/operations/KsefCallRunner.h"
#include "client/ksef/operations/KsefInvoiceColumns.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "client/ksef/operations/KsefInvoiceStore.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/KsefOperationPrompts.h"
#include "client/ksef/operations/KsefStates.h"
#include "client/ksef/operations/KsefTexts.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Ksef2operations {

namespace {

enum class TStatusOutcome
{
    InProgress,
    Accepted,
    // Neither accepted nor rejected: KSeF defines no such code today.
    Undecided,
    Rejected,
};

// Two bounds split the codes: below KsefCodeAccepted is in progress, equal to it is accepted,
// KsefCodeRejected and above is rejected, and whatever lies between the two is undecided.
TStatusOutcome OutcomeOf(int code)
{
    if (code < KsefCodeAccepted) {
        return TStatusOutcome::InProgress;
    }
    if (code == KsefCodeAccepted) {
        return TStatusOutcome::Accepted;
    }
    return code < KsefCodeRejected ? TStatusOutcome::Undecided : TStatusOutcome::Rejected;
}

// Stores what KSeF said; true when its processing has ended.
TStatusOutcome RecordStatus(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice,
                            const Ksef2client::TSessionInvoiceStatusParams& status)
{
    const Velmocommons::TDateTime now = context.Client->Timing.NowUtc();
    const TStatusOutcome outcome = OutcomeOf(status.StatusCode);
    switch (outcome) {
    case TStatusOutcome::InProgress:
        // The time moves only when the code differs from the stored one, so asking again and
        // getting the same answer keeps the time of the last change. This has to be compared
        // before the code is overwritten below the switch.
        if (static_cast<int>(invoice.InvoiceData<"ksef_status_code">().GetValue()) != status.StatusCode) {
            invoice.InvoiceData<"ksef_status_update_time">().SetValue(now);
        }
        break;
    case TStatusOutcome::Accepted:
        invoice.SetKsefStatus(Protocol::TKsefStatus::Accepted);
        invoice.InvoiceData<"ksef_status_update_time">().SetValue(now);
        invoice.InvoiceData<"ksef_no">().SetValue(status.KsefNumber);
        invoice.InvoiceData<"ksef_invoicing_date">().SetValue(status.InvoicingDate);
        break;
    case TStatusOutcome::Undecided:
        // The invoice's KSeF status stays as it was; only the time and the code show that an
        // answer came.
        invoice.InvoiceData<"ksef_status_update_time">().SetValue(now);
        break;
    case TStatusOutcome::Rejected:
        invoice.SetKsefStatus(Protocol::TKsefStatus::Rejected);
        invoice.InvoiceData<"ksef_status_update_time">().SetValue(now);
        break;
    }
    invoice.InvoiceData<"ksef_status_code">().SetValue(static_cast<std::uint32_t>(status.StatusCode));
    // Reached for every outcome, in progress included, and before the caller prompts, so the
    // user's answer has no effect on what is stored.
    StoreKsefColumns(context.Store, context.Prompts, invoice, StatusColumns());
    return outcome;
}

} // namespace

bool CheckKsef2InvoiceStatus(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice)
{
    if (!EnsureKsef2Connection(context)) {
        return false;
    }
    try {
        for (;;) {
            // Built anew in each round, so no field of the previous reply is carried into the next
            // one.
            Ksef2client::TSessionInvoiceStatusParams status;
            status.SessionReferenceNumber = invoice.InvoiceData<"ksef_session_ref_no">().GetValue();
            status.InvoiceReferenceNumber = invoice.InvoiceData<"ksef_ref_no">().GetValue();
            if (!RunKsef2Call(context, [&](Ksef2client::TKsef2Client& client) { client.GetSessionInvoiceStatus(status); })) {
                return false;
            }
            const TStatusOutcome outcome = RecordStatus(context, invoice, status);
            // A final answer also closes the session the invoice went through. The status is
            // already recorded by now, so an exception from closing does not undo it.
            if (outcome != TStatusOutcome::InProgress) {
                const Ksef2client::TInteractiveSessionCloseParams close{status.SessionReferenceNumber};
                // Bound only after RunKsef2Call, which may have put another client into the
                // context; a reference taken earlier could still name the old one.
                Ksef2client::TKsef2Client& client = *context.Client;
                context.Runner.Run([&] { client.CloseOnlineSession(close); });
            }
            const std::string code = std::to_string(status.StatusCode);
            switch (outcome) {
            case TStatusOutcome::InProgress:
                // Declining ends the check with true, because the reply was read and stored even
                // though KSeF is still working. Agreeing leads to the next request at once: the
                // prompt is the only pause in the loop.
                if (!context.Prompts.Confirm(KsefCommonsText("KsefStatusInProgress"))) {
                    return true;
                }
                continue;
            case TStatusOutcome::Accepted:
                return true;
            case TStatusOutcome::Undecided:
                context.Prompts.Notify(KsefCommonsText("KsefStatusUndecided", code));
                return true;
            case TStatusOutcome::Rejected:
                context.Prompts.Error(Velmocommons::GTL_LngStrW(
                    "KSEF2COMMONS", "KsefStatusRejected",
                    Velmocommons::GTL_StrArgsW(code, status.StatusDescription, status.StatusDetails), 3));
                // A rejected invoice gives false just as a failed check does; what sets it apart
                // is the Rejected status stored on the invoice.
                return false;
            }
        }
    } catch (const Ksef2client::EKsef2Exception& error) {
        context.Prompts.ShowException(error.what(), *context.Client);
    } catch (const Ksef2client::EKsef2CryptoFailure& error) {
        context.Prompts.ShowCryptoFailure(error.what(), *context.Client);
    }
    return false;
}

bool RetrieveKsef2InvoiceUpo(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice)
{
    if (!EnsureKsef2Connection(context)) {
        return false;
    }
    try {
        Ksef2client::TSessionInvoiceUpoParams upo;
        upo.SessionReferenceNumber = invoice.InvoiceData<"ksef_session_ref_no">().GetValue();
        upo.KsefNumber = invoice.InvoiceData<"ksef_no">().GetValue();
        if (!RunKsef2Call(context, [&](Ksef2client::TKsef2Client& client) { client.GetSessionInvoiceUpo(upo); })) {
            return false;
        }
        // The UPO is kept as Base64 text, while the hash is stored as the client delivered it.
        // Both are set before the one StoreKsefColumns call, so they are handed over together.
        invoice.InvoiceData<"ksef_upo">().SetValue(Velmocommons::StrConv_Base64Encode(upo.Upo));
        invoice.InvoiceData<"ksef_upo_hash">().SetValue(upo.Hash);
        StoreKsefColumns(context.Store, context.Prompts, invoice, UpoColumns());
        return true;
    } catch (const Ksef2client::EKsef2Exception& error) {
        context.Prompts.ShowException(error.what(), *context.Client);
    } catch (const Ksef2client::EKsef2CryptoFailure& error) {
        context.Prompts.ShowCryptoFailure(error.what(), *context.Client);
    }
    return false;
}

} // namespace Ksef2operations
