/*
 * Builds the checks made before a fiscal receipt is issued, in two stages around the validation of
 * the input. ReceiptRefusalBeforeValidation gives at most one refusal, while
 * ReceiptChecksAfterValidation collects every failing check.
 */
#include "client/sales/rules/ReceiptFromInvoiceChecks.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientsales {

namespace {

constexpr std::uint32_t InternalKind = Protocol::Code(Protocol::TDocumentKind::Internal);
// The home currency's id and the calculation method by gross, the receipt's own.
constexpr std::uint32_t Zloty = 1;
constexpr std::uint32_t ByGross = 2;

using Clientcommons::TCheckAnswer;
using Clientcommons::TDocumentCheck;

// A refusal carries its key in the last field and a question in the middle one; the other stays
// empty.
TDocumentCheck Refusal(const char* key)
{
    return {TCheckAnswer::Refuse, "", key};
}

TDocumentCheck Question(const char* key)
{
    return {TCheckAnswer::Ask, key, ""};
}

} // namespace

std::optional<TDocumentCheck> ReceiptRefusalBeforeValidation(const TReceiptFromInvoiceFacts& facts)
{
    // An internal invoice that already has a receipt is refused for the receipt, as this is tested
    // first.
    if (facts.hasReceipt)
        return Refusal("ErrorAlreadyHasFiscalReceipt");
    if (facts.kind == InternalKind)
        return Refusal("ErrorInternalInFiscalRelated");
    return std::nullopt;
}

std::vector<TDocumentCheck> ReceiptChecksAfterValidation(const TReceiptFromInvoiceFacts& facts)
{
    // Nothing returns early: an unstored invoice in currency 2 gives the currency refusal followed
    // by the save question. Refusals are added first, so a caller going in order meets them before
    // it asks anything.
    std::vector<TDocumentCheck> checks;
    if (facts.baseCurrency != Zloty)
        checks.push_back(Refusal("ErrorFiscalReceiptNotInPLN"));
    if (!facts.onlyFiscalProducts)
        checks.push_back(Refusal("ErrorNonFiscalProducts"));
    if (facts.calculationMode != ByGross)
        checks.push_back(Question("CalculationModesDifferPrompt"));
    if (!facts.stored)
        checks.push_back(Question("BeforeFiscalReceiptSavePrompt"));
    return checks;
}

bool RefusesInternalKind(bool fiscalRelated, std::uint32_t kind)
{
    return fiscalRelated && kind == InternalKind;
}

} // namespace Clientsales
