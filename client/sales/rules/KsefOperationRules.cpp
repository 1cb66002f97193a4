/*
 * Turns the facts of a document and a wanted operation into a list of steps for the caller to
 * carry out; nothing is asked, saved or sent here. PrepareKsefOperation first refuses by kind,
 * duplicate and read-only state, then lets AddStatusSteps judge the KSeF status, and last decides
 * on the save. The two share a local copy of the status, so a reset that is only planned already
 * counts for the save.
 */
#include "client/sales/rules/KsefOperationRules.h"

#include "shared/protocol/DocumentKinds.h"

#include <algorithm>
#include <initializer_list>

namespace Clientsales {

namespace {

using Protocol::TDocumentKind;
using enum Protocol::TKsefStatus;

// Compares raw numbers, so a kind outside the enum simply matches nothing.
bool IsOneOf(std::uint32_t kind, std::initializer_list<TDocumentKind> kinds)
{
    return std::any_of(kinds.begin(), kinds.end(),
                       [kind](TDocumentKind one) { return static_cast<std::uint32_t>(one) == kind; });
}

// The status checks of an operation that changes the KSeF state; false when they stopped it.
bool AddStatusSteps(const TKsefOperationFacts& facts, TKsefOperation operation, std::vector<TKsefStep>& steps,
                    Protocol::TKsefStatus& status)
{
    // The error is added behind the steps already listed, so the validation still runs before it
    // is shown.
    const auto stop = [&steps](std::string_view key) {
        steps.push_back({TKsefStepKind::Error, key});
        return false;
    };
    // The reset is only planned here. Setting the local status to None tells the caller what the
    // document will hold once the steps have run, which makes it add a Save.
    const auto resetAfter = [&](std::string_view prompt) {
        steps.push_back({TKsefStepKind::Confirm, prompt});
        steps.push_back({TKsefStepKind::ResetKsef});
        status = None;
    };
    switch (operation) {
    case TKsefOperation::Send:
        if (status == Rejected) {
            resetAfter("ResendRejectedInvoicePrompt");
        } else if (status != None && status != Offline) {
            return stop("ErrorResendSentInvoice");
        }
        return true;
    case TKsefOperation::TechnicalCorrection:
        // The status and the offline flag are separate facts: the invoice must be Rejected, have
        // been issued offline and still have its hash.
        if (status != Rejected || !facts.offline || facts.offlineHashBlank) {
            return stop("ErrorTechnicalCorrectionUnavail");
        }
        // No reset here: the status stays Rejected, which is why the save condition of
        // PrepareKsefOperation names Rejected too.
        steps.push_back({TKsefStepKind::Confirm, "SendTechnicalCorrectionPrompt"});
        return true;
    case TKsefOperation::Offline:
        if (status == Offline) {
            return stop("ErrorAlreadyOffline");
        }
        if (status == Rejected) {
            resetAfter("ReofflineRejectedInvoicePrompt");
        } else if (status != None) {
            return stop("ErrorSentToOffline");
        }
        return true;
    case TKsefOperation::RetrieveUpo:
    case TKsefOperation::ReadOnly:
        return true;
    }
    return true;
}

} // namespace

// Wider than IsKsefDocumentKind by pro forma, internal and order. Those kinds therefore get an
// error message from PrepareKsefOperation, while kinds outside this list stop silently.
bool HasKsefEntry(std::uint32_t kind)
{
    return IsOneOf(kind, {TDocumentKind::Vat, TDocumentKind::VatMp, TDocumentKind::VatRr,
                          TDocumentKind::CorrectingInvoice, TDocumentKind::ProForma, TDocumentKind::Internal,
                          TDocumentKind::Margin, TDocumentKind::Order});
}

bool IsKsefDocumentKind(std::uint32_t kind)
{
    return IsOneOf(kind, {TDocumentKind::Vat, TDocumentKind::VatMp, TDocumentKind::VatRr,
                          TDocumentKind::CorrectingInvoice, TDocumentKind::Margin});
}

bool HasKsefVisualization(std::uint32_t kind, bool rrCorrection)
{
    return kind != static_cast<std::uint32_t>(TDocumentKind::VatRr) && !rrCorrection;
}

bool KsefCommandEnabled(TKsefCommand command, Protocol::TKsefStatus status)
{
    switch (command) {
    case TKsefCommand::Status:
        return status != None;
    case TKsefCommand::RetrieveUpo:
    case TKsefCommand::ShowUpo:
        return status != None && status != Offline;
    default:
        return true;
    }
}

std::vector<TKsefStep> PrepareKsefOperation(const TKsefOperationFacts& facts, TKsefOperation operation)
{
    std::vector<TKsefStep> steps;
    if (!HasKsefEntry(facts.kind)) {
        steps.push_back({TKsefStepKind::Stop});
        return steps;
    }
    if (!IsKsefDocumentKind(facts.kind)) {
        steps.push_back({TKsefStepKind::Error, "ErrorCanNotToKsef"});
        return steps;
    }
    // An empty list lets the operation run at once. This comes before the next two refusals, so
    // duplicates and read-only documents can still be viewed.
    if (operation == TKsefOperation::ReadOnly) {
        return steps;
    }
    if (facts.duplicate) {
        steps.push_back({TKsefStepKind::Error, "ErrorOperationOnDuplicate"});
        return steps;
    }
    if (facts.readOnly) {
        steps.push_back({TKsefStepKind::Error, "ErrorOperationInReadOnly"});
        return steps;
    }
    steps.push_back({TKsefStepKind::Validate});
    Protocol::TKsefStatus status = facts.ksefStatus;
    if (!AddStatusSteps(facts, operation, steps, status)) {
        return steps;
    }
    if (!facts.stored) {
        steps.push_back({TKsefStepKind::Confirm, "KsefDocumentInsertPrompt"});
    }
    // Sending a stored Rejected invoice gives Validate, Confirm, ResetKsef, Save. A stored Offline
    // one gives Validate alone, and the same invoice not yet stored gives Validate, Confirm, Save.
    if (status == None || status == Rejected || !facts.stored) {
        steps.push_back({TKsefStepKind::Save});
    }
    return steps;
}

} // namespace Clientsales
