#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/documents/editor/AdvancedOptionsControls.h"
#include "client/warehouse/rules/AdvancedOrderOptions.h"

#include <memory>

class QPushButton;

namespace Ui {
class TAdvancedOrderWnd;
} // namespace Ui

namespace Clientdictionaries {
class TProductGroupsAndProceduresWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TOrder;
} // namespace Gxdataspace

// The dialog of an order's less frequent options, laid out by AdvancedOrderWnd.ui: currencies with
// their recalculation, printing languages, calculation mode, transaction kind with its rate, the
// VAT options and the GTU and procedures window (which writes the order on its own OK). Every user
// change goes through the options' model; OK refuses (and writes nothing) with its two refusals
// or a rate that does not read; the order changes only in ApplyToOrder, which the owner calls after
// OK. Section ADVANCEDORDERWND. Made once and kept; GUI thread only.
namespace Clientwarehouse {

class TAdvancedOrderWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TAdvancedOrderWnd(QWidget* parent = nullptr);
    ~TAdvancedOrderWnd() override;

    void SetOrder(Gxdataspace::TOrder* order) { FOrder = order; }
    void LoadFromOrder();
    // What changed, for the order window to follow.
    TAdvancedOrderChanges ApplyToOrder();
    void accept() override;
    void OnShellLoaded() override;

private:
    void UpdateControls();
    template <typename TEvent> void Change(TEvent event);
    void EditProductGroups();

    std::unique_ptr<Ui::TAdvancedOrderWnd> FUi;
    Clientdocuments::TAdvancedOptionsControls FControls;
    QPushButton* FOk = nullptr;
    Gxdataspace::TOrder* FOrder = nullptr;
    Clientdocuments::TAdvancedOptions FLoaded;
    Clientdictionaries::TProductGroupsAndProceduresWnd* FProductGroupsWnd = nullptr;
    bool FUpdating = false;
};

} // namespace Clientwarehouse
