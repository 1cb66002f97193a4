#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"
#include "client/framework/editwindows/ObjectBaseWnd.h"

#include <functional>
#include <memory>
#include <string>

class QPushButton;

namespace Ui {
class TSupplyWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Companysettingspages {
class TSerialNoFrame;
} // namespace Companysettingspages

namespace Gxdataspace {
class TSupply;
} // namespace Gxdataspace

// The editor of a supply, an order of goods placed with a supplier, laid out by SupplyWnd.ui, whose
// object names are the keys of section SUPPLYWND: the status, number, creation and planned delivery
// dates, the agreement, the supplier (or none), the receiving company and the remarks; the rows on
// the second tab, picked from the supplier's stock-managed products. The checks before a save are
// the supply checks' (a draft keeps missing data without a question; strict while a receipt or
// return needs complete data). From the rows it receives goods and returns them, saving a new
// supply first, moving the stocks and making a goods received or dispatched note as the dispatch
// window chose. A stored supply loads with its rows, under its edit lock unless read-only. Cancel
// asks before typed work is lost and answers OK once the supply reached the server during the
// showing, so the caller refreshes its lists. Made once and kept; GUI thread only, server requests
// on it, their failures shown by the guarded handlers.
namespace Clientwarehouse {

class TDispatchAndReturnWnd;
class TSupplyItemsFrame;

class TSupplyWnd : public Velmocommons::TObjectBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no pick buttons).
    TSupplyWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
               Clientdictionaries::TProductsPickWnd& productsPick, Clientdictionaries::TCustomersPickWnd* customersPick,
               QWidget* parent = nullptr);
    ~TSupplyWnd() override;

    // Set by the main window: refreshes the open lists after a save.
    std::function<void()> RefreshLists;

    void SetEditMode(int mode) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    bool SaveObject(bool closing) override;
    bool CanCloseOnOk() override;
    bool StoredDuringShowing() const override { return FStoredOnServer; }
    void OnShellLoaded() override;

    Clientsettings::TMySettings& Settings() const { return FSettings; }
    Clientcommons::TServerConnection& Connection() { return Store().Connection(); }
    Gxdataspace::TSupply* Supply() const { return FSupply; }
    TDispatchAndReturnWnd& DispatchWnd() const { return *FDispatchWnd; }
    TSupplyItemsFrame& ItemsFrame() const { return *FItemsFrame; }

    // A receipt (2) or return (4) of the rows, saving a new supply first.
    void AcceptOrReturnItems(int mode);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool AskSupplyChecks();
    void OpenPage(Clientcommons::TDocumentPage page);
    std::string Text(const char* key) const;
    void UpdateCaption();
    void UpdateSupplierEnabled();
    void UndefinedSupplierToggled(bool checked);
    // The supplier whose products the pick shows, after the controls went into the supply.
    std::string SupplierForPick();

    Clientsettings::TMySettings& FSettings;
    std::unique_ptr<Ui::TSupplyWnd> FUi;
    Companysettingspages::TSerialNoFrame* FSerialNoFrame = nullptr;
    TSupplyItemsFrame* FItemsFrame = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FCancel = nullptr;
    TDispatchAndReturnWnd* FDispatchWnd = nullptr;
    Gxdataspace::TSupply* FSupply = nullptr;
    bool FLoading = false;
    // Missing data refuses while a receipt or return needs complete data.
    bool FStrictChecks = false;
    bool FStoredOnServer = false;
};

} // namespace Clientwarehouse
