/*
 * Adapts the general objects frame to a list of supplier assignments with a name column and an
 * actions column. A pick runs through OnCanPick, which prepares the customers window, then
 * CanAddObject, which turns away suppliers already listed, and AssignPickedObject, which fills the
 * new assignment. ObjectToItem then shows the name from the assignment's party, so the party has
 * to be filled along with the supplier id.
 */
#include "client/dictionaries/products/ProductToSupplierAssignmentsFrame.h"

#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/rules/SupplierAssignments.h"
#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/ProductToSupplierAssignment.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QPushButton>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

constexpr std::string_view SuppliersSection = "PRODUCTTOSUPPLIERASSIGNMENTSFRAME";

QString SuppliersFrameText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(SuppliersSection, key));
}

} // namespace

TProductToSupplierAssignmentsFrame::TProductToSupplierAssignmentsFrame(QWidget* parent) : TObjectsFrame(parent)
{
    setObjectName(QStringLiteral("SuppliersFrame"));
    FPickMode = 1;
    FMultiPick = true;
    BAdd->hide();
    BAdd->setFocusPolicy(Qt::NoFocus);
    SBPick->setObjectName(QStringLiteral("BDictionary"));
    ListView().AllowUp = false;
    ListView().AllowDown = false;
    ListView().AllowDelete = true;
    // Pick is looked up at the time of picking because the owner can set it only after
    // construction.
    OnCanPick = [this](TObjectsFrame&, bool& allow) {
        allow = static_cast<bool>(Pick);
        if (!allow)
            return;
        // The search column and range are set again at each pick, since the window belongs to the
        // caller and may have been used with other settings in between.
        TCustomersPickWnd& pick = Pick();
        pick.SearchColumn = SuppliersPickSearchColumn;
        pick.RelationRange = SuppliersPickRange;
        SetPickWindow(&pick);
    };
    // The columns must exist before OnShellLoaded, which writes the caption of the name column.
    SetupColumns();
    OnShellLoaded();
}

void TProductToSupplierAssignmentsFrame::OnShellLoaded()
{
    SBPick->setText(SuppliersFrameText("BDictionary"));
    // Skips the caption while there are no columns, as the column access needs an existing one.
    if (ListView().Columns().Count() > 0)
        ListView().Columns().GetColumns(NameColumn).SetCaption(SuppliersFrameText("NameCol"));
}

void TProductToSupplierAssignmentsFrame::ObjectToItem(TItem& item)
{
    const auto* assignment = static_cast<const Gxdataspace::TProductToSupplierAssignment*>(item.Data);
    // An item without an assignment or party is left as it is.
    if (assignment != nullptr && assignment->GetParty() != nullptr)
        item.SetValues(NameColumn, Velmocommons::ToQString(assignment->GetParty()->Prop<"name">().GetValue()));
}

// The name is not editable, so a row has nothing to write back and reports success.
bool TProductToSupplierAssignmentsFrame::ItemToObject(TItem&, bool)
{
    return true;
}

void TProductToSupplierAssignmentsFrame::SetupColumns()
{
    ListView().SetShowColumnHeaders(false);
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    // Clearing first lets this run again without doubling the columns. The name column has to be
    // added first to match NameColumn, which is 0.
    columns.Clear();
    ListView().SetShowColumnHeaders(true);
    Listcontrols::TSmartListColumn& name = columns.Add();
    name.Editable = false;
    name.SetCaption(SuppliersFrameText("NameCol"));
    Listcontrols::TSmartListColumn& actions = columns.Add();
    actions.SetDataType(Listcontrols::dtActions);
    actions.SetAlignment(Qt::AlignCenter);
    // One share for each column in the order of adding: nine tenths for the name, one tenth for
    // the actions. A further column needs its own share here.
    SetColumnLayout({0.9, 0.1});
}

// Compares by the picked customer's id, not by name, so two customers with the same name can both
// be suppliers. The base class still has its say on a customer that passes.
bool TProductToSupplierAssignmentsFrame::CanAddObject(TObject& picked)
{
    const auto* suppliers = dynamic_cast<const Gxdataspace::TProductToSupplierAssignmentsList*>(Objects());
    if (suppliers != nullptr && SuppliesProduct(*suppliers, picked.GetId()))
        return false;
    return TObjectsFrame::CanAddObject(picked);
}

void TProductToSupplierAssignmentsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    const auto* customer = dynamic_cast<const Gxdataspace::TCustomer*>(&picked);
    auto* assignment = dynamic_cast<Gxdataspace::TProductToSupplierAssignment*>(&newItem);
    if (customer == nullptr || assignment == nullptr)
        return;
    // The id makes the link; the values copied into the party below let the new row show its name
    // without loading the customer.
    assignment->Prop<"supplier">().SetValue(customer->GetId());
    assignment->GetParty()->AssignValuesDeep(*customer, false);
}

} // namespace Clientdictionaries
