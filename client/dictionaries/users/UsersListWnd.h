#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

// The user accounts for administrators: open, add and delete through the user editor, the active
// and objects-history flags drawn as check pictures. What a user may do is the server's decision;
// its refusals propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TUsersListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor: the user editor, kept by the caller for the program's run.
    TUsersListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                  QWidget* parent = nullptr);
};

} // namespace Clientdictionaries
