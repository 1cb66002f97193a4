#include "client/sales/rules/ReceiptFromInvoiceChecks.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientsales {

namespace {

constexpr std::uint32_t InternalKind = Protocol::Code(Protocol::TDocumentKind::Internal);
// The home currency's id and the calculation method by gross, the receipt's own.
constexpr std::uint32_t Zloty = 1;
constexpr std::uint32_t ByGross = 2;

} // namespace

std::optional<TReceiptFromInvoiceCheck> ReceiptRefusalBeforeValidation(const TReceiptFromInvoiceFacts& facts)
{
    if (facts.hasReceipt)
        return TReceiptFromInvoiceCheck{"ErrorAlreadyHasFiscalReceipt", false};
    if (facts.kind == InternalKind)
        return TReceiptFromInvoiceCheck{"ErrorInternalInFiscalRelated", false};
    return std::nullopt;
}

std::vector<TReceiptFromInvoiceCheck> ReceiptChecksAfterValidation(const TReceiptFromInvoiceFacts& facts)
{
    std::vector<TReceiptFromInvoiceCheck> checks;
    if (facts.baseCurrency != Zloty)
        checks.push_back({"ErrorFiscalReceiptNotInPLN", false});
    if (!facts.onlyFiscalProducts)
        checks.push_back({"ErrorNonFiscalProducts", false});
    if (facts.calculationMode != ByGross)
        checks.push_back({"CalculationModesDifferPrompt", true});
    if (!facts.stored)
        checks.push_back({"BeforeFiscalReceiptSavePrompt", true});
    return checks;
}

bool RefusesInternalKind(bool fiscalRelated, std::uint32_t kind)
{
    return fiscalRelated && kind == InternalKind;
}

} // namespace Clientsales
