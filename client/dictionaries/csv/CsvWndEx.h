#pragma once

#include "client/framework/csv/CsvWnd.h"

#include <memory>

namespace Ui {
class TCsvWndEx;
}

// The client's data exchange window: the CSV window with a range of issue dates (CsvWndEx.ui, a
// row of the operation group) that limits an export of documents. The dates start at today and
// keep what the user sets for the run. Its texts come from section CSVWNDEX, which includes
// CSVWND. GUI thread only.
namespace Clientdictionaries {

class TCsvWndEx : public Velmocommons::TCsvWnd
{
    Q_OBJECT

public:
    TCsvWndEx(Clientcommons::TServerConnection& connection, Datacore::TCsvExchangeUtility& exchange,
              Velmocommons::TXDI& windows, QWidget* parent = nullptr);
    ~TCsvWndEx() override;

protected:
    void UpdateControls() override;
    void PrepareExport(Datacore::TCsvExchangeItem& item) override;

private:
    std::unique_ptr<Ui::TCsvWndEx> FUi;
};

} // namespace Clientdictionaries
