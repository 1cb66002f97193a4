#include "client/dictionaries/users/UsersListWnd.h"

#include "client/dictionaries/assistants/CheckPictureDelegate.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "shared/schema/CoreSchemaTables.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <numeric>

namespace Clientdictionaries {

namespace {

constexpr std::uint32_t UsersQuery = Protocol::Code(Protocol::TPredefinedQuery::Users);
constexpr std::uint32_t IdColumn = Kvschema::ColumnId(Kvschema::Core::Users, "id");
constexpr std::uint32_t ActiveColumn = Kvschema::ColumnId(Kvschema::Core::Users, "active");
constexpr std::uint32_t ObjectsHistoryColumn =
    Fieldnames::ColumnId<Gxdataspace::TSystemUser, "provide_objects_history">();

} // namespace

TUsersListWnd::TUsersListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                             QWidget* parent)
    : TObjectListWindowEx("UsersListWnd", connection, parent)
{
    setObjectName(QStringLiteral("UsersListWnd"));
    EditWnd = &editor;
    ObjectTypeId = Gxdataspace::TSystemUser::TypeId;
    Query.SetQueryId(UsersQuery);
    ActionAddExternal->setEnabled(false);
    ActionPick->setEnabled(false);

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = IdColumn;
    frame.HiddenColumns.insert(IdColumn);
    frame.ClientSort = true;
    // The shares scaled to fill the width together.
    frame.ColumnLayout = {0.17, 0.11, 0.11, 0.11, 0.17, 0.17, 0.17, 0.08, 0.08};
    const double total = std::accumulate(frame.ColumnLayout.begin(), frame.ColumnLayout.end(), 0.0);
    for (double& share : frame.ColumnLayout) {
        share /= total;
    }
    ShowCheckPictures(frame, {ActiveColumn, ObjectsHistoryColumn});

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    BAdd = Velmocommons::ActionButton(ActionAdd, panel, "BAdd");
    BOpen = Velmocommons::ActionButton(ActionOpen, panel, "BOpen");
    BDelete = Velmocommons::ActionButton(ActionDelete, panel, "BDelete");
    BRefresh = Velmocommons::ActionButton(ActionRefresh, panel, "BRefresh");
    buttons->addWidget(BAdd);
    buttons->addWidget(BOpen);
    buttons->addWidget(BDelete);
    buttons->addStretch(1);
    buttons->addWidget(BRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(&frame, 1);
    layout->addWidget(panel);
    setTabOrder(&frame.List(), BAdd);
    setTabOrder(BAdd, BOpen);
    setTabOrder(BOpen, BDelete);
    setTabOrder(BDelete, BRefresh);
    OnShellLoaded();
}

void TUsersListWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    SetWindowCaption(Velmocommons::ToQString(Velmocommons::GTL_LngStr("USERSLISTWND", "UsersListWnd")));
}

void TUsersListWnd::ApplyXDIMode(int mode)
{
    TObjectListWindowEx::ApplyXDIMode(mode);
    FFilters.SetHeaderFiltersEnabled(HeaderFiltersEnabled());
}

} // namespace Clientdictionaries
