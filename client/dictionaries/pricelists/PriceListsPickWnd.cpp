/*
 * Lists price lists in a window meant for choosing one of them. A hook on the query turns
 * FTypeFilter into parameters just before execution, so a filter changed between two picks takes
 * effect without rebuilding the window. PickOne puts this same window into a host dialog and
 * returns the chosen key, or nothing.
 */
#include "client/dictionaries/pricelists/PriceListsPickWnd.h"

#include "client/dictionaries/rules/PriceListRules.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/PickDialogHost.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/protocol/DictionaryListViews.h"

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;

constexpr Clientcommons::TCommand PriceListsPickCommands[] = {
    Panel("Panel2", "Bottom"),
    Gap("Panel2"),
    Button("BPick", "Panel2", "APick", true),
    Button("BCancel", "Panel2", "ACancel"),
};
constexpr Velmocommons::TListWindowSpec PriceListsPickSpec{
    .Name = "PriceListsPickWnd",
    .Section = "PRICELISTSPICKWND",
    .View = Protocol::ListViews::PriceListsPick,
    .Filters = {},
    .Commands = PriceListsPickCommands,
    .Pick = true,
    .NavyText = true,
};

} // namespace

TPriceListsPickWnd::TPriceListsPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TDeclaredListWindow(PriceListsPickSpec, connection, nullptr, parent)
{
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { PrepareQueryParameters(); };
    Frame().ColumnDecimals = {2, 2, 2};
    setMinimumSize(420, 280);
    Build();
}

void TPriceListsPickWnd::PrepareQueryParameters()
{
    // Kept in a member because the query is handed its address and reads it after this method has
    // returned. An empty result is passed as null.
    FParameters = PriceListsPickParameters(FTypeFilter);
    Query.SetParameters(FParameters.empty() ? nullptr : &FParameters);
}

std::optional<std::uint32_t> TPriceListsPickWnd::PickOne(QWidget& caller)
{
    return Velmocommons::PickOneKey(*this, caller, QStringLiteral("PriceListsPickHost"), QSize(640, 360));
}

} // namespace Clientdictionaries
