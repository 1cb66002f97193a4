#pragma once

#include "client/dictionaries/customers/CustomersListParts.h"
#include "client/framework/lists/ObjectListWindowEx.h"

#include <memory>

class QAction;
class QMenu;
class QPushButton;

namespace Listcontrols {
class TFrameFilters;
class TListAutoSearchFilterWnd;
class TListSearchFrame;
} // namespace Listcontrols

// The customers dictionary (query 16, purchasers and suppliers alike): the basic or extended view,
// filters on name, address, VAT number (by its letters and digits) and PESEL (by its digits, shown
// only when the view lists it), a search in the loaded rows, "(dictionary)" for customers without a
// price list of their own and the active flag as a check picture, and opening, adding and deleting
// through the customer editor, also one found in REGON once the application gave the source. The
// caption counts all and shown rows. Starting documents for the selected customer belong to later
// steps and are not offered. Server errors propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TCustomersListViewWnd;

class TCustomersListWnd : public Velmocommons::TObjectListWindowEx
{
    Q_OBJECT

public:
    // editor and view: kept by the caller for the program's run.
    TCustomersListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                      TCustomersListViewWnd& view, QWidget* parent = nullptr);
    ~TCustomersListWnd() override;

    QPushButton* BView = nullptr;
    Listcontrols::TListAutoSearchFilterWnd* NameFilter = nullptr;
    Listcontrols::TListAutoSearchFilterWnd* AddressFilter = nullptr;
    Listcontrols::TListAutoSearchFilterWnd* VatNumberFilter = nullptr;
    Listcontrols::TListAutoSearchFilterWnd* PeselFilter = nullptr;
    QWidget* PeselFilterPanel = nullptr;
    Listcontrols::TListSearchFrame* SearchPanel = nullptr;
    QPushButton* BAdd = nullptr;
    QPushButton* BMenu = nullptr;
    QPushButton* BRefresh = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* ActionRegon = nullptr;

    void OnShellLoaded() override;
    void UpdateActions() override;
    // Offers "Add from REGON"; hidden until given a source.
    void SetRegonSource(TNewCustomerSource source);

protected:
    std::unique_ptr<Datacore::TBasicDataObject> GetExternalObject() override;

private:
    void BeforeQueryExecute();
    void UpdateCaption();
    void ChangeView();

    TCustomersListViewWnd& FView;
    TNewCustomerSource FRegonSource;
    std::vector<std::string> FParameters;
    std::unique_ptr<Listcontrols::TFrameFilters> FFilters;
};

} // namespace Clientdictionaries
