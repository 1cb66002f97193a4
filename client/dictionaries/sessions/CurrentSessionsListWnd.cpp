#include "client/dictionaries/sessions/CurrentSessionsListWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/dictionaries/assistants/CheckPictureDelegate.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "shared/protocol/RequestFields.h"
#include "shared/schema/CoreSchemaTables.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* ListSection = "CURRENTSESSIONSLISTWND";
constexpr std::uint32_t SessionsQuery = Protocol::Code(Protocol::TPredefinedQuery::Sessions);
// The session's number, which ends it, and its id, which is the user's credential.
constexpr std::uint32_t NumberColumn = Kvschema::ColumnId(Kvschema::Core::Sessions, "id");
constexpr std::uint32_t SessionIdColumn = Kvschema::ColumnId(Kvschema::Core::Sessions, "sessionid");
constexpr std::uint32_t LastAccessColumn = Kvschema::ColumnId(Kvschema::Core::Sessions, "lastaccess");
constexpr std::uint32_t OpenedObjectsColumn = Fieldnames::ComputedFieldId<"sessions_has_opened_objects">();

QString ListText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, key));
}

} // namespace

TCurrentSessionsListWnd::TCurrentSessionsListWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectListWindowEx("CurrentSessionsListWnd", connection, parent)
{
    setObjectName(QStringLiteral("CurrentSessionsListWnd"));
    Query.SetQueryId(SessionsQuery);
    for (QAction* unused : {ActionAdd, ActionAddExternal, ActionOpen, ActionDelete, ActionPick}) {
        unused->setEnabled(false);
        unused->setVisible(false);
    }

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = NumberColumn;
    frame.HiddenColumns = {NumberColumn, SessionIdColumn};
    frame.ClientSort = true;
    frame.ColumnLayout = {0.32, 0.22, 0.26, 0.20};
    FFilters.NoFilterColumns = {LastAccessColumn};
    ShowCheckPictures(frame, {OpenedObjectsColumn});
    frame.OnSelectionChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateActions(); };

    ActionAdminLogout = new QAction(this);
    ActionAdminLogout->setObjectName(QStringLiteral("AAdminLogout"));
    connect(ActionAdminLogout, &QAction::triggered, this,
            Velmocommons::Guarded(this, &TCurrentSessionsListWnd::AAdminLogoutExecute));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    BAdminLogout = Velmocommons::ActionButton(ActionAdminLogout, panel, "BAdminLogout");
    BRefresh = Velmocommons::ActionButton(ActionRefresh, panel, "BRefresh");
    buttons->addWidget(BAdminLogout);
    buttons->addStretch(1);
    buttons->addWidget(BRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(&frame, 1);
    layout->addWidget(panel);
    setTabOrder(&frame.List(), BAdminLogout);
    setTabOrder(BAdminLogout, BRefresh);
    OnShellLoaded();
    UpdateActions();
}

void TCurrentSessionsListWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    SetWindowCaption(ListText("CurrentSessionsListWnd"));
    ActionAdminLogout->setText(ListText("AAdminLogout"));
}

void TCurrentSessionsListWnd::UpdateActions()
{
    TObjectListWindowEx::UpdateActions();
    if (ActionAdminLogout != nullptr) {
        ActionAdminLogout->setEnabled(Frame().GetSelectedCount() == 1);
    }
}

void TCurrentSessionsListWnd::ApplyXDIMode(int mode)
{
    TObjectListWindowEx::ApplyXDIMode(mode);
    FFilters.SetHeaderFiltersEnabled(HeaderFiltersEnabled());
}

void TCurrentSessionsListWnd::AAdminLogoutExecute()
{
    const std::vector<std::int64_t> selected = Frame().SelectedKeys();
    if (selected.size() != 1 ||
        !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(ListSection, "LogoutConfirm"))) {
        return;
    }
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionTerminateSession));
    request.AddValue(Protocol::RequestFields::Id, std::to_string(selected.front()));
    Connection().Execute(request);
    RefreshList();
}

} // namespace Clientdictionaries
