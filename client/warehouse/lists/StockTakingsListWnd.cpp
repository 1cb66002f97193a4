/*
 * Builds a period list window from constant tables: the specification ties together the view, the
 * filter, the commands and the cell painter and goes to the base window with the period. The
 * constructor installs the frame's hooks, calls Build() and then connects the two own actions by
 * the names the command table gives them. Cloning loads the selected stocktaking, passes it with
 * the window's editor to the clone factory, and reads the list again when an id comes back.
 */
#include "client/warehouse/lists/StockTakingsListWnd.h"

#include "client/commons/documentfactories/DictionaryClones.h"
#include "client/commons/store/ObjectStore.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/frames/AcceptedCell.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "client/warehouse/stock/StockTakingWnd.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/StockListViews.h"

#include <QAction>

namespace Clientwarehouse {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t DateColumn = Fieldnames::ListColumnId<"STOCKTAKING_DATE_OF_MAKING_OUT">();
constexpr std::uint32_t FinalisedColumn = Fieldnames::ColumnId<Gxdataspace::TStockTakingData, "accepted">();
constexpr const char* StockTakingsSection = "STOCKTAKINGSLISTWND";

// The result tells the frame whether the cell was painted here: false for other columns leaves
// them to the usual drawing. The last argument must stay the same as in FinalisedCellText, so that
// picture and text agree.
bool DrawFinalisedCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                       std::uint32_t column)
{
    if (column != FinalisedColumn)
        return false;
    DrawCheckPictureCell(painter, cell, record, column, true);
    return true;
}

QString FinalisedCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text)
{
    return column == FinalisedColumn ? CheckPictureCellText(record, column, text, true) : text;
}

constexpr Velmocommons::TListFilter StockTakingsFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
};
constexpr auto StockTakingsCommands = Rows::Table(
    Rows::OwnAction("ANew"),
    Rows::OwnAction("AClone"),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "-", "ASelectAll", "ADelete"}),
    Rows::PanelOf("FiltersPanel", "Top", {"PeriodFilter"}),
    Rows::Panel("Panel2", "Bottom"),
    Rows::Button("BNew", "Panel2", "ANew"),
    Rows::MenuButton("BMenu", "Panel2", "PopupMenu"),
    Rows::Gap("Panel2"),
    Rows::Button("BRefresh", "Panel2", "ARefresh")
);
constexpr Velmocommons::TQueryPeriod StockTakingsPeriod{Clientcommons::TDocumentsList::StockTakings, DateColumn};
constexpr Velmocommons::TListWindowSpec StockTakingsSpec{
    .Name = "StockTakingsListWnd",
    .Section = StockTakingsSection,
    .View = Protocol::StockListViews::Stocktakings,
    .Filters = StockTakingsFilters,
    .Commands = StockTakingsCommands,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawFinalisedCell,
};

} // namespace

TStockTakingsListWnd::TStockTakingsListWnd(Clientcommons::TServerConnection& connection,
                                           Companysettings::TMySettings& settings, TStockTakingWnd& editor,
                                           QWidget* parent)
    : TPeriodListWindow(StockTakingsSpec, StockTakingsPeriod, connection, &editor, parent), FSettings(settings), FEditor(editor)
{
    // Both hooks are in place before Build().
    Frame().SetOnCellText(FinalisedCellText);
    Frame().OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { ShowCaption(); };
    setMinimumWidth(850);
    Build();
    // CloneSelected lets server errors through, and Qt does not support exceptions leaving a slot,
    // so both handlers run inside RunGuarded.
    connect(Action("ANew"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { AddNew(); }); });
    connect(Action("AClone"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CloneSelected(); }); });
}

void TStockTakingsListWnd::UpdateActions()
{
    // The base goes first, so the state set below for AClone has the last word.
    TPeriodListWindow::UpdateActions();
    Action("AClone")->setEnabled(Frame().SelectedKeys().size() == 1);
}

void TStockTakingsListWnd::PrepareView()
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    // Without a logged-in user the history flag is false; the && also keeps the empty optional
    // from being dereferenced.
    frame.ColumnLayout =
        ScaledViewWidths(Protocol::StockListViews::Stocktakings, user.has_value() && user->ProvideObjectsHistory);
    // Sized from the layout, so it has to follow the assignment above.
    frame.ColumnDecimals.assign(frame.ColumnLayout.size(), 2);
}

void TStockTakingsListWnd::CloneSelected()
{
    const std::vector<std::int64_t> keys = Frame().SelectedKeys();
    // Checked again because the method is public and can be called while AClone is disabled.
    if (keys.size() != 1)
        return;
    Gxdataspace::TStockTaking source;
    source.SetId(static_cast<std::uint32_t>(keys.front()));
    Clientcommons::TObjectStore store(Connection());
    store.Load(source, Clientcommons::TLoadMode::Read);
    Velmocommons::TWindowDocumentEditor editor(FEditor, this);
    // The country rule does nothing and no currencies are passed for a stocktaking.
    const Clientcommons::TFactoryContext context{FSettings, editor, store, [](Gxdataspace::TCustomer*) {},
                                                 nullptr,   0};
    const std::uint32_t id = Clientcommons::CloneStockTakingObject(source, context);
    // Zero means no clone was saved, so the list and its selection stay as they are.
    if (id == 0)
        return;
    // The new row is not among those already read, so the list is read before the key is selected.
    RefreshList();
    Frame().SelectByKey(id);
}

} // namespace Clientwarehouse
