#pragma once

#include "client/objectwindows/lists/ObjectListWindow.h"

#include <memory>

class QAction;
class QMenu;

namespace Ui {
class TSalesRegisterWnd;
}

namespace Velmocommons {
class TListReportCommands;
} // namespace Velmocommons

// The VAT sales register of the month or quarter chosen in the new register dialog
// (SalesRegisterWnd.ui): a row per document and VAT rate, the sums of the rate amounts, printed,
// previewed or saved as PDF, HTML, CSV or a spreadsheet through the sales register's report windows,
// with item numbers, a sums row and a summary by rate (spreadsheets and CSV files without them). Every run, a
// refresh too, asks the server for the register again (extended action 41) with the dialog's current choices.
// Section [SALESREGISTERWND]. GUI thread only.
namespace Clientsales {

class TNewSalesRegisterWnd;

class TSalesRegisterWnd : public Velmocommons::TObjectListWindow
{
    Q_OBJECT

public:
    // choices: the kept dialog, which outlives the window.
    TSalesRegisterWnd(Clientcommons::TServerConnection& connection, TNewSalesRegisterWnd& choices,
                      QWidget* parent = nullptr);
    ~TSalesRegisterWnd() override;

    void PrepareQuery() override;
    void RunQuery() override;
    void RefreshList() override;
    void OnShellLoaded() override;

    // Asks the dialog again; a new register on OK.
    void NewRegister();

private:
    void LoadRegister();

    std::unique_ptr<Ui::TSalesRegisterWnd> FUi;
    TNewSalesRegisterWnd& FChoices;
    Velmocommons::TListReportCommands* FReportCommands = nullptr;
    QMenu* FPopupMenu = nullptr;
};

} // namespace Clientsales
