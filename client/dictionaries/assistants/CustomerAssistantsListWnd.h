#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

// The list of the orders leading persons: add, open and delete through the assistant editor, a
// menu under its Menu button and the list's context menu, and the active flag drawn as a check
// picture. Server errors propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TCustomerAssistantsListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor: the assistant editor, kept by the caller for the program's run.
    TCustomerAssistantsListWnd(Clientcommons::TServerConnection& connection,
                               Velmocommons::TObjectEditor& editor, QWidget* parent = nullptr);
};

} // namespace Clientdictionaries
