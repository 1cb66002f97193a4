#pragma once

#include "client/framework/lists/ObjectListWindowEx.h"

class QMenu;
class QPushButton;

// The list of the orders leading persons (query 110): add, open and delete through the assistant
// editor, a menu under its Menu button and the list's context menu, and the active flag drawn as a
// check picture. Server errors propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TCustomerAssistantsListWnd : public Velmocommons::TObjectListWindowEx
{
    Q_OBJECT

public:
    // editor: the assistant editor, kept by the caller for the program's run.
    TCustomerAssistantsListWnd(Clientcommons::TServerConnection& connection,
                               Velmocommons::TObjectEditor& editor, QWidget* parent = nullptr);

    QPushButton* BNew = nullptr;
    QPushButton* BMenu = nullptr;
    QPushButton* BRefresh = nullptr;
    QMenu* PopupMenu = nullptr;

    void BMenuClick();
    void OnShellLoaded() override;
};

} // namespace Clientdictionaries
