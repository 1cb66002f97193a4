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

#include <QCollator>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr std::string_view Section = "CUSTOMERTOCYCLEASSIGNMENTSFRAME";
constexpr std::uint32_t NameSearchColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
// The pick window's range of purchasers.
constexpr int PurchasersRange = 1;

QString FrameText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(Section, key));
}

QToolButton* FrameButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(FrameText(name));
    return button;
}

const Gxdataspace::TCustomer* CustomerOf(const Listcontrols::TSmartListItem& item)
{
    const auto* assignment = static_cast<const Gxdataspace::TCustomerToCycleAssignment*>(item.Data);
    return assignment != nullptr ? assignment->GetCustomer() : nullptr;
}

// Names as the user's locale orders them, letter case included.
bool NameBefore(const std::string& a, const std::string& b)
{
    static const QCollator collator = [] {
        QCollator made{QLocale()};
        made.setCaseSensitivity(Qt::CaseSensitive);
        return made;
    }();
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
}

} // namespace

TCustomerToCycleAssignmentsFrame::TCustomerToCycleAssignmentsFrame(TCustomersPickWnd& pick, QWidget* parent)
    : TObjectsFrame(parent), BSort(FrameButton(this, "BSort")), BUp(FrameButton(this, "BUp")),
      BDown(FrameButton(this, "BDown")), BDelete(FrameButton(this, "BDelete")), LOrderInformation(new QLabel(this)),
      FPick(pick)
{
    setObjectName(QStringLiteral("CustomerToCycleAssignmentsFrame"));
    FPickMode = 1;
    FMultiPick = true;
    SetPickWindow(&pick);
    BAdd->hide();
    BAdd->setFocusPolicy(Qt::NoFocus);
    SBPick->setText(FrameText("SBPick"));
    LOrderInformation->setObjectName(QStringLiteral("LOrderInformation"));
    LOrderInformation->setText(FrameText("LOrderInformation"));
    LOrderInformation->setWordWrap(true);
    auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    for (QToolButton* button : {BSort, BUp, BDown, BDelete})
        buttons->addWidget(button);
    buttons->addStretch(1);
    qobject_cast<QVBoxLayout*>(layout())->addWidget(LOrderInformation);
    OnCanPick = [this](TObjectsFrame&, bool& allow) {
        FPick.SearchColumn = NameSearchColumn;
        FPick.RelationRange = PurchasersRange;
        allow = true;
    };
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { UpdateButtons(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { UpdateButtons(); };
    OnObjectChanged = [this](TObjectsFrame&, TObject&, int) {
        if (!Updating())
            UpdateButtons();
    };
    ListView().OnMultiCheck = [this](Listcontrols::TSmartListColumn&) { UpdateButtons(); };
    const auto run = [this](auto step) {
        return [this, step] {
            Velmocommons::RunGuarded([&] {
                Velmocommons::TWaitCursor wait;
                step();
                UpdateButtons();
            });
        };
    };
    connect(BSort, &QToolButton::clicked, this, run([this] { SortByName(); }));
    connect(BUp, &QToolButton::clicked, this, run([this] { MoveCheckedUp(); }));
    connect(BDown, &QToolButton::clicked, this, run([this] { MoveCheckedDown(); }));
    connect(BDelete, &QToolButton::clicked, this, run([this] { DeleteChecked(); }));
    UpdateButtons();
}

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

bool TCustomerToCycleAssignmentsFrame::ItemToObject(TItem&, bool)
{
    return true;
}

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
    SetColumnLayout({0.05, 0.3, 0.45, 0.2});
}

void TCustomerToCycleAssignmentsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    UpdateButtons();
}

void TCustomerToCycleAssignmentsFrame::UpdateButtons()
{
    std::vector<int> checked;
    Listcontrols::TSmartListItems& items = ListView().Items();
    for (int row = 0; row < items.Count(); ++row)
        if (items.GetItems(row).Checked())
            checked.push_back(row);
    const TAssignmentButtons states = AssignmentButtons(checked, items.Count());
    BUp->setEnabled(states.up);
    BDown->setEnabled(states.down);
    BDelete->setEnabled(states.remove);
    BSort->setEnabled(states.sort);
    for (int row = 0; row < items.Count(); ++row) {
        Listcontrols::TSmartListItem& item = items.GetItems(row);
        const TRgb colour = AssignmentRowColour(item.Checked(), row);
        item.SetColor(QColor(colour.red, colour.green, colour.blue));
    }
}

void TCustomerToCycleAssignmentsFrame::SortByName()
{
    Listcontrols::TSmartListItems& items = ListView().Items();
    std::vector<std::string> names;
    for (int row = 0; row < items.Count(); ++row) {
        const Gxdataspace::TCustomer* customer = CustomerOf(items.GetItems(row));
        names.push_back(customer != nullptr ? customer->Prop<"name">().GetValue() : std::string());
    }
    ListView().BeginUpdate();
    struct TEndUpdate
    {
        Listcontrols::TSmartListView& view;
        ~TEndUpdate() { view.EndUpdate(); }
    } const end{ListView()};
    for (const auto& [first, second] : NameSortExchanges(names, NameBefore))
        SwapItems(items.GetItems(first), items.GetItems(second));
}

void TCustomerToCycleAssignmentsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    const auto* customer = dynamic_cast<const Gxdataspace::TCustomer*>(&picked);
    auto* assignment = dynamic_cast<Gxdataspace::TCustomerToCycleAssignment*>(&newItem);
    if (customer == nullptr || assignment == nullptr)
        return;
    assignment->Prop<"customer">().SetValue(customer->GetId());
    assignment->GetCustomer()->Assign(*customer, false);
}

} // namespace Clientdictionaries
