#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The price lists (query 105): their name, type and number of entries; New, Open and Delete
// through the price list editor, and Clone, which opens a copy of the one selected price list
// without its name in the editor and, once saved, shows the list again with the copy selected.
// Server errors propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TPriceListWnd;

class TPriceListsListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // settings and editor: kept by the caller for the program's run.
    TPriceListsListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                       TPriceListWnd& editor, QWidget* parent = nullptr);

    void UpdateActions() override;
    void CloneSelected();

private:
    Companysettings::TMySettings& FSettings;
    TPriceListWnd& FEditor;
};

} // namespace Clientdictionaries
