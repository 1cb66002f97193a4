/*
 * Describes the list window as constant data and hands that to the base class, which gets the
 * connection and the editor too. The constructor itself only marks the check picture column and
 * then calls Build.
 */
#include "client/dictionaries/assistants/CustomerAssistantsListWnd.h"

#include "client/dictionaries/assistants/CheckPictureDelegate.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/DictionaryListViews.h"

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;

// Found from the property's name at compile time, so it follows the data model.
constexpr std::uint32_t AssistantActiveColumn = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "active">();

// Entries refer to one another by name: BNew runs AAdd, BRefresh runs ARefresh, and BMenu opens
// the PopupMenu filled above it. A renamed entry must change at its uses too.
constexpr Clientcommons::TCommand AssistantsListCommands[] = {
    Menu("PopupMenu"),     Put("AOpen", "PopupMenu"),          Gap("PopupMenu"),
    Put("ASelectAll", "PopupMenu"), Put("ADelete", "PopupMenu"),
    Panel("Panel1", "Bottom"), Button("BNew", "Panel1", "AAdd"), MenuButton("BMenu", "Panel1", "PopupMenu"),
    Gap("Panel1"),         Button("BRefresh", "Panel1", "ARefresh"),
};
constexpr Velmocommons::TListWindowSpec AssistantsListSpec{
    .Name = "CustomerAssistantsListWnd",
    .Section = "CUSTOMERASSISTANTSLISTWND",
    .View = Protocol::ListViews::Assistants,
    .Filters = {},
    .Commands = AssistantsListCommands,
    .NavyText = true,
};

} // namespace

TCustomerAssistantsListWnd::TCustomerAssistantsListWnd(Clientcommons::TServerConnection& connection,
                                                       Velmocommons::TObjectEditor& editor, QWidget* parent)
    : TDeclaredListWindow(AssistantsListSpec, connection, &editor, parent)
{
    ShowCheckPictures(Frame(), {AssistantActiveColumn});
    Build();
}

} // namespace Clientdictionaries
