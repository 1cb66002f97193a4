#pragma once

#include "client/app/history/HistoryRules.h"
#include "client/framework/lists/ObjectListWindow.h"

class QPushButton;

// The administrator's list of the system events history (logins, logouts and the other events the
// server records), one period at a time, newest first. Its caption carries the total number of
// events and the number shown; the events can be deleted one by one or cleared all at once, after
// a question. GUI thread only; the server's errors propagate to the command that ran.
namespace Velmocommons {

class THistoryWnd : public TObjectListWindow
{
    Q_OBJECT

public:
    explicit THistoryWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    QAction* AClearAll = nullptr;
    QAction* ADeleteSelected = nullptr;
    QAction* ARefresh = nullptr;

    // The period shown (the current month at first) and the bounds of the whole history that the
    // last query found.
    const THistoryPeriod& Period() const { return FPeriod; }
    const THistoryPeriod& HistoryBounds() const { return FBounds; }
    // A new period: the list is queried again.
    void SetPeriod(const THistoryPeriod& period);
    // Where the period filter sits.
    QWidget& PeriodPanel() const { return *FPeriodPanel; }

    void ClearAll();
    void OnShellLoaded() override;

private:
    void PrepareHistoryQuery();
    void FilterChanged();
    void UpdateCaption();
    std::vector<std::string> Extended(int action);

    THistoryPeriod FPeriod;
    THistoryPeriod FBounds;
    QWidget* FPeriodPanel = nullptr;
};

} // namespace Velmocommons
