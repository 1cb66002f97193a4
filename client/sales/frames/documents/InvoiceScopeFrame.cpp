/*
 * Sets up the alias choice frame with three scopes and an entry for an undefined one, which is
 * chosen at the start; the base class does the rest.
 */
#include "client/sales/frames/documents/InvoiceScopeFrame.h"

#include "client/documents/frames/FrameTexts.h"

namespace Clientsales {

namespace {

constexpr Clientdocuments::TAliasChoice InvoiceScopes[] = {
    {1, "INVOICESCOPE_WHOLE"},
    {2, "INVOICESCOPE_DOWNPAYMENT"},
    {3, "INVOICESCOPE_FINALIZE"},
};

} // namespace

TInvoiceScopeFrame::TInvoiceScopeFrame(QWidget* parent) : Clientdocuments::TAliasChoiceFrame(InvoiceScopes, parent)
{
    setObjectName(QStringLiteral("InvoiceScopeFrame"));
    SetEmptyText(Clientdocuments::FrameText("DBALIASES", "INVOICESCOPE_UNKNOWN"));
    // Comes before SelectValue(0), which needs the empty entry to choose.
    SetShowEmpty(true);
    SelectValue(0);
}

} // namespace Clientsales
