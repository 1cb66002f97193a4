#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

#include <memory>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TInvoiceCycle;
} // namespace Gxdataspace

// The saved cyclic invoice definitions: description, kind of the documents, currency and number of
// purchasers. New asks the kind (VAT, margin invoice, receipt) and opens a cycle made for it in the
// cycle window; Clone copies the one selected cycle without its description into that window; after
// either is saved the list is read again and the saved cycle selected. The cycle made for New stays
// with the list until the next New. Rows open in the cycle window. Server errors propagate to the
// action's handler. Kept by the window manager; GUI thread only.
namespace Clientsales {

class TInvoiceCycleCreateWnd;
class TInvoiceCycleWnd;

class TInvoiceCyclesListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // The settings and the two windows are kept by the caller for the program's run.
    TInvoiceCyclesListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                          TInvoiceCycleWnd& editor, TInvoiceCycleCreateWnd& kindChoice, QWidget* parent = nullptr);
    ~TInvoiceCyclesListWnd() override;

    void UpdateActions() override;

    void NewCycle();
    void CloneSelected();

private:
    // Shows the saved cycle of the id selected, when the window saved one.
    void ShowSaved(std::uint32_t id);

    Companysettings::TMySettings& FSettings;
    TInvoiceCycleWnd& FEditor;
    TInvoiceCycleCreateWnd& FKindChoice;
    std::unique_ptr<Gxdataspace::TInvoiceCycle> FNewCycle;
};

} // namespace Clientsales
