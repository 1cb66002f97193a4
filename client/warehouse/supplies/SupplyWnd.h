#pragma once

#include "client/objectwindows/editwindows/ObjectBindings.h"
#include "client/documents/editor/DocumentEditorBase.h"

#include <memory>
#include <string>

namespace Ui {
class TSupplyWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TSupply;
class TSupplyData;
} // namespace Gxdataspace

// The editor of a supply, an order of goods placed with a supplier, laid out by SupplyWnd.ui, whose
// object names are the keys of section SUPPLYWND, on the document editor base: the status, number,
// creation and planned delivery dates, the agreement, the supplier (or none), the receiving company
// and the remarks; the rows on the second tab, picked from the supplier's stock-managed products.
// The checks before a save are the supply checks' (a draft keeps missing data without a question;
// strict while a receipt or return needs complete data). From the rows it receives goods and
// returns them, saving a new supply first, moving the stocks and making a goods received or
// dispatched note as the dispatch window chose. A stored supply loads with its rows. Made once and
// kept; GUI thread only, server requests on it, their failures shown by the guarded handlers.
namespace Clientwarehouse {

class TDispatchAndReturnWnd;
class TSupplyItemsFrame;

class TSupplyWnd : public Clientdocuments::TDocumentEditorBase
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no pick buttons).
    TSupplyWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
               Clientdictionaries::TProductsPickWnd& productsPick, Clientdictionaries::TCustomersPickWnd* customersPick,
               QWidget* parent = nullptr);
    ~TSupplyWnd() override;

    void OnShellLoaded() override;

    Gxdataspace::TSupply* Supply() const;
    TDispatchAndReturnWnd& DispatchWnd() const { return *FDispatchWnd; }
    TSupplyItemsFrame& ItemsFrame() const { return *FItemsFrame; }

    // A receipt (2) or return (4) of the rows, saving a new supply first.
    void AcceptOrReturnItems(int mode);

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    // The supplier's frame is off while the supplier is undefined.
    void UpdateControls() override;
    void hideEvent(QHideEvent* event) override;

private:
    // The supplier whose products the pick shows, after the controls went into the supply.
    std::string SupplierForPick();

    std::unique_ptr<Ui::TSupplyWnd> FUi;
    TSupplyItemsFrame* FItemsFrame = nullptr;
    TDispatchAndReturnWnd* FDispatchWnd = nullptr;
    Velmocommons::TObjectBindings<Gxdataspace::TSupplyData> FSupplyData;
};

} // namespace Clientwarehouse
