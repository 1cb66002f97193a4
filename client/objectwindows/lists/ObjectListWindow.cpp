/*
 * Ties a result frame to the actions of a list window. The frame reports activation and selection
 * changes, which run the default action or update what is enabled; the actions lead to the editor,
 * the deletion or the pick. After a confirmed edit or a deletion that went through, the rows are
 * loaded again and ObjectsChanged tells listeners. The filters' state is read once, after the
 * first load, and written when the window closes.
 */
#include "client/objectwindows/lists/ObjectListWindow.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListDeleteHooks.h"
#include "client/objectwindows/lists/ListStateStore.h"
#include "client/objectwindows/lists/ListWindowRules.h"
#include "client/objectwindows/lists/ObjectEditor.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QTableView>

#include <exception>

namespace Velmocommons {

namespace {

QString BaseText(const char* key)
{
    return ToQString(GTL_LngStr("BASEOBJECTLISTWND", key));
}

} // namespace

TObjectListWindow::TObjectListWindow(std::string section, Clientcommons::TServerConnection& connection,
                                     QWidget* parent)
    : TListWindow(std::move(section), parent), FConnection(connection)
{
    FFrame = new TSelectResultFrame(connection, this);
    // The frame works on the window's own Query, so the result the window counts for its caption
    // is the one the frame loaded.
    FFrame->Query = &Query;
    FFrame->OnActivate = [this](TSelectResultFrame&) { DefaultAction(); };
    FFrame->OnSelectionChanged = [this](TSelectResultFrame&) { UpdateActions(); };
}

TObjectListWindow::~TObjectListWindow() = default;

// The larger value is taken for each dimension on its own: panels that need 700 x 300 give 700 x
// 360.
QSize TObjectListWindow::minimumSizeHint() const
{
    // 700 x 450 at 120 pixels per inch, in device-independent pixels, or what its panels need: a
    // fixed minimum would let a host squeeze the filters' boxes and check boxes below theirs.
    return TListWindow::minimumSizeHint().expandedTo({560, 360});
}

void TObjectListWindow::FocusRows()
{
    // As Tab gives it: the current row is selected when none is.
    Frame().List().setFocus(Qt::TabFocusReason);
}

void TObjectListWindow::ApplyXDIMode(int mode)
{
    const TViewPanels panels = ViewPanelsOf(mode);
    FHeaderFilters = panels.headerFilters;
    // A window may have no filter panel or side panel, so each is tested before use.
    if (FilterPanel != nullptr) {
        FilterPanel->setVisible(panels.filterPanel);
    }
    if (SidePanel != nullptr) {
        SidePanel->setVisible(panels.sidePanel);
    }
    FFrame->StopResizeTimer();
}

// Despite the similar names, this one runs the frame's query, and the window's RunQuery below
// takes over its results.
void TObjectListWindow::PrepareQuery()
{
    TWaitCursor wait;
    FFrame->RunQuery();
}

void TObjectListWindow::RunQuery()
{
    FFrame->LoadResults();
    // The state is restored after the rows are loaded, and only the first time, so later queries
    // do not overwrite what the user has set since. The flag is cleared before the read, so a
    // query that the restored filters start does not restore them again.
    if (FListStatePending) {
        FListStatePending = false;
        ReadListState(TListStateStore::ForCurrentUser().Read(objectName().toStdString()));
    }
}

void TObjectListWindow::RefreshList()
{
    FFrame->RefreshResults(false);
}

// Call it once, after the actions are made: null actions are skipped and one made later stays
// unconnected. A second call would connect each handler again, and a click would then run it
// twice.
void TObjectListWindow::AssignActionHandlers()
{
    const auto bind = [this](QAction* action, auto handler) {
        if (action != nullptr) {
            connect(action, &QAction::triggered, this, handler);
        }
    };
    bind(ActionOpen, [this] { OpenSelected(); });
    bind(ActionAdd, [this] { AddNew(); });
    bind(ActionAddExternal, [this] { AddExternal(); });
    bind(ActionDelete, [this] { DeleteSelected(); });
    bind(ActionRefresh, [this] { RefreshList(); });
    bind(ActionPick, [this] { PickSelected(); });
    bind(ActionSelectAll, [this] { FFrame->SelectAll(); });
    bind(ActionShowFilters, [this](bool checked) {
        if (FilterPanel != nullptr) {
            FilterPanel->setVisible(checked);
        }
    });
    bind(ActionShowSearch, [this](bool checked) {
        if (SearchFrame != nullptr) {
            SearchFrame->setVisible(checked);
        }
    });
    if (ActionSelectAll != nullptr) {
        ActionSelectAll->setShortcut(QKeySequence::SelectAll);
        // The shortcut works only while the focus is in this window or one of its children, and
        // adding the action to the window is what makes that window its scope. Other windows thus
        // keep their own Select All.
        ActionSelectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(ActionSelectAll);
    }
    // Sets the first enabled states, before a selection change has been reported.
    UpdateActions();
}

void TObjectListWindow::UpdateActions()
{
    // Every selection mode but the single one counts as multi-select. With three rows selected
    // there, delete and pick are enabled and open is not.
    const TRowActionStates states = RowActionStates(
        FFrame->GetSelectedCount(), FFrame->List().selectionMode() != QAbstractItemView::SingleSelection);
    if (ActionOpen != nullptr) {
        ActionOpen->setEnabled(states.open);
    }
    if (ActionDelete != nullptr) {
        ActionDelete->setEnabled(states.remove);
    }
    if (ActionPick != nullptr) {
        ActionPick->setEnabled(states.pick);
    }
}

void TObjectListWindow::DefaultAction()
{
    // The pointers are tested before isEnabled is called, so a window may lack either action. The
    // enabled states matter here because the methods below are called directly, not through the
    // actions.
    const TDefaultActionInput input{
        .hasPick = ActionPick != nullptr,
        .pickMode = PickMode,
        .pickEnabled = ActionPick != nullptr && ActionPick->isEnabled(),
        .hasOpen = ActionOpen != nullptr,
        .hasEditor = EditWnd != nullptr,
        .openEnabled = ActionOpen != nullptr && ActionOpen->isEnabled(),
    };
    switch (DefaultActionOf(input)) {
    case TDefaultAction::Pick:
        PickSelected();
        break;
    case TDefaultAction::Open:
        OpenSelected();
        break;
    case TDefaultAction::None:
        break;
    }
}

void TObjectListWindow::OpenSelected()
{
    const std::vector<std::int64_t> keys = FFrame->SelectedKeys();
    // Only the first key is opened, which is the whole selection when the call comes from the open
    // action, as that needs exactly one row.
    if (keys.empty() || EditWnd == nullptr) {
        return;
    }
    // A cancelled edit neither reloads the rows nor tells listeners.
    if (EditWnd->EditObject(*this, keys.front())) {
        FFrame->RefreshResults(false);
        Q_EMIT ObjectsChanged();
    }
}

void TObjectListWindow::AddNew()
{
    if (EditWnd == nullptr) {
        return;
    }
    std::int64_t id = 0;
    if (EditWnd->AddObject(*this, id)) {
        RefreshAfterChange(id);
    }
}

void TObjectListWindow::AddExternal()
{
    if (EditWnd == nullptr) {
        return;
    }
    // The object belongs to this method while the editor works on it by reference, and it is
    // destroyed on return, whether the user confirmed or not.
    const std::unique_ptr<Datacore::TBasicDataObject> object = GetExternalObject();
    if (object == nullptr) {
        return;
    }
    std::int64_t id = 0;
    if (EditWnd->AddExternalObject(*this, *object, id)) {
        RefreshAfterChange(id);
    }
}

std::unique_ptr<Datacore::TBasicDataObject> TObjectListWindow::GetExternalObject()
{
    // Null means there is nothing to add, and AddExternal then ends without opening the editor.
    return nullptr;
}

void TObjectListWindow::RefreshAfterChange(std::int64_t newId)
{
    // The rows are loaded first, because the new object has no row to select until then. Listeners
    // are told last, when the list already shows it.
    FFrame->RefreshResults(false);
    FFrame->SelectByKey(newId);
    Q_EMIT ObjectsChanged();
}

bool TObjectListWindow::ConfirmDelete()
{
    return ConfirmDeleteMsg(GTL_LngStr(BaseSection, "DeletePrompt"));
}

bool TObjectListWindow::CanDelete()
{
    bool handled = false;
    // The hook has three answers: false forbids the deletion, true with handled set allows it
    // without a question, and true alone leaves the question to ConfirmDelete.
    if (!ListDeleteHooks().CanDeleteObjects(*this, handled)) {
        return false;
    }
    return handled || ConfirmDelete();
}

void TObjectListWindow::DeleteSelected()
{
    // The count is tested first, so the user is not asked to confirm a deletion of nothing.
    if (FFrame->GetSelectedCount() == 0 || !CanDelete()) {
        return;
    }
    // Set only after the question, so the message box does not appear under a wait cursor.
    TWaitCursor wait;
    std::vector<std::uint32_t> ids;
    // One key that is no object id stops the whole deletion: with 7 and 0 selected, 7 is not
    // deleted either.
    if (!ObjectIdsOf(FFrame->SelectedKeys(), ids) || ids.empty()) {
        return;
    }
    // True from the hook means it deleted the objects itself; otherwise the ordinary request goes
    // to the server. If either raises, the lines below do not run, so AfterObjectsDeleted is not
    // called for objects that may still exist.
    if (!ListDeleteHooks().DeleteObjects(*this, ObjectTypeId, ids)) {
        SendDeleteRequest(ObjectTypeId, ids);
    }
    FFrame->RefreshResults(false);
    ListDeleteHooks().AfterObjectsDeleted(*this, ObjectTypeId, ids);
    Q_EMIT ObjectsChanged();
}

// Groups the hooks delete are finished one by one, and the rest go to the server in one batch. If
// the hooks take A but not B and C, A is deleted and its after-hook run, then B and C are sent
// together, and their after-hooks run once the batch has succeeded.
void TObjectListWindow::DeleteGroups(const std::vector<TDeleteGroup>& groups)
{
    TWaitCursor wait;
    TListDeleteHooks& hooks = ListDeleteHooks();
    // Points into the caller's groups, which must stay unchanged until the method returns.
    std::vector<const TDeleteGroup*> sent;
    std::vector<Datacore::TRequest> requests;
    try {
        for (const TDeleteGroup& group : groups) {
            if (hooks.DeleteObjects(*this, group.typeId, group.ids)) {
                hooks.AfterObjectsDeleted(*this, group.typeId, group.ids);
            } else {
                sent.push_back(&group);
                requests.push_back(group.request);
            }
        }
        Clientcommons::TObjectStore(FConnection).SendBatch(requests);
    } catch (...) {
        // What was deleted before the failure is gone: the list shows it.
        RefreshList();
        throw;
    }
    for (const TDeleteGroup* group : sent) {
        hooks.AfterObjectsDeleted(*this, group->typeId, group->ids);
    }
    RefreshList();
    Q_EMIT ObjectsChanged();
}

void TObjectListWindow::SendDeleteRequest(std::uint32_t objectType, const std::vector<std::uint32_t>& ids)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionDeleteObjects));
    request.AddValue(Protocol::RequestFields::ObjectType, std::to_string(objectType));
    // All the ids travel in one field of a single request, so they share one object type.
    request.AddValue(Protocol::RequestFields::Id, Datacore::JoinIds(ids));
    FConnection.Execute(request);
}

int TObjectListWindow::PickSelected()
{
    const int selected = FFrame->GetSelectedCount();
    if (selected > 0) {
        // Only a list hosted in a dialog is closed by the pick. Elsewhere nothing closes, and the
        // caller still gets the number of selected rows; 0 means no pick was made.
        if (auto* dialog = qobject_cast<QDialog*>(window())) {
            dialog->accept();
        }
    }
    return selected;
}

void TObjectListWindow::SetWindowCaption(const QString& caption)
{
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
}

void TObjectListWindow::SetCaptionNamingFilters(const QString& caption, const std::vector<QString>& filters)
{
    std::vector<std::string> names;
    for (const QString& filter : filters) {
        // The descriptions are label texts, so the mnemonic marker is taken off here; the closing
        // colon goes later, in CaptionNamingFilters.
        names.push_back(ToStdString(WithoutMnemonicMarker(filter)));
    }
    // The query's result counts the loaded rows and the frame counts the shown ones. The filters
    // are named only when fewer are shown, for example 3 of 10.
    SetWindowCaption(ToQString(CaptionNamingFilters(ToStdString(caption), Query.result.GetRecordCount(),
                                                    Frame().GetRecordCount(), names,
                                                    GTL_LngStr(BaseSection, "FilteredBy"))));
}

void TObjectListWindow::OnShellLoaded()
{
    const std::pair<QAction*, const char*> captions[] = {
        {ActionOpen, "AOpen"},
        {ActionAdd, "AAdd"},
        {ActionAddExternal, "AAddExternal"},
        {ActionDelete, "ADelete"},
        {ActionRefresh, "ARefresh"},
        {ActionPick, "APick"},
        {ActionShowFilters, "AShowFilters"},
        {ActionShowSearch, "AShowSearch"},
        {ActionSelectAll, "ASelectAll"},
    };
    for (const auto& [action, key] : captions) {
        if (action != nullptr) {
            action->setText(BaseText(key));
        }
    }
}

void TObjectListWindow::showEvent(QShowEvent* event)
{
    TListWindow::showEvent(event);
    // The widths are restored at the first show only, so hiding the window and showing it again
    // keeps the widths the user has set in between.
    if (FColumnWidthsPending) {
        FColumnWidthsPending = false;
        FFrame->RestoreColumnWidths();
    }
}

void TObjectListWindow::closeEvent(QCloseEvent* event)
{
    // A run over the list's documents ends first.
    if (Busy()) {
        event->ignore();
        return;
    }
    TListWindow::closeEvent(event);
    // The base may refuse the close; the window then stays open and its state is not written yet.
    if (!event->isAccepted()) {
        return;
    }
    const std::string state = WriteListState();
    // An empty state is not written, so a file from an earlier session stays as it was.
    if (state.empty()) {
        return;
    }
    try {
        TListStateStore::ForCurrentUser().Write(objectName().toStdString(), state);
    } catch (const std::exception&) {
        // The window still closes; the state written before stays whole and is read next time.
    }
}

} // namespace Velmocommons
