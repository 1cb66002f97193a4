#pragma once

#include "client/printouts/paymentdocs/PaymentReceiptScript.h"
#include "client/printouts/paymentdocs/RemittanceFormScript.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
class TPaymentReceipt;
class TRemittanceForm;
} // namespace Gxdataspace

// The payment documents an invoice prints after itself: its KP slips, then its KW slips, then its
// remittance forms, each in the order of its list, only those marked to print with the invoice,
// not marked deleted and without missing data; each laid out as its own window lays it out. The
// invoice and the template outlive the call. GUI thread (the language shells).
namespace Docoutput {

// Which kinds of them are printed: KP, KW, remittance forms.
struct TAttachedKinds
{
    bool incoming = true;
    bool outgoing = true;
    bool transfers = true;
};

std::vector<const Gxdataspace::TPaymentReceipt*> SlipsPrintedWithParent(const Gxdataspace::TBasicInvoice& invoice);
std::vector<const Gxdataspace::TRemittanceForm*> TransfersPrintedWithParent(const Gxdataspace::TBasicInvoice& invoice);

// One printout per document of the kinds, in that order.
std::vector<std::vector<std::string>> AttachedSlipsPrintouts(const Gxdataspace::TBasicInvoice& invoice,
                                                             const TSheetSizeSource& sheets, int guiLanguage,
                                                             const TDocumentTemplate& layout,
                                                             const TRemittancePlacement& transfers,
                                                             const TAttachedKinds& kinds = {});

} // namespace Docoutput
