#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The saved stocktakings of a period: number, date of making out, description, the finalised flag
// as a check picture and the time of finalising (with the object history's columns when the
// server keeps it), the caption with the number of all stocktakings and of those shown. Rows open
// in the stocktaking window; New makes one there and Clone copies the selected one as a new
// stocktaking of today, not finalised, which that window saves; after either the list is read
// again and the saved one selected. Server errors propagate to the action's handler. Kept by the
// window manager; GUI thread only.
namespace Clientwarehouse {

class TStockTakingWnd;

class TStockTakingsListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    // The settings and the editor are kept by the caller for the program's run.
    TStockTakingsListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                         TStockTakingWnd& editor, QWidget* parent = nullptr);

    void UpdateActions() override;

    void CloneSelected();

protected:
    void PrepareView() override;

private:

    Companysettings::TMySettings& FSettings;
    TStockTakingWnd& FEditor;
};

} // namespace Clientwarehouse
