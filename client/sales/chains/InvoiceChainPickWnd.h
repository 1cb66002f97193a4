#pragma once

#include "client/framework/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"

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

class TInvoiceChainPickWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    explicit TInvoiceChainPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const;
    TInvoiceScopeFrame& ScopeFilter() const { return *FScopeFrame; }
    const std::vector<std::string>& Parameters() const { return FParameters; }

    void PrepareQuery() override;
    void OnShellLoaded() override;

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    void SetQueryParameters();
    void FiltersChanged();
    void NormalizeVatNumber(const QString& text);

    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    TInvoiceScopeFrame* FScopeFrame = nullptr;
    QLabel* FScopeLabel = nullptr;
    std::vector<std::string> FParameters;
    bool FLoading = false;
};

} // namespace Clientsales
