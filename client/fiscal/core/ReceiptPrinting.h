#pragma once

// Printing a fiscal receipt on a device, outside any window: the checks of the device and of the
// receipt, then the receipt itself. Whatever the outcome, a handler left connected is disconnected
// before the function returns. The window asks the user first, shows the wait cursor and the
// message, and saves the printed receipt. Runs on the GUI thread.

#include "client/fiscal/core/FiscalHandler.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"

#include <string>

namespace Clientfiscal {

enum class TReceiptPrintOutcome {
    Printed,
    NoDevice,
    Unavailable,
    CannotInitialize,
    CannotConnect,
    NonFiscalProducts,
    NoProducts,
    ZeroValues,
    InvalidTaxRates,
    DeviceError,
};

struct TReceiptPrintResult
{
    TReceiptPrintOutcome outcome = TReceiptPrintOutcome::Printed;
    // The text the window shows; empty when printed.
    std::string message;
};

// Prints on the handler (null: no device selected); the linked VAT invoice's number is loaded
// through send, the window's store. A receipt printed before fails as a device error with an empty
// text; the window never offers it.
TReceiptPrintResult PrintFiscalReceipt(TFiscalHandler* handler, Gxdataspace::TFiscalReceipt& receipt,
                                       const Datacore::TRequestSender& send);

} // namespace Clientfiscal
