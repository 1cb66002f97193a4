#pragma once

namespace Gxdataspace {
class TBasicInvoice;
} // namespace Gxdataspace

// Whether an invoice's number repeats the number of a cash receipt or cash payment voucher attached
// to it, which a save refuses; an invoice without a number repeats nothing. Any thread; no failures.
namespace Clientsales {

bool RepeatsPaymentReceiptNumber(const Gxdataspace::TBasicInvoice& invoice);

} // namespace Clientsales
