/*
 * Sets up the margin invoice editor by passing the regular invoice window its own window name and
 * the margin variant; all behaviour comes from that base class, as the constructor body adds
 * nothing.
 */
#include "client/sales/editor/MarginInvoiceWnd.h"

#include "shared/datamodel/documents/BasicInvoice.h"

namespace Clientsales {

TMarginInvoiceWnd::TMarginInvoiceWnd(Clientcommons::TServerConnection& connection,
                                     Companysettings::TMySettings& settings,
                                     Clientdictionaries::TProductsPickWnd& productsPick,
                                     Clientdictionaries::TCustomersPickWnd* customersPick,
                                     QWidget* parent)
    : TRegularInvoiceWnd("MarginInvoiceWnd", TRegularInvoiceVariant::Margin, connection, settings,
                         productsPick, customersPick, parent)
{
}

} // namespace Clientsales
