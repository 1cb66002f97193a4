#pragma once

// The KSeF operations on one saved invoice: sending it online (a technical correction too),
// checking its status, fetching its UPO, making it an offline invoice. Each stores only the
// columns it changed on the server and reports KSeF's and the cryptography's errors to the user;
// other exceptions pass to the caller. GUI thread only.

#include <string>

namespace Gxdataspace {
class TBasicInvoice;
}

namespace Ksef2operations {

struct TKsefOperationContext;

// True when sent and stored and the follow-up steps the user chose succeeded.
bool SendKsef2InvoiceOnline(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice,
                            bool technicalCorrection);
// True when accepted, or when the user stopped waiting, or for a code that neither accepts nor
// rejects the invoice.
bool CheckKsef2InvoiceStatus(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice);
// True when the UPO was downloaded and stored.
bool RetrieveKsef2InvoiceUpo(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice);
// True when the offline state was stored.
bool MakeKsef2OfflineInvoice(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice);

// The seller's NIP (the farmer's on a VAT RR invoice) reduced to its ASCII letters and digits.
std::string SellerNipOf(const Gxdataspace::TBasicInvoice& invoice);

} // namespace Ksef2operations
