/*
 * Translates a receipt's payment mode to an invoice payment form and to a device mode, and an
 * invoice form back to a receipt mode. One constant table holds the pairs, so a new mode needs one
 * row for both directions. None has no row, and a failed search gives each function's own default.
 */
#include "shared/datamodel/fiscalreceipts/FiscalPaymentModes.h"

#include "shared/datamodel/documents/PaymentTerms.h"

#include <array>

namespace Gxdataspace {

namespace {

struct TPaymentModeRow
{
    TFiscalPaymentMode mode;
    unsigned invoicePaymentForm;
    TFiscalDevicePaymentMode device;
};

constexpr std::array<TPaymentModeRow, 6> PaymentModes = {{
    {TFiscalPaymentMode::Cash, 2, TFiscalDevicePaymentMode::fdpmCash},
    {TFiscalPaymentMode::Card, 4, TFiscalDevicePaymentMode::fdpmCard},
    {TFiscalPaymentMode::Voucher, 8, TFiscalDevicePaymentMode::fdpmVoucher},
    {TFiscalPaymentMode::Cheque, 9, TFiscalDevicePaymentMode::fdpmCheckque},
    {TFiscalPaymentMode::Credit, 10, TFiscalDevicePaymentMode::fdpmCredit},
    {TFiscalPaymentMode::Other, PaymentFormNone, TFiscalDevicePaymentMode::fdpmOther},
}};

const TPaymentModeRow* RowOfMode(unsigned paymentMode)
{
    for (const TPaymentModeRow& row : PaymentModes)
        if (static_cast<unsigned>(row.mode) == paymentMode)
            return &row;
    return nullptr;
}

} // namespace

unsigned InvoicePaymentFormOf(unsigned paymentMode)
{
    const TPaymentModeRow* row = RowOfMode(paymentMode);
    return row == nullptr ? PaymentFormNone : row->invoicePaymentForm;
}

unsigned FiscalPaymentModeOf(unsigned invoicePaymentForm)
{
    // The Other row holds PaymentFormNone, so without the second condition an invoice with form 7
    // would come back as Other (6) and not None (0).
    for (const TPaymentModeRow& row : PaymentModes)
        if (row.invoicePaymentForm == invoicePaymentForm && row.mode != TFiscalPaymentMode::Other)
            return static_cast<unsigned>(row.mode);
    return static_cast<unsigned>(TFiscalPaymentMode::None);
}

TFiscalDevicePaymentMode DevicePaymentModeOf(unsigned paymentMode)
{
    const TPaymentModeRow* row = RowOfMode(paymentMode);
    // None (0) lands here too, as do codes such as 7.
    return row == nullptr ? TFiscalDevicePaymentMode::fdpmCash : row->device;
}

} // namespace Gxdataspace
