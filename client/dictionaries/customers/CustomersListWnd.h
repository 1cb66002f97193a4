#pragma once

#include "client/dictionaries/customers/CustomersListParts.h"
#include "client/dictionaries/rules/ListDocuments.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/objectwindows/lists/DocumentWindows.h"

#include <string>
#include <vector>

// The customers dictionary (purchasers and suppliers alike): the basic or extended view, filters on
// name, address, VAT number (by its letters and digits) and PESEL (by its digits, shown only when
// the view lists it), a search in the loaded rows, "(dictionary)" for customers without a price list
// of their own and the active flag as a check picture, and opening, adding and deleting through the
// customer editor, also one found in REGON once the application gave the source. The caption counts
// all and shown rows. The documents started for the selected customer open in the application's
// document windows; a command whose window is not registered stays off. Server errors propagate to
// the action's handler. GUI thread only.
namespace Clientdictionaries {

class TCustomersListViewWnd;

class TCustomersListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor and view: kept by the caller for the program's run.
    TCustomersListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                      TCustomersListViewWnd& view, QWidget* parent = nullptr);

    void UpdateActions() override;
    // Offers "Add from REGON"; hidden until given a source.
    void SetRegonSource(TNewCustomerSource source);
    // A new document of the row's kind for the selected customer, when one row is selected.
    void StartDocument(const TListDocument& document);

    // The application's document windows, which outlive the list; null: no document is offered.
    Velmocommons::TDocumentWindows* Documents = nullptr;

protected:
    std::unique_ptr<Datacore::TBasicDataObject> GetExternalObject() override;

private:
    void ChangeView();

    TCustomersListViewWnd& FView;
    TNewCustomerSource FRegonSource;
    std::vector<std::string> FParameters;
};

} // namespace Clientdictionaries
