#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the regular invoice window checks before it issues a fiscal receipt for the invoice, as
// document checks in the order they are met: refused at once when the invoice has a receipt or is internal;
// after the input is validated, refused when it is not in złoty or holds a non-fiscal product,
// then asked when its calculation method is not by gross and when it was never stored (the receipt
// names a stored invoice). Texts by key in section REGULARINVOICEWND. Any thread.
namespace Clientsales {

struct TReceiptFromInvoiceFacts
{
    bool hasReceipt = false;
    std::uint32_t kind = 0;
    std::uint32_t baseCurrency = 1;
    bool onlyFiscalProducts = true;
    std::uint32_t calculationMode = 2;
    bool stored = false;
};

// The refusal met before the input is validated, if any.
std::optional<Clientcommons::TDocumentCheck> ReceiptRefusalBeforeValidation(const TReceiptFromInvoiceFacts& facts);
// The failing checks after the validation, in order: the refusals, then the questions.
std::vector<Clientcommons::TDocumentCheck> ReceiptChecksAfterValidation(const TReceiptFromInvoiceFacts& facts);
// An internal invoice cannot be tied to a fiscal receipt: the kind switch refuses it for an invoice
// that has a receipt or is drawn from one.
bool RefusesInternalKind(bool fiscalRelated, std::uint32_t kind);

} // namespace Clientsales
