#pragma once

#include "client/sales/editor/RegularInvoiceWnd.h"

// The editor of margin invoices (a TMarginInvoice, kind 9): the regular invoice window in its margin
// variant, the margin procedure (MarginProcedureFrame) in place of the kind list, its texts in
// section MARGININVOICEWND. Made once and kept; GUI thread only.
namespace Clientsales {

class TMarginInvoiceWnd : public TRegularInvoiceWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null.
    TMarginInvoiceWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                      Clientdictionaries::TProductsPickWnd& productsPick,
                      Clientdictionaries::TCustomersPickWnd* customersPick,
                      QWidget* parent = nullptr);
};

} // namespace Clientsales
