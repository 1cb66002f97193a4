#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/jpk/flows/JpkRunWindows.h"

#include <memory>
#include <string>
#include <vector>

class QStringListModel;

namespace Ui {
class TJpkExecutionReportWnd;
}

// The problems a JPK run met (JpkExecutionReportWnd.ui): the lines read-only, one row each, cut after
// a whole word; "Zapisz raport..." saves them as UTF-8 text; "Kontynuuj mimo wszystko >>" goes on,
// anything else stops the run. The KSeF errors window derives from it and overrides UpdateControls.
// Section [JPKEXECUTIONREPORTWND]. GUI thread.
namespace Clientjpk {

class TJpkExecutionReportWnd : public Velmocommons::TBaseForm, public TJpkReportWindow
{
    Q_OBJECT

public:
    explicit TJpkExecutionReportWnd(QWidget* parent = nullptr);
    ~TJpkExecutionReportWnd() override;

    // The lines shown and saved; the caller keeps them while the window is shown.
    const std::vector<std::string>* ReportLines = nullptr;
    void LoadReport();
    // Run after every LoadReport; nothing here.
    virtual void UpdateControls() {}

    bool Continue(const std::vector<std::string>& lines) override;

    // The save dialog's answer; a test replaces it.
    std::function<std::optional<std::string>()> AskReportPath;

private:
    void SaveReport();

    std::unique_ptr<Ui::TJpkExecutionReportWnd> FUi;
    QStringListModel* FModel;
};

} // namespace Clientjpk
