#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"

#include <string>
#include <vector>

class QLabel;

// The saved VAT, VAT MP and margin invoices of a period, from which the invoice chain frame picks
// the down-payment invoices a final invoice names; each row carries its object type, so a VAT and
// a margin invoice load by their own. Filters: the period of issue, the customer, the VAT number
// (as typed, without its dashes, spaces and dots) and the scope, which goes back to down payments
// every time the window opens. One instance serves the program. Section INVOICECHAINPICKWND.
// Server errors propagate to the caller. GUI thread only.
namespace Clientsales {

class TInvoiceScopeFrame;

class TInvoiceChainPickWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    explicit TInvoiceChainPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    TInvoiceScopeFrame& ScopeFilter() const { return *FScopeFrame; }

    void OnShellLoaded() override;

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;
    void ResetChoices() override;
    std::vector<std::string> QueryParameters(std::string from, std::string to) const override;

private:
    void NormalizeVatNumber(const QString& text);

    TInvoiceScopeFrame* FScopeFrame = nullptr;
    QLabel* FScopeLabel = nullptr;
};

} // namespace Clientsales
