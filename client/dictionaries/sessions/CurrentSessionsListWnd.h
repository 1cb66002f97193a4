#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

// The sessions kvserver keeps, for administrators: the user, login, last access and whether the
// session holds objects open for editing; never a session's id, which would let a reader act as
// that user. An administrator ends one session by its number after a question; a refusal of the
// server (the session ended meanwhile, the own session, no right) propagates to the action's
// handler and the list stays as it was. GUI thread only.
namespace Clientdictionaries {

class TCurrentSessionsListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    explicit TCurrentSessionsListWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    void UpdateActions() override;

private:
    void AdminLogout();
};

} // namespace Clientdictionaries
