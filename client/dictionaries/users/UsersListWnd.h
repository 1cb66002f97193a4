#pragma once

#include "client/framework/lists/ObjectListWindowEx.h"
#include "client/listcontrols/filters/header/FrameFilters.h"

class QPushButton;

// The user accounts (query 2) for administrators: open, add and delete through the user editor,
// the active and objects-history flags drawn as check pictures. What a user may do is the server's
// decision; its refusals propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TUsersListWnd : public Velmocommons::TObjectListWindowEx
{
    Q_OBJECT

public:
    // editor: the user editor, kept by the caller for the program's run.
    TUsersListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                  QWidget* parent = nullptr);

    QPushButton* BOpen = nullptr;
    QPushButton* BAdd = nullptr;
    QPushButton* BDelete = nullptr;
    QPushButton* BRefresh = nullptr;

    void OnShellLoaded() override;
    void ApplyXDIMode(int mode) override;

private:
    Listcontrols::TFrameFilters FFilters{Frame()};
};

} // namespace Clientdictionaries
