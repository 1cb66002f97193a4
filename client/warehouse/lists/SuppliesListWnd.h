#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The saved supplies of a period by creation date, filtered by supplier, VAT number (letters and
// digits only, in the filter and the search) and goods; the progress of their receipts as a
// picture. Rows open in the supply window; New makes a supply with the company's defaults there
// and Clone copies the one selected; after either the list is read again and the saved one
// selected. Server errors propagate to the action's handler. Kept by the window manager; GUI
// thread only.
namespace Clientwarehouse {

class TSupplyWnd;

class TSuppliesListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    // The settings and the editor are kept by the caller for the program's run.
    TSuppliesListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                     TSupplyWnd& editor, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    void UpdateActions() override;

    void NewSupply();
    void CloneSelected();

protected:
    void PrepareView() override;

private:
    void ShowSaved(std::uint32_t id);

    Companysettings::TMySettings& FSettings;
    TSupplyWnd& FEditor;
};

} // namespace Clientwarehouse
