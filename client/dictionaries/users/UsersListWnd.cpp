/*
 * Declares the users list as data, a table of buttons with their actions and a spec that names the
 * view, and passes it to the declared list window together with the user editor. The constructor
 * then adds what the spec does not say and ends with Build.
 */
#include "client/dictionaries/users/UsersListWnd.h"

#include "client/dictionaries/assistants/CheckPictureDelegate.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/DictionaryListViews.h"
#include "shared/schema/CoreSchemaTables.h"

#include <QAction>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;

constexpr std::uint32_t UserActiveColumn = Kvschema::ColumnId(Kvschema::Core::Users, "active");
constexpr std::uint32_t ObjectsHistoryColumn =
    Fieldnames::ColumnId<Gxdataspace::TSystemUser, "provide_objects_history">();

constexpr Clientcommons::TCommand UsersListCommands[] = {
    Panel("Panel3", "Bottom"),           Button("BAdd", "Panel3", "AAdd"), Button("BOpen", "Panel3", "AOpen"),
    Button("BDelete", "Panel3", "ADelete"), Gap("Panel3"),                  Button("BRefresh", "Panel3", "ARefresh"),
};
constexpr Velmocommons::TListWindowSpec UsersListSpec{
    .Name = "UsersListWnd",
    .Section = "USERSLISTWND",
    .View = Protocol::ListViews::Users,
    .Filters = {},
    .Commands = UsersListCommands,
    .HeaderFilters = true,
};

} // namespace

TUsersListWnd::TUsersListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                             QWidget* parent)
    : TDeclaredListWindow(UsersListSpec, connection, &editor, parent)
{
    // The command table has no button for these two actions; disabled, they cannot be triggered by
    // a shortcut or a menu either.
    ActionAddExternal->setEnabled(false);
    ActionPick->setEnabled(false);
    // The columns are given by id, so the check pictures do not depend on the column order.
    ShowCheckPictures(Frame(), {UserActiveColumn, ObjectsHistoryColumn});
    Build();
}

} // namespace Clientdictionaries
