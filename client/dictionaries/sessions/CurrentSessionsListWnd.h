#pragma once

#include "client/framework/lists/ObjectListWindowEx.h"
#include "client/listcontrols/filters/header/FrameFilters.h"

class QPushButton;

// The sessions kvserver keeps (query 3) for administrators: the user, login, last access and
// whether the session holds objects open for editing; never a session's id, which would let a
// reader act as that user. An administrator ends one session by its number (action 17) after a
// question; a refusal of the server (the session ended meanwhile, the own session, no right)
// propagates to the action's handler and the list stays as it was. GUI thread only.
namespace Clientdictionaries {

class TCurrentSessionsListWnd : public Velmocommons::TObjectListWindowEx
{
    Q_OBJECT

public:
    explicit TCurrentSessionsListWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    QAction* ActionAdminLogout = nullptr;
    QPushButton* BAdminLogout = nullptr;
    QPushButton* BRefresh = nullptr;

    void OnShellLoaded() override;
    void UpdateActions() override;
    void ApplyXDIMode(int mode) override;
    void AAdminLogoutExecute();

private:
    Listcontrols::TFrameFilters FFilters{Frame()};
};

} // namespace Clientdictionaries
