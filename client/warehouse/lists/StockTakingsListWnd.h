#pragma once

#include "client/framework/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"

#include <string>
#include <vector>

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

// The saved stocktakings of a period: number, date of making out, description, the finalised flag
// as a check picture and the time of finalising (with the object history's columns when the
// server keeps it), the caption with the number of all stocktakings and of those shown. Rows open
// in the stocktaking window; New makes one there and Clone copies the selected one as a new
// stocktaking of today, not finalised, which that window saves; after either the list is read
// again and the saved one selected. Server errors propagate to the action's handler. Kept by the
// window manager; GUI thread only.
namespace Clientwarehouse {

class TStockTakingWnd;

class TStockTakingsListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // The settings and the editor are kept by the caller for the program's run.
    TStockTakingsListWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                         TStockTakingWnd& editor, QWidget* parent = nullptr);

    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const;

    void PrepareQuery() override;
    void UpdateActions() override;
    void OnShellLoaded() override;

    void CloneSelected();

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    void SetQueryParameters();
    void ShowCaption();
    void PeriodChanged();

    Clientsettings::TMySettings& FSettings;
    TStockTakingWnd& FEditor;
    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    std::vector<std::string> FParameters;
    bool FLoading = false;
};

} // namespace Clientwarehouse
