/*
 * Ties the list on screen to the document's rows: the rules object decides columns, texts and what
 * an edit changes, and the frame carries its answers into the list and the user's input back. An
 * edited cell goes through CellChanged to the rules, whose writes return to the row before the
 * summary and the owner's event follow. The frame's own writes run under TUpdating, so they are
 * not taken for edits. Document-wide commands pass to m_commands. UpdateControls sets the buttons
 * from one computed set of states, which has to be renewed when rows, selection or facts change.
 */
#include "client/documents/itemsgrid/ProductsGridFrame.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/dialogs/ExtendedItemOptionsWnd.h"
#include "client/documents/dialogs/ItemTranslatedValuesWnd.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/itemsgrid/GridDocumentCommands.h"
#include "client/documents/itemsgrid/ProductsGridCells.h"
#include "client/documents/itemsgrid/rules/GridCommandStates.h"
#include "client/documents/itemsgrid/rules/GridDocumentOptions.h"
#include "client/documents/itemsgrid/rules/GridItemInit.h"
#include "client/documents/itemsgrid/rules/GridRowCommands.h"
#include "client/documents/itemsgrid/rules/GridRowMapping.h"
#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "client/documents/itemsgrid/rules/GridSort.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_ProductsGridFrame.h" // made by uic from ProductsGridFrame.ui

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include <optional>
#include <string>
#include <utility>

namespace Clientdocuments {

using Listcontrols::TSmartListItem;
using C = TGridColumn;
using M = TProductsGridMode;

namespace {

const char* const Section = "PRODUCTSGRIDFRAME";

QString Text(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(Section, key));
}

// Null for an item that stands for no object. The cast is unchecked, so whatever sets Data has to
// put a data object there.
Datacore::TBasicDataObject* ObjectOf(const TSmartListItem& item)
{
    return static_cast<Datacore::TBasicDataObject*>(item.Data);
}

// Gives the horizontal part only; DrawGridCell adds the vertical centring when it draws the text.
Qt::Alignment AlignmentOf(TCellAlignment alignment)
{
    switch (alignment) {
    case TCellAlignment::Centre:
        return Qt::AlignHCenter;
    case TCellAlignment::Right:
        return Qt::AlignRight;
    case TCellAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Names compared as the user's locale orders them, letter case included.
int CompareInUserLocale(const std::string& a, const std::string& b)
{
    // Built once, at the first comparison, because a sort calls this for many pairs; a default
    // locale set later is not picked up.
    static const QCollator collator = [] {
        QCollator made{QLocale()};
        made.setCaseSensitivity(Qt::CaseSensitive);
        return made;
    }();
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b));
}

// The list control's button picture of the item options; the dictionary's button shows "...".
constexpr int ItemOptionsPicture = 3;
constexpr int DictionaryPicture = -1;
// The two columns StockMarkerOf reads from the records selected in the pick window.
constexpr std::uint32_t ProductIdColumn = Fieldnames::ColumnId<Gxdataspace::TProduct, "id">();
constexpr std::uint32_t StockItemColumn = Fieldnames::ComputedFieldId<"product_stock_item">();

} // namespace

// Sets the inherited pick options, hooks the list's events, then loads the command controls and
// wires them. The selection handler and UpdateControls both use the control pointers that setupUi
// fills in, so nothing before that call may change the selection or update the controls.
TProductsGridFrame::TProductsGridFrame(Clientcommons::TServerConnection& connection,
                                       Clientdictionaries::TProductsPickWnd& pickWindow,
                                       Companysettings::TMySettings& settings, QWidget* parent)
    : TObjectsFrame(parent), m_connection(connection), m_pickWindow(pickWindow), m_settings(settings),
      m_commands(std::make_unique<TGridDocumentCommands>(*this)),
      m_ui(std::make_unique<Ui::TProductsGridFrame>())
{
    setObjectName(QStringLiteral("ProductsGridFrame"));
    FPickMode = 2;
    // PickProductIntoRow turns this off for its single pick and puts it back afterwards.
    FMultiPick = true;
    FBulkPickLoad = true;
    SetPickWindow(&m_pickWindow);
    // The inherited add and pick buttons give way to the command controls loaded further down.
    BAdd->hide();
    SBPick->hide();
    Listcontrols::TSmartListView& list = ListView();
    list.SetNavigationMode(Listcontrols::nmGrid);
    list.AllowControlsInGrid = true;
    list.GridLines = false;
    list.OnSelectionChanged = [this](Listcontrols::TSmartListView&) { UpdateControls(); };
    // Leaving the grid by keyboard, Tab past the last cell among them, goes to the first control
    // under it that takes the focus: a stray Tab adds no empty row.
    list.OnWantToExit = [this](QObject&) {
        // Tried in this order; the first control that is both visible and enabled takes the focus,
        // and with none of them available no focus is set here.
        for (QWidget* next :
             std::initializer_list<QWidget*>{m_ui->CBFlagZeroRate, m_ui->BAddEmpty, m_ui->BInventory}) {
            if (next->isVisible() && next->isEnabled()) {
                next->setFocus();
                return;
            }
        }
    };
    // Once the fiscal receipt is printed no cell may be edited. NameCellKey makes the same test
    // for the dialogs it opens, which do not pass through here.
    list.OnWantStartEditing = [this](Listcontrols::TSmartListView&, TSmartListItem&, int, bool& allow) {
        allow = !m_rules.Facts().fiscalReceiptPrinted;
    };
    // ListEndEditing asks the server about a typed name, so it runs through the same guard as the
    // button commands.
    list.OnEndEditing = [this](TSmartListItem& item, int column) {
        Velmocommons::RunGuarded([&] { ListEndEditing(item, column); });
    };
    list.OnItemKeyDown = [this](Listcontrols::TSmartListView&, TSmartListItem& item, int column, int& key,
                                Qt::KeyboardModifiers modifiers) { NameCellKey(item, column, key, modifiers); };
    // Where the name cell picks a product its button opens the dictionary for that row; a button
    // in any other case opens the edit dialog of its column.
    list.OnEditButton = [this](Listcontrols::TSmartListView& view, TSmartListItem& item, int column) {
        if (column == m_rules.Columns().IndexOf(C::Name) && NameCellPicksProduct(m_rules.Mode()))
            PickProductIntoRow(item.Index());
        else
            view.OpenEditDialog(item, column);
    };
    list.OnDrawCell = [this](Listcontrols::TSmartListView& view, TSmartListItem& item, int column, const QString& text,
                             const QRect& rect, QPainter& painter, bool& defaultDraw) {
        // The list's own drawing is switched off, so DrawGridCell has to paint background, text
        // and lines itself.
        defaultDraw = false;
        DrawGridCell({view, item, column, text, rect, m_rules, isEnabled()}, painter);
    };
    auto* commands = new QWidget(this);
    // Has to come before ApplyTexts, which finds the actions by object name, and before
    // ConnectCommands, which uses the control pointers set here.
    m_ui->setupUi(commands);
    layout()->addWidget(commands);
    ApplyTexts(*commands);
    ConnectCommands();
    // Insert and Ctrl+N add a row from the keyboard, where the document takes rows that way.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Insert), QKeySequence(QKeySequence::New)}) {
        auto* shortcut = new QShortcut(keys, this);
        // The keys work while the focus is in this frame or one of its children, so they act from
        // the list and from the buttons, but not from elsewhere in the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // The states are computed at the key press and not when the shortcut is made, because
            // the mode, the rows and the enabled state change during the frame's life.
            if (CommandStates().newRowByKeyboard)
                Velmocommons::RunGuarded([this] { AddEmptyRow(); });
        });
    }
    UpdateControls();
}

// The callbacks capture this, and the list lives on past the body of this destructor: a callback
// fired while the list is torn down would reach members already destroyed.
TProductsGridFrame::~TProductsGridFrame()
{
    Listcontrols::TSmartListView& list = ListView();
    list.OnSelectionChanged = nullptr;
    list.OnWantToExit = nullptr;
    list.OnWantStartEditing = nullptr;
    list.OnEndEditing = nullptr;
    list.OnItemKeyDown = nullptr;
    list.OnEditButton = nullptr;
    list.OnDrawCell = nullptr;
}

void TProductsGridFrame::ApplyTexts(QWidget& commands)
{
    Clientdocuments::ApplyFrameTexts(commands, Section);
    // The menu actions get their captions in a pass of their own, looked up by object name; an
    // action without a text in the section keeps the caption it has from the form.
    for (QAction* action : commands.findChildren<QAction*>())
        if (const std::optional<std::string> text =
                Velmocommons::GTL_FindText(Section, Velmocommons::ToStdString(action->objectName())))
            action->setText(Velmocommons::ToQString(*text));
}

void TProductsGridFrame::ConnectCommands()
{
    Ui::TProductsGridFrame& ui = *m_ui;
    for (const auto& [button, icon] :
         {std::pair{ui.BUp, QStyle::SP_ArrowUp}, std::pair{ui.BDown, QStyle::SP_ArrowDown},
          std::pair{ui.BDelete, QStyle::SP_TrashIcon}, std::pair{ui.BSort, QStyle::SP_FileDialogListView}})
        button->setIcon(style()->standardIcon(icon));
    // Split buttons: the caption keeps clear of the arrow, and either part pops the menu.
    const auto menu = [](QToolButton* owner, std::initializer_list<QAction*> actions) {
        // The menu is a child of its button and is freed with it. Adding actions to a menu does
        // not hand over their ownership.
        owner->setMenu(new QMenu(owner));
        owner->menu()->addActions(actions);
    };
    menu(ui.BGDN, {ui.popDrawGDN, ui.popVerifyAvailability, ui.popAcceptStocks});
    menu(ui.BGRN, {ui.popDrawGRN, ui.popAcceptSupply});
    menu(ui.BDispatchAndReturn, {ui.popDispatch, ui.popReturn});
    menu(ui.BDiscounts, {ui.popDiscounts, ui.popPriceLists});
    menu(ui.BComment, {ui.popPrintableRemarks, ui.popKad});
    // Kept aside because UpdateControls takes the menu off the button and puts it back. While it
    // is off, it stays alive as the button's child.
    m_remarksMenu = ui.BComment->menu();

    const auto guarded = [this](auto handler) {
        return [this, handler] { Velmocommons::RunGuarded(handler); };
    };
    // The event is captured by reference and looked at when the command runs, so the owner may set
    // its handler after this frame is built. An event without a handler does nothing.
    const auto fire = [this](std::function<void(TProductsGridFrame&)>& event) {
        return [this, &event] {
            if (event)
                event(*this);
        };
    };
    // The kind goes to the owner unchanged: the dispatch command passes 1 and the return command
    // 3. The handler is looked up at the time of the command, as in fire.
    const auto dispatch = [this](int kind) {
        return [this, kind] {
            if (OnDispatchOrReturn)
                OnDispatchOrReturn(*this, kind);
        };
    };
    const auto run = [&](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, guarded(handler));
    };
    run(ui.popDrawGDN, fire(OnDrawGDN));
    run(ui.popVerifyAvailability, fire(OnVerifyAvailability));
    run(ui.popAcceptStocks, fire(OnAcceptStocks));
    run(ui.popDrawGRN, fire(OnDrawGRN));
    run(ui.popAcceptSupply, fire(OnAcceptStocks));
    run(ui.popDispatch, dispatch(1));
    run(ui.popReturn, dispatch(3));
    run(ui.popDiscounts, [this] { EditDiscounts(); });
    run(ui.popPriceLists, [this] { SelectPriceList(); });
    run(ui.popPrintableRemarks, [this] { EditPrintableRemarks(); });
    run(ui.popKad, [this] { EditKsefDescriptions(); });

    const auto click = [&](QAbstractButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, guarded(handler));
    };
    click(ui.BAddEmpty, [this] { AddEmptyRow(); });
    click(ui.BAddFromList, [this] { PickProducts(); });
    click(ui.BAddFiscal, [this] { PickProducts(); });
    click(ui.BInventory, [this] { PickProducts(); });
    click(ui.BUp, [this] { MoveSelectedRow(-1); });
    click(ui.BDown, [this] { MoveSelectedRow(1); });
    click(ui.BDelete, [this] { DeleteSelectedRow(); });
    click(ui.BSort, [this] { SortRows(); });
    click(ui.BPlannedStocks, fire(OnPlannedStocks));
    click(ui.BFunds, fire(OnEditFunds));
    click(ui.BComment, [this] { CommentClicked(); });
    // Popped up, not run in the key's own handling: QToolButton::showMenu would hold the key press
    // (and the window over it) until the menu and the window its command opens are closed.
    for (QToolButton* menuOwner : {ui.BGDN, ui.BGRN, ui.BDispatchAndReturn, ui.BDiscounts})
        connect(menuOwner, &QToolButton::clicked, menuOwner,
                [menuOwner] { Velmocommons::TBaseForm::ShowButtonMenu(menuOwner, menuOwner->menu()); });
    // Listens to clicked and not toggled: the setChecked call in SetObjectList raises no clicked
    // signal, so showing a document does not write the flag back into it. For a document that is
    // no margin invoice only the summary is computed again.
    connect(ui.CBFlagZeroRate, &QCheckBox::clicked, this, [this](bool checked) {
        if (auto* margin = dynamic_cast<Gxdataspace::TMarginInvoice*>(m_rules.Document()))
            margin->GetMarginInvoiceData()->Prop<"flag_zero_rate">().SetValue(checked);
        UpdateSummary();
    });
}

// Puts the summary label beside the buttons when both fit into the frame's width, and otherwise
// into its own row. A label already beside the buttons is taken out before measuring, so that the
// row's size hint counts the buttons alone; left in, its width would be counted twice.
void TProductsGridFrame::PlaceSummary()
{
    // The buttons' row keeps the width it had when its form was last laid out; buttons shown or
    // hidden since then count only once it is measured again.
    m_ui->ButtonsRow->invalidate();
    const bool wasBeside = m_ui->ButtonsRow->indexOf(m_ui->LSummary) >= 0;
    if (wasBeside) {
        m_ui->ButtonsRow->removeWidget(m_ui->LSummary);
    }
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    // With buttons 500 wide, a spacing of 6 and a label of 180, the sum is 686: the label fits
    // beside them in a room of 690 and goes to its own row in one of 680. A negative spacing
    // counts as 0.
    const bool beside = m_ui->ButtonsRow->sizeHint().width() + std::max(m_ui->ButtonsRow->spacing(), 0) +
                            m_ui->LSummary->sizeHint().width() <=
                        room;
    // The placement stays as it was, so only a label taken out for the measuring has to go back;
    // one in SummaryRow was not touched.
    if (beside == wasBeside) {
        if (beside) {
            m_ui->ButtonsRow->addWidget(m_ui->LSummary);
        }
        return;
    }
    // Needed when the label moves up beside the buttons. When it moves down, it has already left
    // ButtonsRow and this call finds nothing to remove.
    m_ui->SummaryRow->removeWidget(m_ui->LSummary);
    (beside ? m_ui->ButtonsRow : m_ui->SummaryRow)->addWidget(m_ui->LSummary);
}

void TProductsGridFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsFrame::resizeEvent(event);
    PlaceSummary();
}

// Attach goes first, so that the rules already describe the new list when the base frame takes it
// over. When it answers false, the base frame and the controls are left as they were.
void TProductsGridFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    if (!m_rules.Attach(list))
        return;
    TObjectsFrame::SetObjectList(list);
    if (m_rules.Mode() == M::Margin)
        m_ui->CBFlagZeroRate->setChecked(m_rules.Facts().flagZeroRate);
}

// The rules are refreshed first, because the rows, the button states and the summary are all
// worked out from what they hold.
void TProductsGridFrame::RefreshItems()
{
    m_rules.Refresh();
    TObjectsFrame::RefreshItems();
    UpdateControls();
    UpdateSummary();
}

void TProductsGridFrame::StocksChanged()
{
    // The same rows and columns: only a row whose stock moved has texts to build, and only the cells
    // its move changed; the shortage marks show as the list is drawn again.
    Listcontrols::TSmartListView& list = ListView();
    list.BeginUpdate();
    for (int row = 0; row < GetItemCount(); ++row) {
        TItem& item = list.Items().GetItems(row);
        // The map is keyed by item address, and a new item can get the address of a freed one, so
        // the recorded object is compared with the item's as well. A row without a matching record
        // is built in full.
        const auto shown = m_shownRows.find(&item);
        if (shown == m_shownRows.end() || &shown->second.row.Object() != item.Data) {
            ObjectToItem(item);
        } else if (const TRowStockState now = shown->second.row.StockState(); now != shown->second.stock) {
            // A copy: showing the row takes the item out of the map first.
            const TGridRow gridRow = shown->second.row;
            ShowRow(item, gridRow, ScopeOfStockChange(shown->second.stock, now));
        }
    }
    list.EndUpdate();
    UpdateSummary();
}

void TProductsGridFrame::SetupColumns()
{
    Listcontrols::TSmartListView& list = ListView();
    list.Columns().Clear();
    for (const TGridColumnPlan& plan : m_rules.Columns().Columns()) {
        Listcontrols::TSmartListColumn& column = list.Columns().Add();
        column.SetCaption(plan.titleKey.empty() ? QString() : Text(plan.titleKey.c_str()));
        column.SetAlignment(AlignmentOf(plan.alignment));
        column.Editable = plan.editable;
        if (plan.column == C::Name) {
            // Two separate choices: options selects the dialog behind the cell, picks selects what
            // the button does. Where only picks holds, the button opens the dictionary while
            // EditDialog may still hold the translations, which Alt+Enter reaches through
            // NameCellKey.
            const bool options = NameOpensItemOptions(m_rules.Mode(), m_rules.Facts().kind);
            const bool picks = NameCellPicksProduct(m_rules.Mode());
            column.ShowEditButton = options || picks;
            if (options)
                column.EditDialog = &m_commands->ItemOptionsWindow();
            else
                column.EditDialog = m_commands->NameTranslationsWindow();
            column.EditButtonPicture = picks ? DictionaryPicture : ItemOptionsPicture;
        }
        if (plan.column == C::Status) {
            column.EditMode = Listcontrols::emComboList;
            for (const std::string& caption : OrderStatusCaptions())
                column.StringValues.append(Velmocommons::ToQString(caption));
        }
    }
    // Without columns there are no shares to lay out, so the call is skipped.
    if (m_rules.Columns().Count() > 0)
        SetColumnLayout(m_rules.Columns().NormalisedShares());
}

void TProductsGridFrame::UpdateItems()
{
    // The records are keyed by item address and mean nothing once the rows are made afresh.
    m_shownRows.clear();
    TItemsGridRules::TUpdating updating(m_rules);
    // RowObjects gives one object for each grid row, so the base method is called directly. The
    // override below is for a whole correction record, which becomes two rows.
    for (Datacore::TBasicDataObject* row : m_rules.RowObjects())
        TObjectsFrame::AddItemForObject(*row);
}

// Adds a correction record as two rows, before and then after, and returns the after row. The
// order matters: DrawGridCell takes the even row for the first of a pair, and ItemDeleting looks
// for the partner right below a before row or right above an after row.
TProductsGridFrame::TItem* TProductsGridFrame::AddItemForObject(TObject& object)
{
    const auto* correction = dynamic_cast<const Gxdataspace::TCrtInvoiceRecord*>(&object);
    if (m_rules.Mode() != M::Correction || correction == nullptr)
        return TObjectsFrame::AddItemForObject(object);
    TItemsGridRules::TUpdating updating(m_rules);
    TObjectsFrame::AddItemForObject(*correction->GetBefore());
    return TObjectsFrame::AddItemForObject(*correction->GetAfter());
}

void TProductsGridFrame::ObjectToItem(TItem& item)
{
    if (const Datacore::TBasicDataObject* row = ObjectOf(item))
        ShowRow(item, TGridRow(*row), TCellScope::All);
}

// Writes the texts, placeholders and editability of the cells in the wanted scope and leaves the
// other cells alone. TUpdating keeps CellChanged from passing these writes to the rules as edits.
// The loop ends at the shorter of the rules' cells and the item's, so neither is read past its
// end.
void TProductsGridFrame::ShowRow(TItem& item, const TGridRow& gridRow, TCellScope scope)
{
    TItemsGridRules::TUpdating updating(m_rules);
    const std::vector<TGridCell> cells = m_rules.CellsOf(gridRow, scope);
    for (int column = 0; column < static_cast<int>(cells.size()) && column < item.CellCount(); ++column) {
        if (!InCellScope(m_rules.Columns().KindAt(column), scope))
            continue;
        const TGridCell& cell = cells[static_cast<std::size_t>(column)];
        item.GetCell(column).Placeholder = Velmocommons::ToQString(cell.placeholder);
        item.SetCellEditable(column, cell.editable);
        // A cell that already shows the text needs no refresh: redrawing every row stays cheap.
        const QString text = Velmocommons::ToQString(cell.text);
        if (item.GetValues(column) != QVariant(text))
            item.SetValues(column, text);
    }
    // After the writes above, each of which took the item out.
    m_shownRows.insert_or_assign(&item, TShownRow{gridRow, gridRow.StockState()});
}

// Reads the texts as the row shows them now, typed ones included. The placeholder is passed as
// empty, so a hint shown in an empty cell does not reach the rules as a value.
std::vector<TGridCell> TProductsGridFrame::CellsOfItem(const TItem& item) const
{
    std::vector<TGridCell> cells;
    for (int column = 0; column < item.CellCount(); ++column)
        cells.push_back({item.GetValues(column).toString().toStdString(), item.GetCell(column).Editable, ""});
    return cells;
}

// Hands all the row's cells to the rules to write into its object. False only for an item without
// an object; the validate argument has no effect.
bool TProductsGridFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Datacore::TBasicDataObject* row = ObjectOf(item);
    if (row == nullptr)
        return false;
    m_rules.WriteBack(TGridRow(*row), CellsOfItem(item));
    return true;
}

void TProductsGridFrame::CellChanged(TItem& item, int column)
{
    // The item no longer shows only what its object held: the next stock change builds it again.
    m_shownRows.erase(&item);
    // The grid's own writes: the rules would ignore them, so the row's texts are not even read.
    if (Updating() || m_rules.Updating())
        return;
    Datacore::TBasicDataObject* row = ObjectOf(item);
    const std::optional<TGridRow> gridRow = row != nullptr ? std::optional<TGridRow>(*row) : std::nullopt;
    // The rules get every cell of the row and not just the edited one, since a change in one can
    // call for new texts in others. They answer with those texts, or with processed false when
    // there is nothing to follow up.
    const TCellChange change = m_rules.CellChanged(gridRow ? &*gridRow : nullptr, column, CellsOfItem(item));
    if (!change.processed)
        return;
    {
        // Writing these texts leads back into CellChanged, which stops at the Updating test. The
        // block ends the guard before the summary and the owner's event run.
        TItemsGridRules::TUpdating updating(m_rules);
        for (const TCellWrite& write : change.writes)
            item.SetValues(write.column, Velmocommons::ToQString(write.text));
    }
    UpdateSummary();
    // Comes last, so the owner's handler finds the dependent cells and the summary already
    // renewed.
    if (OnObjectChanged && row != nullptr)
        OnObjectChanged(*this, *row, column);
}

void TProductsGridFrame::ListEndEditing(TItem& item, int column)
{
    Datacore::TBasicDataObject* row = ObjectOf(item);
    if (row == nullptr)
        return;
    {
        // The typed text has to be in the object before the server is asked, because the refresh
        // below works on the record with its new name.
        TItemsGridRules::TUpdating updating(m_rules);
        ItemToObject(item, false);
    }
    // A typed dictionary name brings its stock marker, fiscal data and VAT rate into the row.
    Gxdataspace::TStockManagingRecordBase* record = TGridRow(*row).Item();
    if (record != nullptr && m_rules.Mode() != M::Correction && column == m_rules.Columns().IndexOf(C::Name)) {
        Velmocommons::TWaitCursor wait;
        Clientcommons::TObjectStore store(m_connection);
        record->RefreshStockInfo(store.Sender(), false);
        record->RefreshFiscalData(store.Sender(), true);
    }
    // The edited cell shows its value as the row keeps it (a price with the decimals it now has).
    ObjectToItem(item);
}

// In a correction, deleting either row deletes the pair. The owner is asked once and may refuse;
// then the partner row goes, and then the record itself. Deleting the partner under TUpdating
// leads back here and ends at the Updating test with allow set, so the owner is not asked twice.
void TProductsGridFrame::ItemDeleting(TItem& item, bool& allow)
{
    if (m_rules.Mode() != M::Correction) {
        TObjectsFrame::ItemDeleting(item, allow);
        return;
    }
    allow = true;
    // The partner row of a pair goes with the row the user deleted.
    if (m_rules.Updating())
        return;
    const TGridRow row(*ObjectOf(item));
    Gxdataspace::TCrtInvoiceRecord* correction = row.Correction();
    if (correction == nullptr)
        return;
    if (OnCanDelete) {
        OnCanDelete(*this, *correction, allow);
        if (!allow)
            return;
    }
    {
        TItemsGridRules::TUpdating updating(m_rules);
        // With a pair in rows 4 and 5, deleting row 4, the before part, gives partner 5, and
        // deleting row 5 gives partner 4.
        const int partner = row.IsBefore() ? item.Index() + 1 : item.Index() - 1;
        if (partner >= 0 && partner < GetItemCount())
            ListView().Items().Delete(ListView().Items().GetItems(partner));
    }
    // Runs once for the pair and after the partner row is gone: that row points to a part of this
    // record, which the call may free.
    Objects()->MarkDeletedOrRemove(correction);
    if (OnObjectsDeleted)
        OnObjectsDeleted(*this);
}

void TProductsGridFrame::AddEmptyRow()
{
    Velmocommons::TWaitCursor wait;
    TObject* made = AddNewObject();
    // InitGridItem writes into the object after its row was added, so all rows are shown again to
    // bring the values into the cells. Without a document the row stays as AddNewObject made it.
    if (made != nullptr && m_rules.Document() != nullptr) {
        TItemsGridRules::TUpdating updating(m_rules);
        InitGridItem(m_rules.Mode(), *made, nullptr, *m_rules.Document(), m_settings);
        UpdateAllItems();
    }
    UpdateControls();
    UpdateSummary();
}

// Called before each pick, because the window keeps the settings of the pick before. An inventory
// document is limited to stock-managed products, with the scope locked; fiscalOnly is set for a
// fiscal receipt alone.
void TProductsGridFrame::ConfigurePickWindow()
{
    const bool inventory = m_rules.Facts().inventoryDocument;
    m_pickWindow.Configure({.documentType = m_rules.Facts().kind,
                            .fiscalOnly = m_rules.Mode() == M::FiscalReceipt,
                            .scope = inventory ? Clientdictionaries::TProductScope::StockManaged
                                               : Clientdictionaries::TProductScope::All,
                            .scopeLocked = inventory,
                            .supplier = ""});
}

void TProductsGridFrame::PickProducts()
{
    if (Objects() == nullptr)
        return;
    ConfigurePickWindow();
    // The chosen products come back through AddPickedObject. They change the row count and the
    // totals, hence the two updates after it.
    PickObjects();
    UpdateControls();
    UpdateSummary();
}

// F2 or Ctrl+Enter opens the dictionary where the name cell picks a product, and Alt+Enter opens
// the cell's dialog where the mode and kind give one. With Ctrl and Alt both held the dictionary
// comes first. A key taken here is set to 0 so that the list does not act on it as well.
void TProductsGridFrame::NameCellKey(TItem& item, int column, int& key, Qt::KeyboardModifiers modifiers)
{
    if (column != m_rules.Columns().IndexOf(C::Name) || !isEnabled() || m_rules.Facts().fiscalReceiptPrinted)
        return;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The keypad flag is masked out, so it does not stop F2 from counting as pressed alone.
    const bool plain = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (NameCellPicksProduct(m_rules.Mode()) &&
        ((key == Qt::Key_F2 && plain) || (enter && modifiers.testFlag(Qt::ControlModifier)))) {
        key = 0;
        // After the key's own handling is over, since the editor the key came from may end.
        QMetaObject::invokeMethod(
            this, [this, row = item.Index()] { Velmocommons::RunGuarded([&] { PickProductIntoRow(row); }); },
            Qt::QueuedConnection);
    } else if (enter && modifiers.testFlag(Qt::AltModifier) &&
               (NameOpensItemOptions(m_rules.Mode(), m_rules.Facts().kind) ||
                NameCellTranslations(m_rules.Mode(), m_rules.Facts().kind) != TItemTranslations::None)) {
        key = 0;
        QMetaObject::invokeMethod(
            this,
            [this, row = item.Index(), column] {
                // The row is captured by number and not as an item, which may have been deleted
                // before the queued call runs. PickProductIntoRow checks its number in the same
                // way.
                if (row < GetItemCount())
                    ListView().OpenEditDialog(ListView().Items().GetItems(row), column);
            },
            Qt::QueuedConnection);
    }
}

void TProductsGridFrame::PickProductIntoRow(int row)
{
    if (Objects() == nullptr || row < 0 || row >= GetItemCount() || !NameCellPicksProduct(m_rules.Mode()))
        return;
    Listcontrols::TSmartListView& list = ListView();
    // An open editor is closed before the pick, so that its text goes into the row first and
    // cannot overwrite the picked product afterwards.
    if (list.Editing())
        list.EndEditing();
    ConfigurePickWindow();
    // Restores the target and the multi-pick flag on every way out, an exception from PickObjects
    // included. A target left set would send the next ordinary pick into this row instead of
    // adding new ones.
    struct TFill
    {
        TItem*& target;
        bool multiPick;
        bool& multiPickFlag;
        ~TFill()
        {
            target = nullptr;
            multiPickFlag = multiPick;
        }
    } fill{m_rowToFill, FMultiPick, FMultiPick};
    // Tells AddPickedObject to fill this row and add none. Multi-pick goes off with it, because
    // one row takes one product.
    m_rowToFill = &list.Items().GetItems(row);
    FMultiPick = false;
    PickObjects();
    UpdateControls();
    UpdateSummary();
}

// Finds the product's stock marker in the records selected in the pick window instead of asking
// the server. The two vectors run in parallel, one entry for each record, and StockMarkersOfLoaded
// looks the id up in them. One id is asked for, so the answer is the first element.
std::uint32_t TProductsGridFrame::StockMarkerOf(std::uint32_t productId) const
{
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> markers;
    for (const Datacore::TSelectRecord* record : m_pickWindow.Frame().SelectedRecords()) {
        // A missing field counts as 0, and so does a text that is no number, for which atoll
        // returns 0.
        const auto number = [&](std::uint32_t column) -> std::uint32_t {
            const Datacore::TSelectField* field = record->GetField(record->GetOwner()->IndexOfColumn(column));
            return field != nullptr ? static_cast<std::uint32_t>(std::atoll(field->GetText().c_str())) : 0;
        };
        ids.push_back(number(ProductIdColumn));
        markers.push_back(number(StockItemColumn));
    }
    return StockMarkersOfLoaded(ids, markers, {productId}).front();
}

void TProductsGridFrame::AddPickedObject(TObject& picked, std::vector<TObject*>& newObjects)
{
    auto* product = dynamic_cast<Gxdataspace::TProduct*>(&picked);
    if (product == nullptr || m_rules.Document() == nullptr)
        return;
    // The product goes into an existing row, so nothing is added to newObjects.
    if (m_rowToFill != nullptr) {
        FillRow(*m_rowToFill, *product);
        return;
    }
    // A single row still left empty gives way to the picked product, which would otherwise stand
    // below a blank item.
    RemoveLoneEmptyItem();
    std::unique_ptr<TObject> made = Datacore::CreateDataObject(Objects()->GetTypeId(), false);
    if (made == nullptr)
        return;
    // The initialisers read the document through the item's list.
    TObject* item = made.release();
    // The list owns the item from here on; the raw pointer serves the initialiser and the caller's
    // newObjects.
    Objects()->AddItem(item);
    newObjects.push_back(item);
    InitGridItem(m_rules.Mode(), *item, product, *m_rules.Document(), m_settings);
    // Set after the initialiser, so that the marker from the pick window is the one that stays.
    if (auto* record = dynamic_cast<Gxdataspace::TStockManagingRecordBase*>(item))
        record->stockItemId = StockMarkerOf(picked.GetId());
    if (OnProductPicked)
        OnProductPicked(*this, *product);
}

// Keeps the row's object and initialises it again from the product. The owner then hears of a
// change in the name column, as after a typed name, and of the picked product. The row is shown
// first, so both handlers find its new texts.
void TProductsGridFrame::FillRow(TItem& row, Gxdataspace::TProduct& product)
{
    Datacore::TBasicDataObject* item = ObjectOf(row);
    if (item == nullptr)
        return;
    {
        TItemsGridRules::TUpdating updating(m_rules);
        InitGridItem(m_rules.Mode(), *item, &product, *m_rules.Document(), m_settings);
    }
    if (auto* record = dynamic_cast<Gxdataspace::TStockManagingRecordBase*>(item))
        record->stockItemId = StockMarkerOf(product.GetId());
    ObjectToItem(row);
    if (OnObjectChanged)
        OnObjectChanged(*this, *item, m_rules.Columns().IndexOf(C::Name));
    if (OnProductPicked)
        OnProductPicked(*this, product);
}

void TProductsGridFrame::RemoveLoneEmptyItem()
{
    // Deletes through the list control, so the object goes the same way as with a row the user
    // deletes.
    if (m_rules.HasOnlyEmptyItem() && GetItemCount() > 0)
        ListView().Items().Delete(ListView().Items().GetItems(0));
}

void TProductsGridFrame::DeleteSelectedRow()
{
    Listcontrols::TSmartListView& list = ListView();
    TSmartListItem* selected = list.Items().Selected();
    if (selected == nullptr)
        return;
    if (list.Editing())
        list.EndEditing();
    // Row and column are noted before the delete, since the selected item no longer exists when
    // the next cell is chosen.
    const int row = selected->Index();
    const int column = list.Items().SelectedCell().column;
    // An empty key means that the row may go. Otherwise the key names the text to show, and
    // nothing is deleted.
    const std::string refusal = DeleteRefusalKey(m_rules.Mode(), GetItemCount(), m_rules.Facts().kind);
    if (!refusal.empty()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(Section, refusal));
        return;
    }
    list.Items().Delete(*selected);
    // The row count is read again because a correction has lost two rows, not one. A negative
    // answer means there is no row to select.
    if (const int next = RowAfterDelete(m_rules.Mode(), row, GetItemCount()); next >= 0) {
        list.Items().Select(list.Items().GetItems(next), column);
        // The keys go on from the highlighted cell, as after an added row, not from the button.
        if (list.isEnabled())
            list.SetFocus();
    }
    UpdateSummary();
    UpdateControls();
    if (FChangeStrip != nullptr)
        Rearrange();
}

// The range is clamped here: -1 to 2 in a grid of two rows refills rows 0 and 1.
void TProductsGridFrame::RefillRows(int first, int last)
{
    for (int row = std::max(first, 0); row <= last && row < GetItemCount(); ++row)
        ObjectToItem(ListView().Items().GetItems(row));
}

// The list items stay in place and keep their objects. ExchangeRecords exchanges the two records,
// the affected rows are shown again from their objects, and the selection follows the record to
// its new row in the same column.
void TProductsGridFrame::MoveSelectedRow(int direction)
{
    Listcontrols::TSmartListView& list = ListView();
    TSmartListItem* selected = list.Items().Selected();
    if (selected == nullptr || Objects() == nullptr)
        return;
    if (list.Editing())
        list.EndEditing();
    const int row = selected->Index();
    const int column = list.Items().SelectedCell().column;
    const std::optional<int> other = MoveTarget(m_rules.Mode(), row, direction, GetItemCount());
    if (!other)
        return;
    const auto [first, last] = RowsOfMove(m_rules.Mode(), row, direction);
    // The rows' texts go into their objects first; the refill after the exchange would otherwise
    // lose whatever stands only in the cells.
    for (int index = std::max(first, 0); index <= last && index < GetItemCount(); ++index)
        ItemToObject(list.Items().GetItems(index), false);
    // The position is looked up through the object and not taken from the row number, because rows
    // come from RowObjects and need not match positions in the list. A row without an item of its
    // own is looked up by the row object.
    const auto listIndex = [&](int gridRow) {
        Datacore::TBasicDataObject* object = ObjectOf(list.Items().GetItems(gridRow));
        Datacore::TBasicDataObject* item = TGridRow(*object).Item();
        return Objects()->IndexOfItem(item != nullptr ? item : object);
    };
    ExchangeRecords(*Objects(), listIndex(row), listIndex(*other));
    RefillRows(first, last);
    list.Items().Select(list.Items().GetItems(*other), column);
}

void TProductsGridFrame::EditDiscounts()
{
    m_commands->EditDiscounts();
}

void TProductsGridFrame::SelectPriceList()
{
    m_commands->SelectPriceList();
}

void TProductsGridFrame::RecipientChanged()
{
    m_commands->RecipientChanged();
}

void TProductsGridFrame::ApplyDocumentTaxRate()
{
    m_commands->ApplyDocumentTaxRate();
}

void TProductsGridFrame::EditPrintableRemarks()
{
    m_commands->EditPrintableRemarks();
}

void TProductsGridFrame::EditKsefDescriptions()
{
    m_commands->EditKsefDescriptions();
}

// Renews the facts behind the remarks button without building the rows or the summary again, which
// remarks do not affect.
void TProductsGridFrame::RemarksChanged()
{
    m_rules.Refresh();
    UpdateControls();
}

void TProductsGridFrame::CommentClicked()
{
    // UpdateControls gives the button its menu or takes it away. Without a menu the click goes
    // straight to the printed remarks.
    if (m_ui->BComment->menu() != nullptr)
        Velmocommons::TBaseForm::ShowButtonMenu(m_ui->BComment, m_ui->BComment->menu());
    else
        EditPrintableRemarks();
}

void TProductsGridFrame::SortRows()
{
    if (Objects() == nullptr || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(Section, "SortPrompt")))
        return;
    Listcontrols::TSmartListView& list = ListView();
    Velmocommons::TWaitCursor wait;
    // Ends the list's update on every way out, so an exception from the sort does not leave the
    // list without redrawing.
    struct TUpdate
    {
        Listcontrols::TSmartListView& list;
        ~TUpdate() { list.EndUpdate(); }
    } update{list};
    list.BeginUpdate();
    ValidateItems(false);
    // Noted before UpdateAllItems, after which the selection has to be set again; -1 stands for no
    // selection and skips the loop at the end.
    const int column = list.Items().Selected() != nullptr ? list.Items().SelectedCell().column : -1;
    Datacore::TBasicDataObject* selected =
        list.Items().Selected() != nullptr ? ObjectOf(*list.Items().Selected()) : nullptr;
    // The answer replaces the object passed in: it is the one whose row is to be selected after
    // the sort.
    selected = SortItems(*Objects(), m_rules.Mode(), CompareInUserLocale, selected);
    UpdateAllItems();
    for (int row = 0; column >= 0 && row < GetItemCount(); ++row)
        if (ObjectOf(list.Items().GetItems(row)) == selected)
            list.Items().Select(list.Items().GetItems(row), column);
}

void TProductsGridFrame::SetDrawGdnAllowed(bool allowed)
{
    // An unchanged value returns early and spares the whole update of the controls.
    if (allowed == m_drawGdnAllowed)
        return;
    m_drawGdnAllowed = allowed;
    UpdateControls();
}

// Gathers what CommandStatesOf decides from and computes it anew at each call. The buttons and the
// keyboard shortcuts for a new row both go by this answer, so they cannot disagree about the same
// state.
TGridCommandStates TProductsGridFrame::CommandStates() const
{
    TGridCommandInput input;
    input.mode = m_rules.Mode();
    input.facts = m_rules.Facts();
    input.enabled = isEnabled();
    input.stockCommandsAllowed = StockCommandsAllowed;
    input.drawGdnAllowed = m_drawGdnAllowed;
    // With no signed-in user there is no right to write to the warehouse, whatever the other facts
    // say.
    const std::optional<Clientcommons::TSessionUser> user = m_connection.User();
    input.warehouseWrite = user && user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, true);
    input.rowCount = GetItemCount();
    const TSmartListItem* selected = ListView().Items().Selected();
    // -1 tells the state rules that no row is selected.
    input.selectedRow = selected != nullptr ? selected->Index() : -1;
    input.hasActiveItems = !m_rules.RowObjects().empty();
    return CommandStatesOf(input);
}

void TProductsGridFrame::UpdateControls()
{
    const TGridCommandStates states = CommandStates();
    m_ui->CBFlagZeroRate->setVisible(states.zeroRateBoxShown);
    m_ui->BGDN->setVisible(states.gdnShown);
    m_ui->BGDN->setEnabled(states.gdnEnabled);
    m_ui->popDrawGDN->setEnabled(states.drawGdnEnabled);
    m_ui->popAcceptStocks->setEnabled(states.acceptStocksEnabled);
    m_ui->popVerifyAvailability->setEnabled(states.verifyAvailabilityEnabled);
    m_ui->BGRN->setVisible(states.grnShown);
    m_ui->popDrawGRN->setEnabled(states.grnMenuEnabled);
    m_ui->popAcceptSupply->setEnabled(states.grnMenuEnabled);
    // An owner that handles no dispatch or planned stocks offers neither.
    m_ui->BDispatchAndReturn->setVisible(states.dispatchAndReturnShown && OnDispatchOrReturn != nullptr);
    m_ui->BPlannedStocks->setVisible(states.dispatchAndReturnShown && OnPlannedStocks != nullptr);
    m_ui->BDispatchAndReturn->setEnabled(states.dispatchAndReturnEnabled);
    m_ui->BPlannedStocks->setEnabled(states.dispatchAndReturnEnabled);
    m_ui->BAddFiscal->setVisible(states.addFiscalShown);
    m_ui->BAddFiscal->setEnabled(states.addFiscalEnabled);
    m_ui->BAddEmpty->setVisible(states.addEmptyShown);
    m_ui->BAddFromList->setVisible(states.addEmptyShown);
    m_ui->BAddEmpty->setEnabled(states.addEmptyEnabled);
    m_ui->BAddFromList->setEnabled(states.addEmptyEnabled);
    m_ui->BInventory->setVisible(states.inventoryShown);
    m_ui->BInventory->setEnabled(states.inventoryEnabled);
    m_ui->BDelete->setEnabled(states.deleteEnabled);
    m_ui->BSort->setEnabled(states.sortEnabled);
    m_ui->BUp->setEnabled(states.upEnabled);
    m_ui->BDown->setEnabled(states.downEnabled);
    m_ui->BDiscounts->setVisible(states.pricesShown);
    m_ui->popDiscounts->setEnabled(states.pricesMenuEnabled);
    m_ui->popPriceLists->setEnabled(states.pricesMenuEnabled);
    m_ui->BComment->setVisible(states.remarksShown);
    m_ui->BComment->setEnabled(states.remarksEnabled);
    m_ui->BComment->setText(Text(states.remarksCaptionFilled ? "BCommentEdit" : "BCommentEmpty"));
    // With the menu set, the arrow pops it by itself and a click on the caption reaches
    // CommentClicked, which pops it too. Without one the button acts as a plain button.
    m_ui->BComment->setPopupMode(states.remarksMenu ? QToolButton::MenuButtonPopup
                                                    : QToolButton::DelayedPopup);
    m_ui->BComment->setMenu(states.remarksMenu ? m_remarksMenu : nullptr);
    m_ui->popKad->setVisible(states.ksefDescriptionsShown);
    m_ui->BFunds->setVisible(states.fundsShown);
    m_ui->BFunds->setEnabled(states.fundsEnabled);
    // The buttons shown and the remarks caption change after the window gave its texts their
    // mnemonics: the window gives them again among what it shows now.
    Velmocommons::GiveMnemonics(*window());
    // Comes last because the visible buttons and the remarks caption decide the width that
    // PlaceSummary measures.
    PlaceSummary();
}

void TProductsGridFrame::UpdateSummary()
{
    // Stays empty without a document, so CurrencySuffix is then given no currency to choose from.
    std::vector<const Gxdataspace::TCurrency*> currencies;
    if (m_rules.Facts().hasDocument) {
        const Gxdataspace::TCurrenciesList& list = Gxdataspace::Currencies();
        for (int index = 0; index < list.GetItemCount(); ++index)
            currencies.push_back(list.GetItem(index));
    }
    const std::string suffix = CurrencySuffix(m_rules.Facts().currencyId, currencies);
    // The zero-rate choice is read from the box itself, so a click shows in the totals at once.
    const std::string text = SummaryText(m_rules.Summary(m_ui->CBFlagZeroRate->isChecked(), suffix));
    // The summary text may part its lines with CR LF; the label is given LF alone.
    m_ui->LSummary->setText(
        Velmocommons::ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A new text can be wider or narrower than the last, so the label may have to change rows.
    PlaceSummary();
    if (OnSummaryChanged)
        OnSummaryChanged(*this);
}

void TProductsGridFrame::changeEvent(QEvent* event)
{
    TObjectsFrame::changeEvent(event);
    // A hidden window's grid may still name the rows of a document its editor has freed (a
    // progress window disables every window, the hidden kept ones too); it updates its controls
    // when it shows a document again.
    if (event->type() == QEvent::EnabledChange && isVisible())
        UpdateControls();
}

} // namespace Clientdocuments
