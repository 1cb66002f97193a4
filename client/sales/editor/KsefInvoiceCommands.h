#pragma once

#include "client/sales/rules/KsefOperationRules.h"

class QWidget;

namespace Gxdataspace {
class TBasicInvoice;
}

// The KSeF operations the invoice window's KSeF button runs on its document, given by the program
// (the editor knows no KSeF client): each with its questions over the window. GUI thread only.
namespace Clientsales {

class TKsefInvoiceCommands
{
public:
    virtual ~TKsefInvoiceCommands() = default;
    // Whether the program offers the command at all.
    virtual bool Offers(TKsefCommand command) const = 0;
    // True when the operation did what it was asked (sent, made offline, the UPO retrieved...).
    virtual bool Run(TKsefCommand command, Gxdataspace::TBasicInvoice& invoice, QWidget& window) = 0;
};

} // namespace Clientsales
