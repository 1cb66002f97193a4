/*
 * Keeps three things in step: a list of data objects, the rows that show them and the parties told
 * about changes (closures, search panel, change strip). Objects reach the rows through
 * ObjectToItem and edits go back through ItemToObject, both supplied by a subclass. FUpdating is
 * the shared switch: while it is set, CellChanged takes a write as the frame's own and reports
 * nothing, so code that fills rows holds a TUpdating. Adding, picking, deleting and moving ask the
 * owner first where a closure exists, then alter the object list, then the rows, and last reset
 * the search and refresh the strip. The object list must be set before rows can be built, and
 * columns before a column layout can be applied.
 */
#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/ShownColours.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/objectwindows/objectsframe/ObjectsChangeStripFrame.h"
#include "client/objectwindows/objectsframe/ObjectsCheckSearchPanel.h"
#include "client/objectwindows/objectsframe/ObjectsFrameRules.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace Velmocommons {

using Listcontrols::TSmartListItem;
using Listcontrols::TSmartListView;

// Sets FUpdating for a scope and restores it on every exit.
class TObjectsFrame::TUpdating
{
public:
    explicit TUpdating(bool& flag) : FFlag(flag), FBefore(flag) { FFlag = true; }
    // Puts back the earlier value rather than false, so scopes can nest. UpdateItems saves false
    // and sets true; the inner scope in AddItemForObject saves true and restores true, so the flag
    // stays set until UpdateItems itself ends.
    ~TUpdating() { FFlag = FBefore; }
    // A copy would restore the flag a second time, possibly while another scope still needs it
    // set.
    TUpdating(const TUpdating&) = delete;
    TUpdating& operator=(const TUpdating&) = delete;

private:
    bool& FFlag;
    bool FBefore;
};

namespace {

// The cast checks nothing at run time, so Data must hold a TObject pointer or null. Null comes
// back as null, which is why callers test the result before using it.
TObjectsFrame::TObject* ObjectOf(const TSmartListItem& item)
{
    return static_cast<TObjectsFrame::TObject*>(item.Data);
}

// The list's bulk changes arrange it once, at the end, on every exit.
class TBulkChange
{
public:
    explicit TBulkChange(TSmartListView& list) : FList(list)
    {
        FList.BeginUpdate();
        FList.AutoArrange = false;
    }
    // AutoArrange is set to true, not put back to an earlier value, so an inner TBulkChange on the
    // same list would turn it on before the outer one ended. The arranging happens before
    // EndUpdate, while the list is still in its update.
    ~TBulkChange()
    {
        FList.AutoArrange = true;
        FList.Arrange();
        FList.EndUpdate();
    }
    TBulkChange(const TBulkChange&) = delete;
    TBulkChange& operator=(const TBulkChange&) = delete;

private:
    TSmartListView& FList;
};

// The answer starts as true, so a missing closure allows the action, and so does one that leaves
// the flag alone.
bool Allowed(const std::function<void(TObjectsFrame&, bool&)>& ask, TObjectsFrame& frame)
{
    bool allow = true;
    if (ask) {
        ask(frame, allow);
    }
    return allow;
}

} // namespace

TObjectsFrame::TObjectsFrame(QWidget* parent) : QWidget(parent)
{
    FListView = new TSmartListView(this);
    FListView->setObjectName(QStringLiteral("ListView"));
    QPalette palette = FListView->palette();
    Velmocommons::SetShownColour(palette, QPalette::Text, Qt::darkBlue);
    FListView->setPalette(palette);
    // The list's events go through virtual methods, so a subclass changes the behaviour by
    // overriding ItemDeleting or CellChanged and need not replace these closures.
    FListView->OnItemDelete = [this](Listcontrols::TSmartListItems&, TSmartListItem& item, bool& allow) {
        ItemDeleting(item, allow);
    };
    FListView->OnValueChanged = [this](TSmartListView&, TSmartListItem& item, int column) {
        CellChanged(item, column);
    };
    // An empty translation gives way to the built-in text, so a button is never left without a
    // caption for want of a translation.
    const auto text = [](const char* key, const char* fallback) {
        const std::string shell = GTL_LngStr("OBJECTSFRAME", key);
        return shell.empty() ? QString::fromUtf8(fallback) : ToQString(shell);
    };
    BAdd = new QPushButton(text("BAdd", "Dodaj"), this);
    BAdd->setObjectName(QStringLiteral("BAdd"));
    SBPick = new QToolButton(this);
    SBPick->setObjectName(QStringLiteral("SBPick"));
    SBPick->setText(text("SBPick", "Słownik..."));
    connect(BAdd, &QPushButton::clicked, this, [this] { RunGuarded([this] { AddNewObject(); }); });
    connect(SBPick, &QToolButton::clicked, this, [this] { RunGuarded([this] { PickObjects(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(BAdd);
    buttons->addWidget(SBPick);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FListView, 1);
    layout->addLayout(buttons);
    // Focus given to the frame lands in the list.
    setFocusProxy(FListView);
    // The frame's own resize event does not tell it the list's size, so it watches the list;
    // eventFilter depends on this call.
    FListView->installEventFilter(this);
}

// Nothing is freed by hand: the list and buttons are Qt children of the frame, while FObjects and
// FPickWnd are not owned.
TObjectsFrame::~TObjectsFrame() = default;

void TObjectsFrame::SetColumnLayout(const std::vector<double>& layout)
{
    // The client width less a vertical scroll bar, whether one shows or not.
    const int usable = FListView->contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const std::optional<std::vector<int>> widths =
        ColumnWidthsOf(layout, FListView->Columns().Count(), usable);
    // Without widths neither the columns nor the remembered layout change, so a later resize still
    // applies the last layout that worked.
    if (!widths) {
        return;
    }
    // ReapplyColumnLayout passes FColumnLayout itself; the address test spares assigning the
    // vector to itself.
    if (&layout != &FColumnLayout) {
        FColumnLayout = layout;
    }
    for (int column = 0; column < static_cast<int>(widths->size()); ++column) {
        FListView->Columns().GetColumns(column).SetWidth((*widths)[static_cast<std::size_t>(column)]);
    }
}

void TObjectsFrame::SetColumnAlignments(const std::vector<Qt::Alignment>& alignments)
{
    // All or nothing: with five columns, four alignments change none of them, while of six the
    // last is ignored.
    if (static_cast<int>(alignments.size()) < FListView->Columns().Count()) {
        return;
    }
    for (int column = 0; column < FListView->Columns().Count(); ++column) {
        FListView->Columns().GetColumns(column).SetAlignment(alignments[static_cast<std::size_t>(column)]);
    }
}

void TObjectsFrame::ReapplyColumnLayout()
{
    SetColumnLayout(FColumnLayout);
    Rearrange();
}

// A hook for subclasses that filter rows. UpdateItems asks it for objects that are neither null
// nor deleted; AddObject and AddPicked do not ask it, so an object added through them gets its row
// regardless.
bool TObjectsFrame::IncludeObject(TObject& /*object*/)
{
    return true;
}

int TObjectsFrame::GetItemCount() const
{
    return FListView->Items().Count();
}

int TObjectsFrame::GetCheckedCount() const
{
    return FListView->Items().CheckedCount();
}

TObjectsFrame::TObject* TObjectsFrame::GetObjectAt(int index) const
{
    const TSmartListItem* item = FListView->Items().GetCheckedItems(index);
    return item != nullptr ? ObjectOf(*item) : nullptr;
}

// Looks the object up by address, not by id, so a copy of it is not found. An object without a row
// counts as unchecked.
bool TObjectsFrame::IsObjectChecked(const TObject& object) const
{
    for (int row = 0; row < GetItemCount(); ++row) {
        const TSmartListItem& item = FListView->Items().GetItems(row);
        if (item.Data == &object) {
            return item.Checked();
        }
    }
    return false;
}

// The count is tested first, so an empty list answers false without touching row 0.
bool TObjectsFrame::IsFirstChecked() const
{
    return GetItemCount() > 0 && FListView->Items().GetItems(0).Checked();
}

bool TObjectsFrame::IsLastChecked() const
{
    return GetItemCount() > 0 && FListView->Items().GetItems(GetItemCount() - 1).Checked();
}

// The one place where the frame makes a row. Data is set before ObjectToItem because the subclass
// finds the object to show through it, and FUpdating keeps the filling of cells from being
// reported as user edits.
TSmartListItem* TObjectsFrame::AddItemForObject(TObject& object)
{
    TUpdating updating(FUpdating);
    TSmartListItem& item = FListView->Items().Add();
    item.Data = &object;
    ObjectToItem(item);
    return &item;
}

// Only appends rows, so callers clear the list first; called twice in a row it would show each
// included object twice.
void TObjectsFrame::UpdateItems()
{
    if (FObjects == nullptr) {
        return;
    }
    TUpdating updating(FUpdating);
    for (int index = 0; index < FObjects->GetItemCount(); ++index) {
        TObject* object = FObjects->GetItem(index);
        if (object != nullptr && !object->IsDeleted() && IncludeObject(*object)) {
            AddItemForObject(*object);
        }
    }
    UpdateStrip();
}

// Rebuilds the columns as well as the rows, which ReloadItems leaves alone. The inner block ends
// the bulk change first, so the search panel reads the new columns once the list is arranged.
void TObjectsFrame::RefreshItems()
{
    {
        TBulkChange bulk(*FListView);
        FListView->Clear();
        SetupColumns();
        UpdateItems();
    }
    if (FSearchPanel != nullptr) {
        FSearchPanel->FillSearchFields();
    }
    ResetSearch();
}

void TObjectsFrame::ReloadItems()
{
    {
        TBulkChange bulk(*FListView);
        FListView->Clear();
        UpdateItems();
    }
    ResetSearch();
}

// Writes the existing rows again from their objects. It adds and removes none, so it does not show
// objects that joined the list since the last reload.
void TObjectsFrame::UpdateAllItems()
{
    TUpdating updating(FUpdating);
    for (int row = 0; row < GetItemCount(); ++row) {
        ObjectToItem(FListView->Items().GetItems(row));
    }
}

// Passes rows to their objects as it checks them, so a failure leaves the work partly done: with
// five rows and the third invalid, the first two have been through ItemToObject and the last two
// have not.
bool TObjectsFrame::ValidateItems(bool validate)
{
    if (FObjects == nullptr) {
        return true;
    }
    for (int row = 0; row < GetItemCount(); ++row) {
        if (!ItemToObject(FListView->Items().GetItems(row), validate)) {
            return false;
        }
    }
    return true;
}

// Works without an object list too; then only the rows go.
void TObjectsFrame::ClearObjects()
{
    TUpdating updating(FUpdating);
    if (FObjects != nullptr) {
        FObjects->MarkAllDeletedOrRemove();
    }
    FListView->Clear();
}

void TObjectsFrame::Rearrange()
{
    FListView->Arrange();
}

void TObjectsFrame::ObjectAdded(TObject& object)
{
    ResetSearch();
    if (OnObjectAdded) {
        OnObjectAdded(*this, object);
    }
}

void TObjectsFrame::ObjectChanged(TObject& object, int column)
{
    ResetSearch();
    if (OnObjectChanged) {
        OnObjectChanged(*this, object, column);
    }
}

void TObjectsFrame::ObjectsDeleted()
{
    ResetSearch();
    if (OnObjectsDeleted) {
        OnObjectsDeleted(*this);
    }
}

void TObjectsFrame::ShowItem(TSmartListItem& item)
{
    TUpdating updating(FUpdating);
    ObjectToItem(item);
}

// Selects the first cell that is not a check box and that the list lets be selected; if there is
// none, the selection stays as it was. The row is scrolled into view in either case, and a
// disabled list is not given the focus.
void TObjectsFrame::FocusItem(TSmartListItem& item)
{
    for (int column = 0; column < item.CellCount(); ++column) {
        if (FListView->Columns().GetColumns(column).DataType() == Listcontrols::dtCheck) {
            continue;
        }
        if (FListView->CanSelect({item.Index(), column})) {
            item.Select(column);
            break;
        }
    }
    if (FListView->isEnabled() && !FListView->hasFocus()) {
        FListView->SetFocus();
    }
    item.ScrollIntoView();
}

void TObjectsFrame::DoObjectCreated(TObject& object, bool& allow)
{
    if (OnObjectCreated) {
        OnObjectCreated(*this, object, allow);
    }
}

TObjectsFrame::TObject* TObjectsFrame::AddNewObject()
{
    if (FObjects == nullptr || !Allowed(OnCanAdd, *this)) {
        return nullptr;
    }
    std::unique_ptr<TObject> made = Datacore::CreateDataObject(FObjects->GetTypeId(), false);
    if (made == nullptr) {
        return nullptr;
    }
    // The owner is asked while the object still belongs to the unique_ptr, so a refusal destroys
    // it before the list or the rows have seen it.
    bool allow = true;
    DoObjectCreated(*made, allow);
    if (!allow) {
        return nullptr;
    }
    TObject* object = made.release();
    FObjects->AddItem(object);
    AddObject(*object);
    return object;
}

void TObjectsFrame::AddObject(TObject& object)
{
    // AddNewObject has already put its object into the list, while other callers may pass one that
    // is not there yet; the index test keeps it from being added twice.
    if (FObjects != nullptr && FObjects->IndexOfItem(&object) < 0) {
        FObjects->AddItem(&object);
    }
    object.SetInserted(true);
    TSmartListItem* item = AddItemForObject(object);
    FocusItem(*item);
    ObjectAdded(object);
    UpdateStrip();
}

// With live update the row goes to the object and is then shown again from it, so the cells
// display what the object made of the input. Without it the object keeps its old values until
// something else calls ItemToObject, such as ValidateItems or a move.
void TObjectsFrame::CellChanged(TSmartListItem& item, int column)
{
    // This block must close before the next test: its guard sets FUpdating, and only when it is
    // restored to false does the user's edit reach ObjectChanged. If FUpdating was set on entry,
    // both tests fail and nothing happens.
    if (!FUpdating && FLiveUpdate) {
        TUpdating updating(FUpdating);
        TUpdating inCellChange(FInCellChange);
        ItemToObject(item, false);
        ObjectToItem(item);
    }
    if (!FUpdating && ObjectOf(item) != nullptr) {
        ObjectChanged(*ObjectOf(item), column);
    }
}

void TObjectsFrame::ItemDeleting(TSmartListItem& item, bool& allow)
{
    allow = true;
    TObject* object = ObjectOf(item);
    // The owner is not asked about removals the frame makes while updating; those go through as
    // allowed.
    if (!FUpdating && object != nullptr && OnCanDelete) {
        OnCanDelete(*this, *object, allow);
    }
    if (!allow) {
        return;
    }
    if (FObjects != nullptr && object != nullptr) {
        // An inserted object may leave the list here, so the pointer is not used afterwards.
        FObjects->MarkDeletedOrRemove(object);
    }
    ObjectsDeleted();
    UpdateStrip();
}

bool TObjectsFrame::ConfirmDeleteChecked()
{
    if (!FConfirmDeleteChecked) {
        return true;
    }
    // The owner's prompt, when set, replaces the translated one.
    return ConfirmDeleteMsg(FDeleteCheckedPrompt.empty() ? GTL_LngStr("OBJECTSFRAME", "DeleteCheckedConfirm")
                                                   : FDeleteCheckedPrompt);
}

bool TObjectsFrame::ConfirmDeleteSelected()
{
    if (!FConfirmDeleteSelected) {
        return true;
    }
    return ConfirmDeleteMsg(FDeleteSelectedPrompt.empty() ? GTL_LngStr("OBJECTSFRAME", "DeleteSelectedConfirm")
                                                    : FDeleteSelectedPrompt);
}

// False means only that the user declined; with nothing checked the result is still true.
bool TObjectsFrame::DeleteChecked()
{
    if (!ConfirmDeleteChecked()) {
        return false;
    }
    TWaitCursor wait;
    for (int row = 0; row < GetItemCount(); ++row) {
        TSmartListItem& item = FListView->Items().GetItems(row);
        if (item.Checked() && ObjectOf(item) != nullptr) {
            // The closure runs before the object is marked or removed, so it can still read it as
            // a member of the list.
            if (OnCheckedDeleted) {
                OnCheckedDeleted(*this, *ObjectOf(item));
            }
            if (FObjects != nullptr) {
                FObjects->MarkDeletedOrRemove(ObjectOf(item));
            }
        }
    }
    FListView->Items().DeleteChecked();
    ObjectsDeleted();
    UpdateStrip();
    return true;
}

bool TObjectsFrame::DeleteSelected()
{
    TSmartListItem* selected = FListView->Items().Selected();
    if (selected == nullptr) {
        return true;
    }
    if (!ConfirmDeleteSelected()) {
        return false;
    }
    if (FObjects != nullptr && ObjectOf(*selected) != nullptr) {
        FObjects->MarkDeletedOrRemove(ObjectOf(*selected));
    }
    // The position is taken before the row goes, as the selection cannot be relied on afterwards.
    const Listcontrols::TSmartListCellPos cell = FListView->Items().SelectedCell();
    FListView->Items().DeleteSelected();
    ObjectsDeleted();
    UpdateStrip();
    if (GetItemCount() > 0) {
        // The row that moved into the gap is selected, or the new last one. Deleting row 4 of five
        // leaves four rows, and min(4, 3) selects row 3; deleting row 1 selects row 1 again.
        const int row = std::min(cell.item, GetItemCount() - 1);
        FListView->Items().Select(FListView->Items().GetItems(row), cell.column);
    }
    return true;
}

// Swaps the contents of two objects, not the rows: each row keeps its Data and is shown again.
// Needs an object list and an object in both rows, which MoveItem and SwapItems check beforehand.
void TObjectsFrame::ExchangeRows(TSmartListItem& first, TSmartListItem& second)
{
    const bool hasChecks = FListView->Columns().CheckColumn() != nullptr;
    // The check marks belong to the rows, so they are read before ObjectToItem rewrites the cells
    // and then set crosswise, which lets a mark travel with its contents.
    const bool firstChecked = first.Checked();
    const bool secondChecked = second.Checked();
    FObjects->SwapItemValues(FObjects->IndexOfItem(ObjectOf(first)), FObjects->IndexOfItem(ObjectOf(second)));
    ObjectToItem(first);
    ObjectToItem(second);
    if (hasChecks) {
        first.SetChecked(secondChecked);
        second.SetChecked(firstChecked);
    }
}

// Moves a row by swapping contents with the row at direction, -1 or 1. FUpdating is held
// throughout, so the cell writes are not reported as edits; the owner hears of the move through
// OnItemMoved.
bool TObjectsFrame::MoveItem(TSmartListItem& item, int direction, bool follow)
{
    TUpdating updating(FUpdating);
    const int row = item.Index();
    const int other = row + direction;
    // At the edge there is no neighbour: row 0 moved by -1 gives -1, so the pointer stays null and
    // CanMoveRow is told that no object is there.
    TSmartListItem* neighbour =
        other >= 0 && other < GetItemCount() ? &FListView->Items().GetItems(other) : nullptr;
    if (FObjects == nullptr || !CanMoveRow(row, direction, GetItemCount(), ObjectOf(item) != nullptr,
                                           neighbour != nullptr && ObjectOf(*neighbour) != nullptr)) {
        return false;
    }
    // Pending edits go into both objects first, otherwise the swap would carry old values and
    // ObjectToItem would overwrite what was typed. They stay written even if the owner then
    // refuses the move.
    ItemToObject(item, false);
    ItemToObject(*neighbour, false);
    bool allow = true;
    if (OnCanMove) {
        OnCanMove(*this, *ObjectOf(item), *ObjectOf(*neighbour), allow);
    }
    if (!allow) {
        return false;
    }
    const bool wasSelected = item.IsSelected();
    const int selectedColumn = FListView->Items().SelectedCell().column;
    ExchangeRows(item, *neighbour);
    if (follow) {
        neighbour->ScrollIntoView();
        // The contents now sit in the neighbouring row, so the selection goes there, in the same
        // column, and repeated moves carry the same record further.
        if (FListView->NavigationMode() == Listcontrols::nmGrid && wasSelected) {
            neighbour->Select(selectedColumn);
        }
    }
    if (OnItemMoved) {
        OnItemMoved(*this, *ObjectOf(item), *ObjectOf(*neighbour));
    }
    ResetSearch();
    if (follow) {
        UpdateStrip();
    }
    return true;
}

// Like MoveItem, but for any two rows, and without scrolling, selecting or refreshing the strip.
void TObjectsFrame::SwapItems(TSmartListItem& first, TSmartListItem& second)
{
    if (FObjects == nullptr || ObjectOf(first) == nullptr || ObjectOf(second) == nullptr) {
        return;
    }
    TUpdating updating(FUpdating);
    ItemToObject(first, false);
    ItemToObject(second, false);
    bool allow = true;
    if (OnCanMove) {
        OnCanMove(*this, *ObjectOf(first), *ObjectOf(second), allow);
    }
    if (!allow) {
        return;
    }
    ExchangeRows(first, second);
    if (OnItemMoved) {
        OnItemMoved(*this, *ObjectOf(first), *ObjectOf(second));
    }
    ResetSearch();
}

void TObjectsFrame::SetCheckedQuietly(TSmartListItem& item, bool checked)
{
    TUpdating updating(FUpdating);
    item.SetChecked(checked);
}

void TObjectsFrame::ResetSearch()
{
    if (FSearchPanel != nullptr) {
        FSearchPanel->ResetSearch();
    }
}

// Moves only the first checked row. With rows 2 and 4 checked, row 2 goes to 1 and takes its check
// along, so the next call moves it again.
bool TObjectsFrame::MoveCheckedUp()
{
    TSmartListItem* item = FListView->Items().GetCheckedItems(0);
    return item != nullptr && MoveItemUp(*item);
}

bool TObjectsFrame::MoveCheckedDown()
{
    TSmartListItem* item = FListView->Items().GetCheckedItems(0);
    return item != nullptr && MoveItemDown(*item);
}

bool TObjectsFrame::MoveSelectedUp()
{
    TSmartListItem* item = FListView->Items().Selected();
    return item != nullptr && MoveItemUp(*item);
}

bool TObjectsFrame::MoveSelectedDown()
{
    TSmartListItem* item = FListView->Items().Selected();
    return item != nullptr && MoveItemDown(*item);
}

// Empty by default, so in mode 1 a subclass that does not override it gets new objects just as
// they were created.
void TObjectsFrame::AssignPickedObject(TObject& /*picked*/, TObject& /*newItem*/) {}

// Overrides may return new objects that are in no list or ones they have already added to
// FObjects; AddPicked accepts both. By default nothing is returned and mode 2 adds nothing.
void TObjectsFrame::AddPickedObject(TObject& /*picked*/, std::vector<TObject*>& /*newObjects*/) {}

bool TObjectsFrame::CanAddObject(TObject& picked)
{
    bool duplicate = false;
    if (OnCheckDuplicate) {
        OnCheckDuplicate(*this, picked, duplicate);
    }
    return !duplicate;
}

std::unique_ptr<TObjectsFrame::TObject> TObjectsFrame::LoadPicked(Clientcommons::TObjectStore& store,
                                                                  std::uint32_t id, unsigned typeId)
{
    std::unique_ptr<TObject> picked = Datacore::CreateDataObject(typeId, false);
    if (picked == nullptr) {
        return nullptr;
    }
    picked->SetId(id);
    // The closure runs after the id is set and before the load, so it can prepare the object for
    // loading.
    if (OnPickedObjectCreated) {
        OnPickedObjectCreated(*this, *picked);
    }
    store.Load(*picked, Clientcommons::TLoadMode::Read);
    return picked;
}

void TObjectsFrame::AddPicked(std::vector<TObject*>& made, TSmartListItem*& lastRow, TObject*& lastObject)
{
    bool added = false;
    for (TObject* object : made) {
        // An object AddPickedObject already put into the list belongs to the list.
        std::unique_ptr<TObject> owned(FObjects->IndexOfItem(object) < 0 ? object : nullptr);
        bool allow = true;
        if (OnCanAddPicked) {
            OnCanAddPicked(*this, *object, allow);
        }
        if (!allow) {
            // A refused object that owned holds is destroyed by the continue; one already in the
            // list has to be taken out explicitly.
            if (owned == nullptr) {
                FObjects->RemoveItem(object);
            }
            continue;
        }
        object->SetInserted(true);
        if (owned != nullptr) {
            FObjects->AddItem(owned.release());
        }
        lastObject = object;
        lastRow = AddItemForObject(*object);
        ObjectAdded(*object);
        added = true;
    }
    if (added) {
        UpdateStrip();
    }
}

// Loads the chosen records, turns each into new objects according to FPickMode and adds them. A
// record that cannot be loaded or counts as a duplicate is skipped and the rest go on. The two
// references end up at the last row and object added, or unchanged if there were none.
void TObjectsFrame::PickRecords(TSmartListItem*& lastRow, TObject*& lastObject)
{
    TSelectResultFrame& result = FPickWnd->Frame();
    Clientcommons::TObjectStore& store = result.Store();
    const unsigned pickType = FPickWnd->ObjectTypeId;
    const std::vector<std::int64_t> keys = result.SelectedKeys();
    std::vector<std::uint32_t> ids;
    for (const std::int64_t key : keys) {
        ids.push_back(static_cast<std::uint32_t>(key));
    }
    // Mode 0 copies the picked object into a new one of the list's type, so it is loaded as that
    // type whatever the pick window lists.
    const unsigned loadType = FPickMode == 0 ? FObjects->GetTypeId() : pickType;
    // A pick window listing several types names each record's type (modes 1 and 2 load it).
    std::vector<std::uint32_t> types = result.SelectedTypes();
    // Zero stands for "use loadType". A bulk request has a single type, so types of single records
    // are dropped there too.
    if (FPickMode == 0 || FBulkPickLoad || result.TypeColumn == 0) {
        types.assign(ids.size(), 0);
    }
    // One request for every picked record; the server answers in its own order and leaves out
    // records deleted meanwhile, so each record finds its object by id.
    Datacore::TBasicObjectList bulk(static_cast<std::uint16_t>(loadType));
    std::vector<std::optional<int>> pairs;
    if (FBulkPickLoad) {
        for (const std::uint32_t id : ids) {
            bulk.AddNew()->SetId(id);
        }
        store.LoadList(bulk, Clientcommons::TLoadMode::Read);
        std::vector<std::uint32_t> loaded;
        for (int index = 0; index < bulk.GetItemCount(); ++index) {
            loaded.push_back(bulk.GetItem(index)->GetId());
        }
        // Each pair is an index into bulk, or empty. If 7, 9 and 12 were picked and the answer
        // holds 12 and 7, they map to 1, nothing and 0, and record 9 is skipped below.
        pairs = PairPickedById(ids, loaded);
    }
    for (std::size_t n = 0; n < ids.size(); ++n) {
        // Owns a singly loaded object for this pass only, so AssignPickedObject and
        // AddPickedObject must copy what they need and not keep the pointer.
        std::unique_ptr<TObject> loadedOne;
        TObject* picked = nullptr;
        if (FBulkPickLoad) {
            picked = pairs[n] ? bulk.GetItem(*pairs[n]) : nullptr;
        } else {
            loadedOne = LoadPicked(store, ids[n], types[n] != 0 ? types[n] : loadType);
            picked = loadedOne.get();
        }
        if (picked == nullptr || !CanAddObject(*picked)) {
            continue;
        }
        std::vector<TObject*> made;
        if (FPickMode == 2) {
            AddPickedObject(*picked, made);
        } else {
            std::unique_ptr<TObject> newItem = Datacore::CreateDataObject(FObjects->GetTypeId(), false);
            if (newItem == nullptr) {
                continue;
            }
            if (FPickMode == 0) {
                newItem->AssignAsNew(*picked, false);
            } else {
                AssignPickedObject(*picked, *newItem);
            }
            // Ownership passes through the plain pointer to AddPicked, which takes it up again.
            made.push_back(newItem.release());
        }
        AddPicked(made, lastRow, lastObject);
    }
}

TObjectsFrame::TObject* TObjectsFrame::PickObjects()
{
    if (!Allowed(OnCanPick, *this)) {
        return nullptr;
    }
    if (FPickWnd == nullptr || FObjects == nullptr) {
        return nullptr;
    }
    TSmartListItem* lastRow = nullptr;
    TObject* lastObject = nullptr;
    {
        TBulkChange bulk(*FListView);
        // The pick window lives in a dialog of its own while it is shown, and goes back to being
        // nobody's child on every exit.
        QWidget* formerParent = FPickWnd->parentWidget();
        QDialog host(TBaseForm::FindParentForm(this));
        host.setWindowTitle(FPickWnd->windowTitle());
        (new QVBoxLayout(&host))->addWidget(FPickWnd);
        // Declared after host, so it is destroyed first: the pick window leaves the dialog before
        // the dialog deletes its children. Swapping the two declarations would destroy a window
        // the frame does not own. It also runs when the query or the loading throws.
        struct TRelease
        {
            TObjectListWindow& window;
            QWidget* parent;
            ~TRelease() { window.setParent(parent); }
        } release{*FPickWnd, formerParent};
        // Set before the query is prepared, so that the window already knows it is picking.
        FPickWnd->PickMode = true;
        FPickWnd->PrepareQuery();
        FPickWnd->RunQuery();
        FPickWnd->Frame().List().setSelectionMode(FMultiPick ? QAbstractItemView::ExtendedSelection
                                                             : QAbstractItemView::SingleSelection);
        // Qt hides a widget when its parent changes, so the window is shown explicitly inside the
        // dialog.
        FPickWnd->show();
        if (host.exec() == QDialog::Accepted) {
            TWaitCursor wait;
            PickRecords(lastRow, lastObject);
        }
    }
    // Waits until the bulk change has ended, so that scrolling works on an arranged list.
    if (lastRow != nullptr) {
        FocusItem(*lastRow);
    }
    return lastObject;
}

void TObjectsFrame::UpdateStrip()
{
    if (FChangeStrip != nullptr) {
        FChangeStrip->UpdateStates();
    }
}

bool TObjectsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Shares of the width: the columns follow every size the list takes in its window's layout.
    if (watched == FListView && event->type() == QEvent::Resize) {
        ReapplyColumnLayout();
    }
    // The event is passed on, so the list still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TObjectsFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The strip is not created by this frame and need not be its child, so Qt may not pass the
    // enabled state on to it.
    if (event->type() == QEvent::EnabledChange && FChangeStrip != nullptr) {
        FChangeStrip->setEnabled(isEnabled());
    }
}

} // namespace Velmocommons
