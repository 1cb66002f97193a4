/*
 * Shows the server's sessions as a list described by a constant spec and adds one command to it,
 * ending the selected session. The constructor switches off the inherited actions, sets up the
 * columns, builds the window and only then connects the command, because its action comes from the
 * spec. UpdateActions enables the command for exactly one selected row; AdminLogout checks this
 * again, asks, sends the request and runs the list again.
 */
#include "client/dictionaries/sessions/CurrentSessionsListWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/dictionaries/assistants/CheckPictureDelegate.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/DictionaryListViews.h"
#include "shared/protocol/RequestFields.h"
#include "shared/schema/CoreSchemaTables.h"

#include <QAction>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;

constexpr std::uint32_t LastAccessColumn = Kvschema::ColumnId(Kvschema::Core::Sessions, "lastaccess");
constexpr std::uint32_t OpenedObjectsColumn = Fieldnames::ComputedFieldId<"sessions_has_opened_objects">();

constexpr Clientcommons::TCommand SessionsListCommands[] = {
    OwnAction("AAdminLogout"),
    Panel("Panel3", "Bottom"),
    Button("BAdminLogout", "Panel3", "AAdminLogout"),
    Gap("Panel3"),
    Button("BRefresh", "Panel3", "ARefresh"),
};
constexpr Velmocommons::TListWindowSpec SessionsListSpec{
    .Name = "CurrentSessionsListWnd",
    .Section = "CURRENTSESSIONSLISTWND",
    .View = Protocol::ListViews::Sessions,
    .Filters = {},
    .Commands = SessionsListCommands,
    .HeaderFilters = true,
};

} // namespace

TCurrentSessionsListWnd::TCurrentSessionsListWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TDeclaredListWindow(SessionsListSpec, connection, nullptr, parent)
{
    // Sessions are not added, opened, deleted or picked here, so the inherited actions are both
    // hidden and disabled.
    for (QAction* unused : {ActionAdd, ActionAddExternal, ActionOpen, ActionDelete, ActionPick}) {
        unused->setEnabled(false);
        unused->setVisible(false);
    }
    Filters().NoFilterColumns = {LastAccessColumn};
    ShowCheckPictures(Frame(), {OpenedObjectsColumn});
    Build();
    connect(Action("AAdminLogout"), &QAction::triggered, this,
            Velmocommons::Guarded(this, &TCurrentSessionsListWnd::AdminLogout));
    UpdateActions();
}

void TCurrentSessionsListWnd::UpdateActions()
{
    TDeclaredListWindow::UpdateActions();
    // The pointer is checked because this override may be called when the action does not exist
    // yet.
    if (QAction* logout = Action("AAdminLogout")) {
        logout->setEnabled(Frame().GetSelectedCount() == 1);
    }
}

void TCurrentSessionsListWnd::AdminLogout()
{
    // The keys are copied before the question appears, so the session sent is the one that was
    // selected when the user was asked. With no row or several, the size test fails first and no
    // question is shown.
    const std::vector<std::int64_t> selected = Frame().SelectedKeys();
    if (selected.size() != 1 || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(SessionsListSpec.Section, "LogoutConfirm"))) {
        return;
    }
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionTerminateSession));
    request.AddValue(Protocol::RequestFields::Id, std::to_string(selected.front()));
    // A refusal leaves this call as an exception, so the refresh below runs only after a
    // successful logout.
    Connection().Execute(request);
    RefreshList();
}

} // namespace Clientdictionaries
