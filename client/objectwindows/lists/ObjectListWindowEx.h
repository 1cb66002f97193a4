#pragma once

#include "client/objectwindows/lists/ObjectListWindow.h"

// A list window whose standard actions already exist, so that a subclass only places its frame,
// panels, menus and tool bars wired to them: add, add from outside, open, delete, refresh, pick,
// show filters, show search, select all (Ctrl+A), close and cancel, and the report actions. Close closes the window's host;
// cancel ends a pick window's dialog without a choice. GUI thread only.
namespace Velmocommons {

class TListReportCommands;

class TObjectListWindowEx : public TObjectListWindow
{
    Q_OBJECT

public:
    TObjectListWindowEx(std::string section, Clientcommons::TServerConnection& connection,
                        QWidget* parent = nullptr);

    // The window's own actions, named as the action ("AAdd"); null for a name it has not.
    QAction* Action(const char* name) const;
    QAction* ActionClose = nullptr;
    QAction* ActionCancel = nullptr;
    // The report actions (CSV, XLS, PDF, HTML, print, preview, printer, format).
    TListReportCommands& ReportCommands() const { return *FReportCommands; }

    void OnShellLoaded() override;

private:
    TListReportCommands* FReportCommands;
};

} // namespace Velmocommons
