#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/vatentities/VatRegisterReport.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The basic report of the selected VAT payer register entity: its key data, the status as of the
// reporting date, the request's identifiers; the full report, the basic one to PDF or printed.
// Close ends it with OK. Built once and kept; GUI thread only.
namespace Clientlookups {

class TVatRegisterClientFullReportWnd;
class TVatRegisterReportMenu;

class TVatRegisterClientBasicReportWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TVatRegisterClientBasicReportWnd(TVatRegisterClientFullReportWnd& fullReport, QWidget* parent = nullptr);

    // Not owned; set before ShowReport and kept while the window shows it.
    const Vatentities::TVatRegisterReport* Report = nullptr;

    void ShowReport();
    std::vector<std::string> BuildReport() const;
    void ShowFullReport();

    QLabel* LName = nullptr;
    QLineEdit* EName = nullptr;
    QLabel* LNip = nullptr;
    QLineEdit* ENip = nullptr;
    QLabel* LRegon = nullptr;
    QLineEdit* ERegon = nullptr;
    QLabel* LStatus = nullptr;
    QLabel* LStatusValue = nullptr;
    QLabel* LResidenceAddress = nullptr;
    QLineEdit* EResidenceAddress = nullptr;
    QLabel* LWorkingAddress = nullptr;
    QLineEdit* EWorkingAddress = nullptr;
    QLabel* LRequestId = nullptr;
    QLineEdit* ERequestId = nullptr;
    QLabel* LRequestDateTime = nullptr;
    QLineEdit* ERequestDateTime = nullptr;
    QLabel* LReportingDate = nullptr;
    QLineEdit* EReportingDate = nullptr;
    QPushButton* BFullReport = nullptr;
    QPushButton* BClose = nullptr;
    TVatRegisterReportMenu* Menu = nullptr;

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TVatRegisterClientFullReportWnd& FFullReport;
};

} // namespace Clientlookups
