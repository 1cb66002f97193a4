/*
 * Shows the login history in a list narrowed by a period filter, with commands to refresh, delete
 * the selected events or clear them all. A change of period reruns the query; its OnBeforeExecute
 * hook puts the period into the parameters, fetches the history's date bounds and forgets the old
 * total. The changed result then updates the caption, which fetches the total anew. FLoading,
 * shared by the loading methods and the filter's handler, keeps a load from setting off another
 * one.
 */
#include "client/app/history/HistoryWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListReportCommands.h"
#include "client/objectwindows/lists/LoadingScope.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/filters/rules/FilterStateXml.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "shared/protocol/RequestFields.h"
#include "shared/schema/CoreSchemaTables.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Velmocommons {

namespace {

constexpr const char* HistorySection = "HISTORYWND";
constexpr std::uint32_t HistoryQuery = Protocol::Code(Protocol::TPredefinedQuery::LoginHistory);
constexpr std::uint32_t HistoryEventType = Kvschema::Core::History.TypeId;
constexpr std::uint32_t IdColumn = Kvschema::ColumnId(Kvschema::Core::History, "id");
constexpr std::uint32_t TimeColumn = Kvschema::ColumnId(Kvschema::Core::History, "time");
// The period filter compares the stored values, not the shown texts.
constexpr std::int32_t RawValues = 23;
// The whole range heads the period drop-down.
constexpr int AllPeriodsEntry = 0;

QString Text(const char* key)
{
    return ToQString(GTL_LngStr(HistorySection, key));
}

} // namespace

THistoryWnd::THistoryWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectListWindow("HistoryWnd", connection, parent)
{
    setObjectName(QStringLiteral("HistoryWnd"));
    setWindowTitle(Text("HistoryWnd"));
    ObjectTypeId = HistoryEventType;

    ARefresh = new QAction(QStringLiteral("Odśwież"), this);
    ARefresh->setObjectName(QStringLiteral("ARefresh"));
    ADeleteSelected = new QAction(QStringLiteral("Usuń zaznaczone"), this);
    ADeleteSelected->setObjectName(QStringLiteral("ADeleteSelected"));
    AClearAll = new QAction(QStringLiteral("Wyczyść całą historię"), this);
    AClearAll->setObjectName(QStringLiteral("AClearAll"));
    // Refresh and delete are handed to the base window through its action pointers; clearing all
    // is this window's own command and is connected directly below.
    ActionRefresh = ARefresh;
    ActionDelete = ADeleteSelected;
    connect(AClearAll, &QAction::triggered, this, [this] { ClearAll(); });

    Query.SetQueryId(HistoryQuery);
    // Ordered by time, descending, so the latest events come first.
    Query.SetOrderByColumn(TimeColumn);
    Query.SetAscending(false);
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { PrepareHistoryQuery(); };

    TSelectResultFrame& frame = Frame();
    frame.KeyColumn = IdColumn;
    frame.ClientSort = true;
    frame.AlignByType = true;
    // Runs for a client-side re-filter as well as for a new result, which is why UpdateCaption
    // keeps the total between calls.
    frame.OnResultChanged = [this](TSelectResultFrame&) { UpdateCaption(); };
    // Shares of the width for the four columns; they add up to 1.
    frame.ColumnLayout = {0.25, 0.25, 0.28, 0.22};

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Panel1"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(ActionButton(ARefresh, buttons, "BRefresh"));
    buttonRow->addStretch(1);
    buttonRow->addWidget(ActionButton(AClearAll, buttons, "Button1"));
    buttonRow->addWidget(ActionButton(ADeleteSelected, buttons, "Button2"));

    // The events' reports from the list's pop-up menu.
    FReportCommands = new TListReportCommands(*this);
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu"));
    popup->addAction(ADeleteSelected);
    FReportCommands->AddMenuTo(*popup);
    frame.SetListPopupMenu(popup);

    auto* periodPanel = new QWidget(this);
    periodPanel->setObjectName(QStringLiteral("Panel2"));
    auto* periodRow = new QHBoxLayout(periodPanel);
    periodRow->setContentsMargins(0, 0, 0, 0);
    FPeriodFrame = new Listcontrols::TListPeriodFilterExFrame(periodPanel);
    FPeriodFrame->setObjectName(QStringLiteral("PeriodFilter"));
    periodRow->addWidget(FPeriodFrame);
    periodRow->addStretch(1);

    // The period filters the stored times of column 65 and asks the server again when it changes.
    FFilters.NoFilterColumns = {TimeColumn};
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    FFilters.Filters().AddColumnFilter(TimeColumn, RawValues, period, 0);
    // The periods on offer come from the range that PrepareHistoryQuery sets. The loaded rows
    // would not do, as they cover only the chosen period.
    period.Periods().FromColumn = false;
    period.SetIncludeToday(true);
    // Adds the whole-range entry, which AllPeriodsEntry expects at index 0 when the list state is
    // saved and restored.
    period.SetIncludeAll(true);
    // No query has run yet; this gives the filter its first entries, from which SelectCurrent
    // picks the default period.
    period.ReloadValues(Query.result, TimeColumn);
    period.SelectCurrent();
    // Connected only after the default is selected, so that choice does not send a query from the
    // constructor.
    period.OnChange = [this](Listcontrols::TListFilterBase&) { FilterChanged(); };
    period.OnPeriodTypeChange = [this](Listcontrols::TListFilterBase&) { FilterChanged(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(periodPanel);
    layout->addWidget(&frame, 1);
    layout->addWidget(buttons);
    // Placed after the layout is built, as Qt orders tabs only between widgets of the same window.
    // The button is found by the name given to ActionButton above, so the two must be kept equal.
    setTabOrder(&frame.List(), buttons->findChild<QPushButton*>(QStringLiteral("BRefresh")));

    AssignActionHandlers();
}

void THistoryWnd::ApplyXDIMode(int mode)
{
    TObjectListWindow::ApplyXDIMode(mode);
    // The base has taken the mode by now; the resulting switch is passed on to the filters, where
    // WriteListState reads it.
    FFilters.SetHeaderFiltersEnabled(HeaderFiltersEnabled());
}

void THistoryWnd::PrepareQuery()
{
    // Loading a result gives the period filter its periods, which may move its choice: that is no
    // change of the user's and asks nothing more.
    const TLoadingScope loading(FLoading);
    TObjectListWindow::PrepareQuery();
}

void THistoryWnd::RunQuery()
{
    const TLoadingScope loading(FLoading);
    TObjectListWindow::RunQuery();
}

void THistoryWnd::RefreshList()
{
    const TLoadingScope loading(FLoading);
    TObjectListWindow::RefreshList();
}

void THistoryWnd::FilterChanged()
{
    // A change that arrives during a load comes from the load itself and is dropped; otherwise the
    // refresh would start another one from within.
    if (!FLoading) {
        TWaitCursor wait;
        RefreshList();
    }
}

// Sends one extended action, its number carried beside the general action code, and returns the
// reply's lines for the caller to interpret. It is used for the date range, the count and the
// clearing.
std::vector<std::string> THistoryWnd::Extended(Protocol::TExtendedAction action)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(action)));
    return Connection().Execute(request);
}

// Runs before the query, so the period, the bounds and the total all belong to the same request.
void THistoryWnd::PrepareHistoryQuery()
{
    const Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    const std::vector<std::string> parameters = {period.GetValue(0).toStdString(),
                                                 period.GetValue(1).toStdString()};
    // An empty first value means the whole range: the query then gets no parameters at all instead
    // of two empty ones.
    Query.SetParameters(parameters.front().empty() ? nullptr : &parameters);
    FBounds = DateBoundsOf(Extended(Protocol::TExtendedAction::GetHistoryDateRange));
    // An empty total makes the next UpdateCaption ask the server again; without this the caption
    // would keep the old count after a refresh or a clearing.
    FTotal.reset();
    // The periods offered are those of the whole history.
    PeriodFilter().Periods().RangeFrom = FBounds.start;
    PeriodFilter().Periods().RangeTo = FBounds.end;
}

void THistoryWnd::UpdateCaption()
{
    // Once per query: a re-filter changes only the shown count.
    if (!FTotal.has_value()) {
        FTotal = EventCountOf(Extended(Protocol::TExtendedAction::CountHistory));
    }
    const std::int64_t total = *FTotal;
    const std::string shown = std::to_string(Frame().GetRecordCount());
    // With 500 events in the history and 40 rows in the list, the caption gets 500 and 40.
    // Filtering the rows down to 10 changes only the second number.
    SetWindowCaption(
        ToQString(GTL_LngStr(HistorySection, "Caption", GTL_StrArgsA(std::to_string(total), shown), 2)));
}

void THistoryWnd::ClearAll()
{
    // Nothing is sent to the server until the user has confirmed.
    if (!ConfirmMsg(GTL_LngStr(HistorySection, "ClearAllPrompt"))) {
        return;
    }
    {
        TWaitCursor wait;
        Extended(Protocol::TExtendedAction::ClearHistory);
        // Reruns the query, which also renews the date bounds and the total after the clearing.
        RefreshList();
    }
    // The wait cursor ended with the block above, so it does not stay on while this message is
    // open.
    NotifyMsg(GTL_LngStr(HistorySection, "NotifyClearAllSuccess"));
}

// Saves the period along with the column filters, and nothing at all while header filters are off.
std::string THistoryWnd::WriteListState() const
{
    if (!FFilters.HeaderFiltersEnabled()) {
        return {};
    }
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    const bool allPeriods = period.Periods().Selected() == AllPeriodsEntry;
    // Quarters are saved as 1 and months as 0. The whole range is saved as an empty first day,
    // which ReadListState turns back into the entry at index 0.
    return Listcontrols::WithSavedPeriod(FFilters.WriteFilterState(),
                                         {period.GetPeriodType() == Listcontrols::ptQuarters ? 1 : 0,
                                          allPeriods ? std::string() : period.GetValue(0).toStdString()});
}

void THistoryWnd::ReadListState(std::string_view state)
{
    // A state without a saved period leaves the current choice as it is and restores only the
    // column filters.
    if (const auto saved = Listcontrols::ReadSavedPeriod(state)) {
        Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
        const auto type = saved->Type == 1 ? Listcontrols::ptQuarters : Listcontrols::ptMonths;
        // The first query asked for the default period: the saved one needs its own rows. The
        // periods of another type are offered only after a query.
        if (type != period.GetPeriodType()) {
            period.SetPeriodType(type);
            TObjectListWindow::RefreshList();
        }
        // Both ends joined serve as a fingerprint of the period. If the saved period is already
        // the chosen one, the texts match and no further query is sent.
        const QString before = period.GetValue(0) + period.GetValue(1);
        if (saved->First.empty()) {
            period.SelectEntry(AllPeriodsEntry);
        } else {
            period.SelectValue(QString::fromStdString(saved->First));
        }
        if (period.GetValue(0) + period.GetValue(1) != before) {
            TObjectListWindow::RefreshList();
        }
    }
    // Comes last, after any reload, so the column filters are applied to the rows of the restored
    // period.
    FFilters.ReadFilterState(state);
}

void THistoryWnd::OnShellLoaded()
{
    TObjectListWindow::OnShellLoaded();
    if (FReportCommands != nullptr) {
        FReportCommands->OnShellLoaded();
    }
    // Replaces the fixed texts from the constructor with those of the window's language section.
    ADeleteSelected->setText(Text("ADeleteSelected"));
    AClearAll->setText(Text("AClearAll"));
}

} // namespace Velmocommons
