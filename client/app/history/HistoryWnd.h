#pragma once

#include "client/app/history/HistoryRules.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"
#include "shared/protocol/ExtendedActions.h"

#include <optional>

class QPushButton;

// The administrator's list of the system events history (logins, logouts and the other events the
// server records), one period at a time, newest first. Its caption carries the total number of
// events and the number shown; the events can be deleted one by one or cleared all at once, after
// a question. GUI thread only; the server's errors propagate to the command that ran.
namespace Velmocommons {

class TListReportCommands;

class THistoryWnd : public TObjectListWindow
{
    Q_OBJECT

public:
    explicit THistoryWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    QAction* AClearAll = nullptr;
    QAction* ADeleteSelected = nullptr;
    QAction* ARefresh = nullptr;

    // The bounds of the whole history that the last query found.
    const THistoryPeriod& HistoryBounds() const { return FBounds; }
    // The always-on period filter (the current month at first); a new period queries again.
    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const { return *FPeriodFrame->GetFilterWnd(); }
    Listcontrols::TFrameFilters& Filters() { return FFilters; }

    void ApplyXDIMode(int mode) override;
    void PrepareQuery() override;
    void RunQuery() override;
    void RefreshList() override;
    void ClearAll();
    void OnShellLoaded() override;

protected:
    // The header filters and the period; nothing in the simple view, which has no header filters.
    std::string WriteListState() const override;
    void ReadListState(std::string_view state) override;

private:
    void PrepareHistoryQuery();
    void FilterChanged();
    void UpdateCaption();
    std::vector<std::string> Extended(Protocol::TExtendedAction action);

    THistoryPeriod FBounds;
    std::optional<std::int64_t> FTotal;
    bool FLoading = false;
    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    Listcontrols::TFrameFilters FFilters{Frame()};
    TListReportCommands* FReportCommands = nullptr;
};

} // namespace Velmocommons
