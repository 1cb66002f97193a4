/*
 * Compares the invoice's number with that of each attached receipt in turn and stops at the first
 * match.
 */
#include "client/sales/rules/PaymentReceiptNumbers.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/InvoiceDataLists.h"

#include <string>

namespace Clientsales {

bool RepeatsPaymentReceiptNumber(const Gxdataspace::TBasicInvoice& invoice)
{
    const std::string number = invoice.Header<"serial_no">().GetValue();
    const Gxdataspace::TPaymentReceiptsList* receipts = invoice.GetPaymentReceipts();
    // Without the test for an empty number, a receipt that has no number yet would count as a
    // repeat.
    if (number.empty() || receipts == nullptr)
        return false;
    for (int index = 0; index < receipts->GetItemCount(); ++index) {
        const Gxdataspace::TPaymentReceipt* receipt = receipts->GetItem(index);
        // An entry without its basic document data is skipped before its header is read.
        if (receipt != nullptr && receipt->GetBasicDocumentData() != nullptr &&
            receipt->Header<"serial_no">().GetValue() == number)
            return true;
    }
    return false;
}

} // namespace Clientsales
