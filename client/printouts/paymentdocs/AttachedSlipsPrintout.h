#pragma once

#include "client/printouts/paymentdocs/PaymentReceiptScript.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
class TPaymentReceipt;
} // namespace Gxdataspace

// The cash slips an invoice prints after itself: its KP slips, then its KW slips, each in the order
// of its list, only those marked to print with the invoice, not marked deleted and without missing
// data; each laid out as the slip's own window lays it out. The invoice and the template outlive
// the call. GUI thread (the language shells).
namespace Docoutput {

std::vector<const Gxdataspace::TPaymentReceipt*> SlipsPrintedWithParent(const Gxdataspace::TBasicInvoice& invoice);

// One printout per slip, in that order.
std::vector<std::vector<std::string>> AttachedSlipsPrintouts(const Gxdataspace::TBasicInvoice& invoice,
                                                             const TSheetSizeSource& sheets, int guiLanguage,
                                                             const TDocumentTemplate& layout);

} // namespace Docoutput
