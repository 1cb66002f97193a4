#pragma once

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/BaseForm.h"
#include "client/warehouse/rules/PlannedStocksRules.h"

#include <memory>

namespace Ui {
class TPlannedStocksWnd;
} // namespace Ui

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TOrderItemsList;
} // namespace Gxdataspace

// The dialog, laid out by PlannedStocksWnd.ui, that shows for each stock-managed item of an order
// whether what is still to dispatch will be available: the stock on hand and, as chosen, what
// other orders reserve and supplies bring, each up to a chosen date. Short items are ticked and
// "OUT"; Adjust cuts the ticked items' ordered quantities to what will be available (never below
// what is dispatched). It changes the order's items in memory only; the order window saves them.
// The choices stay for the order until the order window asks for the defaults again. Section
// PLANNEDSTOCKSWND. Made once and kept; GUI thread only; the stock requests' errors pass to the
// guarded handlers.
namespace Clientwarehouse {

class TPlannedStocksFrame;
class TStocksAvailabilityFrame;

class TPlannedStocksWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // The settings are the caller's and outlive the window.
    // The stock look-ups go through the connection of the owner.
    TPlannedStocksWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                      QWidget* parent = nullptr);
    ~TPlannedStocksWnd() override;

    // Before each showing; the items know their stock items already.
    void SetItems(Gxdataspace::TOrderItemsList& items);
    void ApplyDefaultSettings();
    // Fills the grid and checks the availability.
    void Start();
    TPlannedStocksChoice Choice() const;
    TPlannedStocksFrame& Frame() const;

    void Verify();
    void Adjust();
    void OnShellLoaded() override;
    void done(int result) override;

private:
    Velmocommons::TDateTime CompletionDate() const;
    void CheckAvailability();
    // What is still to dispatch becomes what each item moves, out of what it may take.
    void SetMovesToPending();
    void UpdateControls();

    Clientcommons::TObjectStore FStore;
    Companysettings::TMySettings& FSettings;
    std::unique_ptr<Ui::TPlannedStocksWnd> FUi;
    Gxdataspace::TOrderItemsList* FItems = nullptr;
};

} // namespace Clientwarehouse
