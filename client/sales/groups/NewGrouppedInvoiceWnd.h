#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/sales/rules/GroupedInvoiceRules.h"

#include <memory>

namespace Ui {
class TNewGrouppedInvoiceWnd;
} // namespace Ui

class QButtonGroup;

namespace Gxdataspace {
class TInvoiceGroup;
class TStockManagingDocument;
struct GroupedInvoiceParams;
} // namespace Gxdataspace

// The dialog, laid out by NewGrouppedInvoiceWnd.ui, in which the user chooses what the next invoice
// of an order's group covers (the whole amount, a down payment as an amount or a percent, the final
// settlement), how the order is invoiced (in bulk under a title, unit and symbol, or item by item),
// the invoice's kind and the final settlement's form. It opens on what the group allows; OK asks the
// grouped invoice rules' warnings in order and refuses an out-of-range percent or an amount not
// above 0, staying open. Section NEWGROUPPEDINVOICEWND. Made once and kept; the group and the order
// are the caller's for one showing. GUI thread only.
namespace Clientsales {

class TNewGrouppedInvoiceWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TNewGrouppedInvoiceWnd(QWidget* parent = nullptr);
    ~TNewGrouppedInvoiceWnd() override;

    // Before each showing: the loaded group, its order and the settings' default invoice kind.
    void SetGroup(const Gxdataspace::TInvoiceGroup& group, const Gxdataspace::TStockManagingDocument& order,
                  std::uint32_t defaultInvoiceKind);
    // After OK: the chosen kind, and the choices into the record the new invoice fills itself from.
    std::uint32_t InvoiceKind() const;
    void FillParams(Gxdataspace::GroupedInvoiceParams& params) const;

    void accept() override;
    void OnShellLoaded() override;

private:
    void ShowState();
    void ScopeClicked(TGroupScope scope);
    void ReadState();

    std::unique_ptr<Ui::TNewGrouppedInvoiceWnd> FUi;
    QButtonGroup* FScopes = nullptr;
    QButtonGroup* FDownpaymentKinds = nullptr;
    TInvoiceGroupFacts FGroup;
    TGroupedInvoiceState FState;
    // Set while the dialog shows a state, so that the controls' signals change nothing.
    bool FUpdating = false;
};

} // namespace Clientsales
