/*
 * Shows customer assignments as rows with a tick box, and lets the user pick, sort, move and
 * delete them. The base frame holds the list and calls back here to fill columns and to turn a
 * picked customer into an assignment. Changes to rows or ticks lead to one routine that sets the
 * buttons and the row colours afresh, so neither is tracked separately. The pick window belongs to
 * the caller and is held by reference, so it must outlive its use here.
 */
#include "client/dictionaries/customers/CustomerToCycleAssignmentsFrame.h"

#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/rules/CycleAssignmentsRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_CustomerToCycleAssignmentsFrame.h" // made by uic from CustomerToCycleAssignmentsFrame.ui

#include <QCollator>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

constexpr std::string_view Section = "CUSTOMERTOCYCLEASSIGNMENTSFRAME";
// Derived from the customer's name field at compile time, so it follows the field's definition.
constexpr std::uint32_t NameSearchColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
// The pick window's range of purchasers.
constexpr int PurchasersRange = 1;

QString FrameText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(Section, key));
}

// Data is untyped, so the cast holds only while the rows carry assignments. Null comes back for a
// row without data as well as for an assignment without a customer, and callers test for it.
const Gxdataspace::TCustomer* CustomerOf(const Listcontrols::TSmartListItem& item)
{
    const auto* assignment = static_cast<const Gxdataspace::TCustomerToCycleAssignment*>(item.Data);
    return assignment != nullptr ? assignment->GetCustomer() : nullptr;
}

// Names as the user's locale orders them, letter case included.
bool NameBefore(const std::string& a, const std::string& b)
{
    // Built once, at the first comparison, from the default locale of that moment; a later change
    // of locale does not alter the order. Equal names give false both ways, as a strict ordering
    // needs.
    static const QCollator collator = [] {
        QCollator made{QLocale()};
        made.setCaseSensitivity(Qt::CaseSensitive);
        return made;
    }();
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
}

} // namespace

TCustomerToCycleAssignmentsFrame::TCustomerToCycleAssignmentsFrame(TCustomersPickWnd& pick, QWidget* parent)
    : TObjectsFrame(parent), FUi(std::make_unique<Ui::TCustomerToCycleAssignmentsFrame>()), FPick(pick)
{
    setObjectName(QStringLiteral("CustomerToCycleAssignmentsFrame"));
    FPickMode = 1;
    FMultiPick = true;
    SetPickWindow(&pick);
    BAdd->hide();
    BAdd->setFocusPolicy(Qt::NoFocus);
    // The pick stands first in the form's row, so the form takes it first: it stays first in the
    // row's mnemonics too. The base frame's row keeps only the hidden Add and takes no room.
    auto* commands = new QWidget(this);
    SBPick->setParent(commands);
    FUi->setupUi(commands);
    // The object name doubles as the text key: BSort looks up "BSort". Renaming a button in the
    // form therefore changes the key it asks for.
    for (QToolButton* button : {SBPick, FUi->BSort, FUi->BUp, FUi->BDown, FUi->BDelete}) {
        button->setText(FrameText(button->objectName().toLatin1().constData()));
    }
    FUi->LOrderInformation->setText(FrameText("LOrderInformation"));
    // The form goes under the grid, spaced as the frame is.
    FUi->ButtonsRow->insertWidget(0, SBPick);
    FUi->CommandsLayout->setSpacing(layout()->spacing());
    layout()->addWidget(commands);
    // Search column and range are set on the window just before a pick, so values left there by
    // another use of it do not carry over.
    OnCanPick = [this](TObjectsFrame&, bool& allow) {
        FPick.SearchColumn = NameSearchColumn;
        FPick.RelationRange = PurchasersRange;
        allow = true;
    };
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { UpdateButtons(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { UpdateButtons(); };
    // During a batch update the refresh is skipped, which saves a pass over all rows for each
    // changed object.
    OnObjectChanged = [this](TObjectsFrame&, TObject&, int) {
        if (!Updating())
            UpdateButtons();
    };
    ListView().OnMultiCheck = [this](Listcontrols::TSmartListColumn&) { UpdateButtons(); };
    // Wraps a button's step: the outer lambda keeps its own copy of the step for later clicks,
    // while the inner one runs at once and may capture by reference. The wait cursor lasts through
    // the button update, and a step that throws skips that update.
    const auto run = [this](auto step) {
        return [this, step] {
            Velmocommons::RunGuarded([&] {
                Velmocommons::TWaitCursor wait;
                step();
                UpdateButtons();
            });
        };
    };
    connect(FUi->BSort, &QToolButton::clicked, this, run([this] { SortByName(); }));
    connect(FUi->BUp, &QToolButton::clicked, this, run([this] { MoveCheckedUp(); }));
    connect(FUi->BDown, &QToolButton::clicked, this, run([this] { MoveCheckedDown(); }));
    connect(FUi->BDelete, &QToolButton::clicked, this, run([this] { DeleteChecked(); }));
    UpdateButtons();
}

TCustomerToCycleAssignmentsFrame::~TCustomerToCycleAssignmentsFrame() = default;

void TCustomerToCycleAssignmentsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TCustomer* customer = CustomerOf(item);
    if (customer == nullptr)
        return;
    item.SetValues(NameColumn, Velmocommons::ToQString(customer->Prop<"name">().GetValue()));
    item.SetValues(AddressColumn,
                   Velmocommons::ToQString(Velmocommons::FlattenLineBreaks(customer->Prop<"address">().GetValue())));
    item.SetValues(NipColumn, Velmocommons::ToQString(customer->Prop<"nip">().GetValue()));
}

// Nothing is read back from a row: the text columns are not editable, and the tick is a selection
// for the commands, not part of the assignment.
bool TCustomerToCycleAssignmentsFrame::ItemToObject(TItem&, bool)
{
    return true;
}

// The column constants index this order: the tick box first, then name, address and tax number.
// Adding or moving a column means changing the constants and the width list along with it.
void TCustomerToCycleAssignmentsFrame::SetupColumns()
{
    ListView().SetShowColumnHeaders(false);
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    ListView().SetShowColumnHeaders(true);
    Listcontrols::TSmartListColumn& check = columns.Add();
    check.Editable = true;
    check.SetDataType(Listcontrols::dtCheck);
    check.EditMode = Listcontrols::emCheckBox;
    check.SetAlignment(Qt::AlignCenter);
    for (const char* key : {"NAME_COL", "ADDRESS_COL", "NIP_COL"}) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        column.Editable = false;
        column.SetCaption(FrameText(key));
    }
    columns.GetColumns(NipColumn).SetAlignment(Qt::AlignCenter);
    // One share of the width per column, in column order; together they make 1.
    SetColumnLayout({0.05, 0.3, 0.45, 0.2});
}

// The base refresh comes first, because the buttons and colours are worked out from the rows it
// leaves.
void TCustomerToCycleAssignmentsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    UpdateButtons();
}

// Collects the ticked rows in ascending order and lets the rules decide which commands apply.
// Colours depend on both tick and position, so all rows are painted again: a row that moves from 2
// to 1 may need another colour though its tick is unchanged.
void TCustomerToCycleAssignmentsFrame::UpdateButtons()
{
    std::vector<int> checked;
    Listcontrols::TSmartListItems& items = ListView().Items();
    for (int row = 0; row < items.Count(); ++row)
        if (items.GetItems(row).Checked())
            checked.push_back(row);
    const TAssignmentButtons states = AssignmentButtons(checked, items.Count());
    FUi->BUp->setEnabled(states.up);
    FUi->BDown->setEnabled(states.down);
    FUi->BDelete->setEnabled(states.remove);
    FUi->BSort->setEnabled(states.sort);
    for (int row = 0; row < items.Count(); ++row) {
        Listcontrols::TSmartListItem& item = items.GetItems(row);
        const TRgb colour = AssignmentRowColour(item.Checked(), row);
        item.SetColor(QColor(colour.red, colour.green, colour.blue));
    }
}

// Sorts all rows, ticked or not, by swapping them in place. The names are gathered before the
// first swap, and the exchanges are worked out from that list.
void TCustomerToCycleAssignmentsFrame::SortByName()
{
    Listcontrols::TSmartListItems& items = ListView().Items();
    std::vector<std::string> names;
    for (int row = 0; row < items.Count(); ++row) {
        const Gxdataspace::TCustomer* customer = CustomerOf(items.GetItems(row));
        // A row without a customer still adds an empty name, so that an index into the names
        // equals the row number.
        names.push_back(customer != nullptr ? customer->Prop<"name">().GetValue() : std::string());
    }
    ListView().BeginUpdate();
    // Ends the update when the scope is left, also by an exception, so the grid is not left with
    // its update open.
    struct TEndUpdate
    {
        Listcontrols::TSmartListView& view;
        ~TEndUpdate() { view.EndUpdate(); }
    } const end{ListView()};
    // Rows are looked up by position at every exchange, so the pairs must be applied in the order
    // they are returned.
    for (const auto& [first, second] : NameSortExchanges(names, NameBefore))
        SwapItems(items.GetItems(first), items.GetItems(second));
}

// Both objects must have the expected types; otherwise the new item is left as it was.
void TCustomerToCycleAssignmentsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    const auto* customer = dynamic_cast<const Gxdataspace::TCustomer*>(&picked);
    auto* assignment = dynamic_cast<Gxdataspace::TCustomerToCycleAssignment*>(&newItem);
    if (customer == nullptr || assignment == nullptr)
        return;
    assignment->Prop<"customer">().SetValue(customer->GetId());
    // The row's name, address and tax number are read through the assignment's customer, so
    // setting the id alone is not relied on to fill them.
    assignment->GetCustomer()->Assign(*customer, false);
}

} // namespace Clientdictionaries
