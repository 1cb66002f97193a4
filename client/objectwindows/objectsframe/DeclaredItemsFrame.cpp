/*
 * Drives a grid of rows from a declared spec: its columns, buttons, shading and row rules come
 * from FSpec, and the functions in the spec carry values between a row object and its cells.
 * ObjectToItem shows a row through them, and TakeRow brings typed values back, either when an edit
 * ends or when the rows are validated. Changes to the rows end in Changed(), which first brings
 * the buttons and shading up to date and then tells the derived frame through RowsChanged(). Cell
 * functions receive the row as a plain TObject, so SetObjectList lets in only lists of the
 * declared row type.
 */
#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"

#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/dictionary/RemarksWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QCollator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Velmocommons {

namespace {

using Clientcommons::ItemColumnShares;
using Clientcommons::MayDeleteRecords;
using Clientcommons::RemarksCaptionKey;
using Clientcommons::RowButtonEnabled;
using Clientcommons::SortingExchanges;
using Clientcommons::TCellAlignment;
using Clientcommons::TCellEditor;
using Clientcommons::TCellValue;
using Clientcommons::TItemButton;
using Clientcommons::TItemButtonKind;
using Clientcommons::TItemColumn;
using Clientcommons::TItemsFrameSpec;
using Clientcommons::TRowChoice;
using Clientcommons::TRowShading;
using Clientcommons::TRowsState;
using Listcontrols::TSmartListItem;

const QColor CheckedRowColour(251, 224, 117);
// Every second row a shade darker than white.
constexpr int StripeDarkness = 105;

Qt::Alignment AlignmentOf(TCellAlignment alignment)
{
    switch (alignment) {
    case TCellAlignment::Centre:
        return Qt::AlignCenter;
    case TCellAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TCellAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A date travels as its number and other values as text; the cell's data type, set in
// SetupColumns, decides how the number is shown.
QVariant CellOf(const TCellValue& value)
{
    if (const double* date = std::get_if<double>(&value))
        return *date;
    return ToQString(std::get<std::string>(value));
}

// Gives back the same alternative that a column's Show is expected to return, a double for a date
// and otherwise a string. TakeRow compares the two, and variants holding different alternatives
// are never equal.
TCellValue TypedIn(const TSmartListItem& item, int column, TCellEditor editor)
{
    const QVariant cell = item.GetValues(column);
    if (editor == TCellEditor::Date)
        return cell.toDouble();
    return ToStdString(cell.toString());
}

// Only these two editors have their cells read back by TakeRow; check and action cells are not
// taken through it.
bool Typed(TCellEditor editor)
{
    return editor == TCellEditor::Text || editor == TCellEditor::Date;
}

// An item without an object gives null, which callers test before they use the row.
TObjectsFrame::TObject* RowOf(const TSmartListItem& item)
{
    return static_cast<TObjectsFrame::TObject*>(item.Data);
}

} // namespace

TDeclaredItemsFrame::TDeclaredItemsFrame(const TItemsFrameSpec& spec, QWidget* parent)
    : TObjectsFrame(parent), FSpec(spec)
{
    setObjectName(ToQString(spec.Name));
    FLiveUpdate = spec.TakeEachCell;
    FConfirmDeleteChecked = spec.ConfirmDelete;
    Listcontrols::TSmartListView& list = ListView();
    list.SetNavigationMode(Listcontrols::nmGrid);
    BuildButtons();
    list.OnMultiCheck = [this](Listcontrols::TSmartListColumn&) { UpdateButtons(); };
    // The selected row matters to the buttons only when they act on the selection; with checked
    // rows the check handler above is enough.
    if (spec.Rows == TRowChoice::Selected)
        list.OnSelectionChanged = [this](Listcontrols::TSmartListView&) { UpdateButtons(); };
    if (spec.ShowRowAfterEdit) {
        list.OnEndEditing = [this](TItem& item, int column) { RunGuarded([&] { EditEnded(item, column); }); };
    }
}

// The handlers capture this frame, while the list is reached through the base and is still there
// when this part is gone. Clearing them first keeps a late selection change or end of editing from
// calling into destroyed members.
TDeclaredItemsFrame::~TDeclaredItemsFrame()
{
    Listcontrols::TSmartListView& list = ListView();
    list.OnMultiCheck = nullptr;
    list.OnSelectionChanged = nullptr;
    list.OnEndEditing = nullptr;
}

void TDeclaredItemsFrame::BuildButtons()
{
    // The base frame's row (its two buttons and room) gives way to the declared one.
    FButtonRow = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    // Deleting a layout item does not delete the widget it places, so BAdd and SBPick live on and
    // can be put back by MakeButton.
    while (QLayoutItem* item = FButtonRow->takeAt(0))
        delete item;
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    // In a dialog an auto-default push button may be pressed by Enter, which here would add a row
    // while the user is typing elsewhere.
    BAdd->setAutoDefault(false);
    for (const TItemButton& declared : FSpec.Buttons) {
        if (declared.Kind == TItemButtonKind::Stretch) {
            FButtonRow->addStretch(1);
            continue;
        }
        QAbstractButton* button = MakeButton(declared);
        FButtonRow->addWidget(button);
        // Tab follows the row, whichever button was made first.
        if (!FButtons.empty())
            setTabOrder(FButtons.back().second, button);
        FButtons.emplace_back(declared.Kind, button);
    }
}

// An Add button and a Pick button without a name reuse the two base buttons; the others are made
// new under their declared name. The spec should therefore declare at most one of each reused
// kind, since a second entry would get the same widget.
QAbstractButton* TDeclaredItemsFrame::MakeButton(const TItemButton& declared)
{
    QAbstractButton* button = nullptr;
    if (declared.Kind == TItemButtonKind::Add) {
        button = BAdd;
    } else if (declared.Kind == TItemButtonKind::Pick && declared.Name.empty()) {
        button = SBPick;
        // Removes the base's own handling of the click; otherwise one click would run both that
        // and RunButton.
        disconnect(SBPick, &QToolButton::clicked, this, nullptr);
    } else {
        button = PushButton(this, std::string(declared.Name).c_str());
    }
    button->setVisible(true);
    const TItemButtonKind kind = declared.Kind;
    // Add keeps the connection the base gave it, and an Own button is left for the derived frame,
    // which can find it with Button() and connect it. The kind is copied into the handler because
    // the click comes long after this call.
    if (kind != TItemButtonKind::Add && kind != TItemButtonKind::Own) {
        connect(button, &QAbstractButton::clicked, this,
                [this, kind] { RunGuarded([this, kind] { RunButton(kind); }); });
    }
    return button;
}

// Finds a button by its object name; null when none has it, and the first in the row when several
// do. Stretches are not in FButtons, so they are never met here.
QAbstractButton* TDeclaredItemsFrame::Button(std::string_view name) const
{
    const QString wanted = ToQString(name);
    const auto found = std::find_if(FButtons.begin(), FButtons.end(), [&wanted](const auto& button) {
        return button.second->objectName() == wanted;
    });
    return found != FButtons.end() ? found->second : nullptr;
}

// Kinds that break go on to Changed() at the end. Sort returns early because SortRows reports the
// change itself and a declined sort changes nothing; Remarks touches no row, so only its caption
// is brought up to date.
void TDeclaredItemsFrame::RunButton(TItemButtonKind kind)
{
    switch (kind) {
    case TItemButtonKind::Pick:
        PickRows();
        break;
    case TItemButtonKind::Up:
        MoveRows(-1);
        break;
    case TItemButtonKind::Down:
        MoveRows(1);
        break;
    case TItemButtonKind::Delete:
        DeleteRows();
        break;
    case TItemButtonKind::Sort:
        SortByName();
        return;
    case TItemButtonKind::Remarks:
        EditRemarks();
        UpdateButtons();
        return;
    case TItemButtonKind::Add:
    case TItemButtonKind::Own:
    case TItemButtonKind::Stretch:
        return;
    }
    Changed();
}

void TDeclaredItemsFrame::MoveRows(int direction)
{
    const TWaitCursor wait;
    const bool checked = FSpec.Rows == TRowChoice::Checked;
    if (direction < 0)
        checked ? MoveCheckedUp() : MoveSelectedUp();
    else
        checked ? MoveCheckedDown() : MoveSelectedDown();
}

void TDeclaredItemsFrame::DeleteRows()
{
    // Checked rows are left to the base, which was given the spec's ConfirmDelete in the
    // constructor. The checks below concern the single selected row.
    if (FSpec.Rows == TRowChoice::Checked) {
        DeleteChecked();
        return;
    }
    if (ListView().Items().Selected() == nullptr)
        return;
    // The count is taken before the deletion, and a refusal is told to the user with the row left
    // in place.
    if (FSpec.KeepOneRow && !MayDeleteRecords(GetItemCount())) {
        ErrorMsg(GTL_LngStr(FSpec.Section, "ErrorOneItem"));
        return;
    }
    DeleteSelected();
}

// A list of another row type is treated like no list at all, so the spec's functions, which are
// handed rows as TObject, never meet a type they were not declared for.
void TDeclaredItemsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(list != nullptr && list->GetTypeId() == FSpec.RowType ? list : nullptr);
}

// Here and in the two methods below the base goes first, so that the counts read by UpdateButtons
// already include the change.
void TDeclaredItemsFrame::ObjectAdded(TObject& object)
{
    TObjectsFrame::ObjectAdded(object);
    Changed();
}

void TDeclaredItemsFrame::ObjectChanged(TObject& object, int column)
{
    TObjectsFrame::ObjectChanged(object, column);
    Changed();
}

void TDeclaredItemsFrame::ObjectsDeleted()
{
    TObjectsFrame::ObjectsDeleted();
    Changed();
}

void TDeclaredItemsFrame::DoObjectCreated(TObject& object, bool& allow)
{
    TObjectsFrame::DoObjectCreated(object, allow);
    // The flag is read after the base has had its say: a row it refused is not filled in. NewRow
    // also gets the list, so that starting values can depend on the rows already there.
    if (allow && FSpec.NewRow != nullptr && Objects() != nullptr)
        FSpec.NewRow(object, *Objects());
}

int TDeclaredItemsFrame::ShownColumnCount() const
{
    return static_cast<int>(FSpec.Columns.size());
}

void TDeclaredItemsFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    // Columns are left out from the end: with five declared and a count of 3, indexes 0 to 2 are
    // made. The clamp keeps a count out of range from reading past the declaration.
    const int count = std::clamp(ShownColumnCount(), 0, static_cast<int>(FSpec.Columns.size()));
    const bool editable = CellsEditable();
    for (int index = 0; index < count; ++index) {
        const TItemColumn& declared = FSpec.Columns[static_cast<std::size_t>(index)];
        Listcontrols::TSmartListColumn& column = columns.Add();
        switch (declared.Editor) {
        // A check column stays editable even when CellsEditable() is false, unlike date and text
        // columns.
        case TCellEditor::Check:
            column.SetDataType(Listcontrols::dtCheck);
            column.EditMode = Listcontrols::emCheckBox;
            column.Editable = true;
            break;
        case TCellEditor::Date:
            column.SetDataType(Listcontrols::dtDate);
            column.Editable = editable;
            break;
        case TCellEditor::Text:
            column.Editable = editable;
            break;
        case TCellEditor::Actions:
            column.SetDataType(Listcontrols::dtActions);
            column.Editable = false;
            break;
        case TCellEditor::None:
            column.Editable = false;
            break;
        }
        column.SetAlignment(AlignmentOf(declared.Alignment));
    }
    ShowCaptions();
    // The shares are worked out for the columns made, not for all declared, so that columns left
    // out take no part of the width.
    SetColumnLayout(ItemColumnShares(FSpec.Columns, static_cast<std::size_t>(count), FSpec.RelativeWidths));
}

// Serves both new columns and a change of language, so it stops at the shorter of the grid and the
// declaration. A column without a key keeps the caption it has.
void TDeclaredItemsFrame::ShowCaptions()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    for (int index = 0; index < columns.Count() && index < static_cast<int>(FSpec.Columns.size()); ++index) {
        const std::string_view key = FSpec.Columns[static_cast<std::size_t>(index)].Caption;
        if (!key.empty())
            columns.GetColumns(index).SetCaption(Text(key));
    }
}

// Writes the row's values into its cells through each column's Show. While a cell is being
// changed, only columns without an editor are rewritten, so a computed cell follows the typing
// without disturbing it.
void TDeclaredItemsFrame::ObjectToItem(TItem& item)
{
    const TObject* row = RowOf(item);
    if (row == nullptr)
        return;
    const bool editable = CellsEditable();
    const int count = std::min(ListView().Columns().Count(), static_cast<int>(FSpec.Columns.size()));
    for (int index = 0; index < count; ++index) {
        const TItemColumn& declared = FSpec.Columns[static_cast<std::size_t>(index)];
        // The cell being typed into keeps what was typed; the cells nobody types follow it.
        if (declared.Cell.Show == nullptr || (InCellChange() && declared.Editor != TCellEditor::None))
            continue;
        item.SetValues(index, CellOf(declared.Cell.Show(*row)));
        // A row can narrow what its column allows but not widen it. Typable is asked only for
        // columns with a Show, because the others have been passed over above.
        if (declared.Cell.Typable != nullptr)
            item.SetCellEditable(index, editable && declared.Cell.Typable(*row));
    }
}

// Reads the typed cells first and hands them to the row afterwards. The result is All when nothing
// was refused, SomeKeptBack when a refusal was passed over, and Stopped when one was reported to
// the user. A negative onlyColumn means every column; values taken before a refusal stay in the
// row.
TDeclaredItemsFrame::TTaken TDeclaredItemsFrame::TakeRow(TItem& item, bool validate, int onlyColumn)
{
    TObject* row = RowOf(item);
    if (row == nullptr)
        return TTaken::All;
    // Nothing was typed into columns that take no input now.
    if (!CellsEditable())
        return TTaken::All;
    const int count = std::min(ListView().Columns().Count(), static_cast<int>(FSpec.Columns.size()));
    // Read before any is taken: a value taken may change what another cell of the row shows.
    std::vector<std::pair<int, TCellValue>> typed;
    for (int index = 0; index < count; ++index) {
        const TItemColumn& declared = FSpec.Columns[static_cast<std::size_t>(index)];
        if (!Typed(declared.Editor) || declared.Cell.Take == nullptr ||
            (onlyColumn >= 0 && index != onlyColumn))
            continue;
        TCellValue value = TypedIn(item, index, declared.Editor);
        // A cell that still equals what the row shows counts as untouched. Taking it again could
        // overwrite a value that another cell of the row has just changed.
        if (FSpec.TakeChangedCellsOnly && declared.Cell.Show != nullptr && declared.Cell.Show(*row) == value)
            continue;
        typed.emplace_back(index, std::move(value));
    }
    TTaken taken = TTaken::All;
    for (const auto& [index, value] : typed) {
        const TItemColumn& declared = FSpec.Columns[static_cast<std::size_t>(index)];
        // Take answers false for a value it refuses. Without validation, or without a message to
        // show, the loop goes on, so one refused cell does not hold back those after it.
        if (declared.Cell.Take(*row, value))
            continue;
        taken = TTaken::SomeKeptBack;
        if (!validate || declared.RefusedKey.empty())
            continue;
        // The refused cell is selected and focused before the message, so the user is back in it
        // once the message is closed.
        ListView().Items().Select(item, index);
        item.ScrollIntoView();
        ListView().setFocus(Qt::OtherFocusReason);
        const std::string* text = std::get_if<std::string>(&value);
        // The message counts rows from one, so the row at index 0 is called 1. A refused date has
        // no text here and is passed as an empty string.
        ErrorMsg(GTL_LngStr(
            FSpec.Section, declared.RefusedKey,
            GTL_StrArgsA(std::to_string(item.Index() + 1), text != nullptr ? *text : std::string()), 2));
        return TTaken::Stopped;
    }
    return taken;
}

bool TDeclaredItemsFrame::ItemToObject(TItem& item, bool validate)
{
    // Only a reported refusal fails the row; values quietly kept back let it pass.
    if (TakeRow(item, validate) == TTaken::Stopped)
        return false;
    const TObject* row = RowOf(item);
    // Judges the row after its cells have been taken, since it looks at the object and not at the
    // grid. A refusal does not undo the values already taken.
    if (validate && row != nullptr && FSpec.RowAccepted != nullptr && !FSpec.RowAccepted(*row)) {
        ErrorMsg(GTL_LngStr(FSpec.Section, FSpec.RowRefusedKey));
        return false;
    }
    return true;
}

void TDeclaredItemsFrame::EditEnded(TItem& item, int column)
{
    // Ends of editing that come during a bulk update are ignored.
    if (RowOf(item) == nullptr || Updating())
        return;
    // Cells that derive from one another: the edited one alone, and the others follow it.
    const TTaken taken = TakeRow(item, false, FSpec.TakeChangedCellsOnly ? column : -1);
    // The derived frame is told before the row is shown again, so whatever it changes in the
    // object appears in the cells at once. It is told of a refused value too.
    CellTaken(item, column);
    // A refused value stays in its cell for the user to mend.
    if (taken == TTaken::All)
        ShowItem(item);
    Changed();
}

void TDeclaredItemsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    Listcontrols::TSmartListItems& rows = ListView().Items();
    // A selection that already exists is kept. A negative FirstCell means that no cell is chosen
    // at the start, and a column not present in the grid is not chosen either.
    if (FSpec.FirstCell >= 0 && FSpec.FirstCell < ListView().Columns().Count() && GetItemCount() > 0 &&
        rows.Selected() == nullptr)
        rows.Select(rows.GetItems(0), FSpec.FirstCell);
    UpdateButtons();
}

// The object names of the child widgets and actions serve as text keys in the spec's section; a
// child without a name or a text keeps what it shows.
void TDeclaredItemsFrame::ApplyTexts()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        const std::optional<std::string> text = GTL_FindText(FSpec.Section, ToStdString(child->objectName()));
        if (child->objectName().isEmpty() || !text)
            continue;
        if (auto* label = qobject_cast<QLabel*>(child))
            label->setText(ToQString(*text));
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            button->setText(ToQString(*text));
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            group->setTitle(ToQString(*text));
    }
    for (QAction* action : findChildren<QAction*>()) {
        if (action->objectName().isEmpty())
            continue;
        if (const std::optional<std::string> text =
                GTL_FindText(FSpec.Section, ToStdString(action->objectName())))
            action->setText(ToQString(*text));
    }
    ShowCaptions();
    // Has to follow the loop over the children: a text found under the Remarks button's name would
    // replace the caption that depends on the document, and this puts it back.
    UpdateButtons();
}

// Collects the state of the rows once and lets RowButtonEnabled decide for each button. An empty
// answer leaves the button as it is, so a state set elsewhere is not overwritten.
void TDeclaredItemsFrame::UpdateButtons()
{
    Listcontrols::TSmartListItems& rows = ListView().Items();
    const TSmartListItem* selected = rows.Selected();
    TRowsState state;
    state.rows = GetItemCount();
    state.checked = GetCheckedCount();
    state.firstChecked = IsFirstChecked();
    state.lastChecked = IsLastChecked();
    // Minus one stands for no selection, since 0 is the first row.
    state.selected = selected != nullptr ? selected->Index() : -1;
    state.changeable = Objects() != nullptr && RowsChangeable();
    const Gxdataspace::TBasicDocument* document = RemarksDocument();
    bool renamed = false;
    for (const auto& [kind, button] : FButtons) {
        if (kind == TItemButtonKind::Remarks) {
            // Set only when it changes: set plain on each highlighted row, it lost its letter. A new
            // caption comes after the window gave its letters, so the window gives them again.
            const QString caption =
                Text(RemarksCaptionKey(document != nullptr ? document->Header<"remarks">().GetValue() : ""));
            // Compared without the marker, because the button's text may carry the letter given to
            // it; compared as it stands, it would differ from the caption on every call.
            if (WithoutMnemonicMarker(button->text()) != caption) {
                button->setText(caption);
                renamed = true;
            }
        } else if (const std::optional<bool> on = RowButtonEnabled(kind, FSpec.Rows, state)) {
            button->setEnabled(*on);
        }
    }
    if (renamed)
        GiveMnemonics(*window());
    // Stripes go by position, so they are redrawn here, on the path that moves, deletions and
    // checks all take.
    ShadeRows();
    UpdateOwnControls();
}

void TDeclaredItemsFrame::ShadeRows()
{
    if (FSpec.Shading == TRowShading::None)
        return;
    for (int row = 0; row < GetItemCount(); ++row) {
        TSmartListItem& item = ListView().Items().GetItems(row);
        // Rows at indexes 0 and 2 are white and those at 1 and 3 darker. QColor divides the
        // brightness by the factor over 100, so 105 takes 255 down to about 243.
        const QColor plain = row % 2 == 1 ? QColor(Qt::white).darker(StripeDarkness) : QColor(Qt::white);
        item.SetColor(FSpec.Shading == TRowShading::StripedChecked && item.Checked() ? CheckedRowColour
                                                                                     : plain);
    }
}

// The buttons and shading come first, so that RowsChanged() finds the frame already up to date.
void TDeclaredItemsFrame::Changed()
{
    UpdateButtons();
    RowsChanged();
}

void TDeclaredItemsFrame::PickRows()
{
    PickObjects();
}

void TDeclaredItemsFrame::EditRemarks()
{
    Gxdataspace::TBasicDocument* document = RemarksDocument();
    if (document == nullptr)
        return;
    // The window is made at the first use and kept for later ones; a frame that provides none
    // leaves the button without effect.
    if (FRemarksWnd == nullptr)
        FRemarksWnd = MakeRemarksWnd();
    if (FRemarksWnd == nullptr)
        return;
    // The dictionary is loaded once for the kept window, not at each opening.
    if (!FRemarksWnd->DictionaryLoaded()) {
        const TWaitCursor wait;
        FRemarksWnd->LoadDictionary();
    }
    // Set at every opening, because the kept window may still hold the text of an earlier,
    // cancelled edit. The document and the dictionary change only when the user accepts.
    FRemarksWnd->SetRemarks(document->Header<"remarks">().GetValue());
    if (FRemarksWnd->exec() == QDialog::Accepted) {
        document->Header<"remarks">().SetValue(FRemarksWnd->GetRemarks());
        FRemarksWnd->SaveDictionary();
    }
}

void TDeclaredItemsFrame::SortByName()
{
    // With fewer than two rows there is nothing to sort, so the question is not asked either. The
    // prompt comes from this fixed section, whatever section the spec names.
    if (GetItemCount() < 2 ||
        (FSpec.AskBeforeSort && !ConfirmMsg(GTL_LngStr("PRODUCTSGRIDFRAME", "SortPrompt"))))
        return;
    SortRows();
}

void TDeclaredItemsFrame::SortRows()
{
    // One bulk change of the list; the buttons and the owner follow the rows also after a failure.
    ListView().BeginUpdate();
    // Its destructor ends the update and reports the change on a normal return and on an exception
    // alike. It is created right after BeginUpdate and before the wait cursor, so the cursor
    // object is gone by the time the owner is told.
    struct TResume
    {
        TDeclaredItemsFrame& frame;
        ~TResume()
        {
            frame.ListView().EndUpdate();
            frame.Changed();
        }
    } resume{*this};
    const TWaitCursor wait;
    ValidateItems(false);
    Listcontrols::TSmartListView& list = ListView();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(GetItemCount()));
    // The names are the texts shown in the sort column, in the present order of the rows, so an
    // index in this vector is a row's position in the grid.
    for (int row = 0; row < GetItemCount(); ++row)
        names.push_back(ToStdString(list.Items().GetItems(row).GetValues(FSpec.SortColumn).toString()));
    // Orders by the rules of the default locale, so accented letters fall where its alphabet puts
    // them and not by their character codes.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto compare = [&collator](const std::string& a, const std::string& b) {
        return collator.compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                                QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
    };
    // Each pair names two positions at that step, so the exchanges must run in the order given,
    // with the items fetched anew. For C, A, B, exchanging 0 with 1 and then 1 with 2 gives A, B,
    // C.
    for (const auto& [first, second] : SortingExchanges(names, compare))
        SwapItems(list.Items().GetItems(first), list.Items().GetItems(second));
}

bool TDeclaredItemsFrame::IsListFocused() const
{
    // The window's focus child, also while another window is active.
    const QWidget* focused = window()->focusWidget();
    // The ancestor test also counts a focused child of the list, such as a cell's editor.
    return focused != nullptr && (focused == &ListView() || ListView().isAncestorOf(focused));
}

// Requires the frame's main layout to be a vertical box. BuildButtons finds the button row in it
// by index during construction, so a derived frame may insert its own widgets afterwards.
QVBoxLayout& TDeclaredItemsFrame::FrameLayout() const
{
    return *qobject_cast<QVBoxLayout*>(layout());
}

QString TDeclaredItemsFrame::Text(std::string_view key) const
{
    return ToQString(GTL_LngStr(FSpec.Section, key));
}

} // namespace Velmocommons
