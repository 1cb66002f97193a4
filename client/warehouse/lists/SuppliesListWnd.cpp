/*
 * Sets up a period list of supplies from constant tables and adds what they cannot express: a
 * painter for the progress column and the cleaning of typed VAT numbers. New and Clone each create
 * a short-lived editor adapter and object store, bundle them with the settings into a factory
 * context and let a factory do the work. Both pass the resulting id to ShowSaved, the one place
 * that rereads the list, selects the row and announces the change. An id of zero stops there.
 */
#include "client/warehouse/lists/SuppliesListWnd.h"

#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/requests/ProgressStateTexts.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/VatNumberFilters.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/CheckStateImages.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "client/warehouse/supplies/SupplyWnd.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/OrderListViews.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace Clientwarehouse {

namespace {

namespace Rows = Velmocommons::ListCommands;
namespace Views = Protocol::OrderListViews;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t SupplyCreationColumn = Fieldnames::ListColumnId<"SUPPLY_CREATION_DATE">();
constexpr std::uint32_t SupplyProgressColumn = Fieldnames::ComputedFieldId<"supply_progress">();
constexpr std::uint32_t SupplyVatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t SupplySupplierColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr const char* SuppliesSection = "SUPPLIESLISTWND";

// CustomerFilter and VatNumberFilter work on columns named above, while ProductsFilter works on
// the first hidden column of the view, so goods can be filtered without being displayed. The names
// must match those placed by the command table.
constexpr Velmocommons::TListFilter SuppliesListFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", SupplySupplierColumn, 2},
    {TListFilterKind::Text, "ProductsFilter", Views::SuppliesHidden[0], 2},
    {TListFilterKind::Text, "VatNumberFilter", SupplyVatNumberColumn, 1},
    {TListFilterKind::Search, "SearchPanel", 0, 1},
};
constexpr auto SuppliesListCommands = Rows::Table(
    Rows::OwnAction("ANew"),
    Rows::OwnAction("AClone"),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "-", "ASelectAll", "ADelete"}),
    Rows::PanelOf("FiltersPanel", "Top", {"PeriodFilter", "CustomerFilter", "ProductsFilter",
                                          "VatNumberFilter"}),
    Rows::Panel("Panel2", "Bottom"),
    Rows::Button("BNew", "Panel2", "ANew"),
    Rows::MenuButton("BMenu", "Panel2", "PopupMenu"),
    Rows::Put("SearchPanel", "Panel2"),
    Rows::Gap("Panel2"),
    Rows::Button("BRefresh", "Panel2", "ARefresh")
);
constexpr Velmocommons::TQueryPeriod SuppliesPeriod{Clientcommons::TDocumentsList::Supplies, SupplyCreationColumn};
constexpr Velmocommons::TListWindowSpec SuppliesListSpec{
    .Name = "SuppliesListWnd",
    .Section = SuppliesSection,
    .View = Views::Supplies,
    .Filters = SuppliesListFilters,
    .Commands = SuppliesListCommands,
    .HeaderFilters = true,
    .AlignByType = true,
    .NavyText = true,
    .OwnNewCommands = true,
};

// The editor and the store are locals of the calling method, so the context is meant for that one
// factory call and must not be kept beyond it.
Clientcommons::TFactoryContext FactoryContext(Companysettings::TMySettings& settings,
                                              Clientcommons::TDocumentEditor& editor,
                                              Clientcommons::TObjectStore& store)
{
    return {settings, editor, store, Clientcommons::CompanyCountryRule(), &Gxdataspace::Currencies(), 0u};
}

} // namespace

TSuppliesListWnd::TSuppliesListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                   TSupplyWnd& editor, QWidget* parent)
    : TPeriodListWindow(SuppliesListSpec, SuppliesPeriod, connection, &editor, parent), FSettings(settings), FEditor(editor)
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    setMinimumWidth(900);
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { ShowCaption(); };
    frame.SetOnDrawCell([](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                           std::uint32_t column, const QString&) {
        // Other columns are left to the usual drawing.
        if (column != SupplyProgressColumn)
            return false;
        // Answering true replaces the usual drawing, selection background included, so a selected
        // row's highlight has to be filled here, before the picture goes on top.
        if ((cell.state & QStyle::State_Selected) != 0)
            painter.fillRect(cell.rect, cell.palette.highlight());
        // Nothing, partly and fully received as the unchecked, half and fully checked pictures.
        const Datacore::TSelectField* field =
            const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(SupplyProgressColumn);
        // A missing field, or text that gives no progress value, leaves the cell without a
        // picture. The result is still true, so the raw progress text is not drawn instead.
        if (field != nullptr) {
            if (const std::optional<std::int32_t> progress = Clientcommons::ProgressStateValue(field->GetText()))
                Velmocommons::DrawCheckStateImage(painter, cell.rect, *progress);
        }
        return true;
    });
    Build();
    // Needs the filter and search controls, which exist once Build() has run.
    Velmocommons::StripTypedVatNumbers(*this, SupplyVatNumberColumn);
    // The guard keeps server errors from passing through the Qt slot.
    connect(Action("ANew"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { NewSupply(); }); });
    connect(Action("AClone"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CloneSelected(); }); });
}

QSize TSuppliesListWnd::sizeHint() const
{
    return {1100, 520};
}

void TSuppliesListWnd::UpdateActions()
{
    TPeriodListWindow::UpdateActions();
    // With no row or several rows selected there is no single supply to copy.
    Action("AClone")->setEnabled(Frame().SelectedKeys().size() == 1);
}

void TSuppliesListWnd::PrepareView()
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    // The history columns are asked for only with a logged-in user whose flag is set; the
    // emptiness test comes first because the optional is dereferenced after it.
    frame.ColumnLayout = ScaledViewWidths(Views::Supplies, user.has_value() && user->ProvideObjectsHistory);
    // One entry for each column of the layout, so the layout must be set first.
    frame.ColumnDecimals.assign(frame.ColumnLayout.size(), 2);
}

void TSuppliesListWnd::ShowSaved(std::uint32_t id)
{
    // The factories' zero id means nothing was saved: no rereading, no lost selection, no signal.
    if (id == 0)
        return;
    // Order matters: the saved row can be selected once the list has been read again, and
    // listeners to the signal find the list up to date.
    RefreshList();
    Frame().SelectByKey(id);
    Q_EMIT ObjectsChanged();
}

void TSuppliesListWnd::NewSupply()
{
    Velmocommons::TWindowDocumentEditor editor(FEditor, this);
    Clientcommons::TObjectStore store(Connection());
    // The two null arguments mean that no source objects are given for the new supply.
    ShowSaved(Clientcommons::NewSupply(nullptr, nullptr, FactoryContext(FSettings, editor, store)));
}

void TSuppliesListWnd::CloneSelected()
{
    const std::vector<std::int64_t> keys = Frame().SelectedKeys();
    // Guards direct calls, which do not pass through the action's enabled state; front() below
    // needs a key.
    if (keys.size() != 1)
        return;
    Velmocommons::TWindowDocumentEditor editor(FEditor, this);
    Clientcommons::TObjectStore store(Connection());
    // The factory takes the id alone, so the supply is not loaded here, unlike a stocktaking being
    // cloned.
    ShowSaved(Clientcommons::CloneSupply(static_cast<std::uint32_t>(keys.front()),
                                         FactoryContext(FSettings, editor, store)));
}

} // namespace Clientwarehouse
