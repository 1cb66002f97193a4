#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What the regular invoice window checks before it issues a fiscal receipt for the invoice, as
// data in the order they are met: refused at once when the invoice has a receipt or is internal;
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

struct TReceiptFromInvoiceCheck
{
    const char* key;
    // A question whose No stops, else an error that stops.
    bool question;

    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TReceiptFromInvoiceCheck& other) const
    {
        return std::string_view(key) == other.key && question == other.question;
    }
};

// The refusal met before the input is validated, if any.
std::optional<TReceiptFromInvoiceCheck> ReceiptRefusalBeforeValidation(const TReceiptFromInvoiceFacts& facts);
// The failing checks after the validation, in order: the first error stops, a question asks.
std::vector<TReceiptFromInvoiceCheck> ReceiptChecksAfterValidation(const TReceiptFromInvoiceFacts& facts);
// An internal invoice cannot be tied to a fiscal receipt: the kind switch refuses it for an invoice
// that has a receipt or is drawn from one.
bool RefusesInternalKind(bool fiscalRelated, std::uint32_t kind);

} // namespace Clientsales
