#pragma once

// The payment form of a fiscal receipt (payment_mode) and what it stands for on an invoice's
// payment terms and on the fiscal device. Pure values: any thread.

#include "shared/datamodel/fiscal/FiscalDeviceHandler.h"

namespace Gxdataspace {

// payment_mode of a fiscal receipt: None sends no payment line to the device.
enum class TFiscalPaymentMode : unsigned {
    None = 0,
    Cash = 1,
    Card = 2,
    Voucher = 3,
    Cheque = 4,
    Credit = 5,
    Other = 6
};

// The invoice's payment form (mode of TPaymentTerms) of a receipt's payment_mode: 2 cash, 4 card,
// 8 voucher, 9 cheque, 10 credit; 7 (none) for None, Other and unknown codes.
unsigned InvoicePaymentFormOf(unsigned paymentMode);
// The receipt's payment_mode of an invoice's payment form; None for forms without a counterpart.
unsigned FiscalPaymentModeOf(unsigned invoicePaymentForm);
// The device's payment mode of a receipt's payment_mode; cash for codes above Other.
TFiscalDevicePaymentMode DevicePaymentModeOf(unsigned paymentMode);

} // namespace Gxdataspace
