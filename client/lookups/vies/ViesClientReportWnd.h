#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/lookups/reports/ViesReport.h"

#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace Velmocommons {
class TXmlPreviewWnd;
}

// The report of one VIES check: its facts, the service's own answer to view or save, the report to
// PDF or the printer. Select (only for a valid number) closes with OK, Close with Cancel. Built once
// and kept; GUI thread only; file and PDF failures are shown.
namespace Clientlookups {

class TViesClientReportWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TViesClientReportWnd(QWidget* parent = nullptr);
    ~TViesClientReportWnd() override;

    // Not owned; set before ReportToControls and kept while the window shows it.
    const TViesReport* Report = nullptr;

    void ReportToControls();
    // The report's markup (TViesClientReportScript) for the current printer.
    std::vector<std::string> BuildReport() const;

    QLabel* LCountryCode = nullptr;
    QLineEdit* ECountryCode = nullptr;
    QLabel* LVatNumber = nullptr;
    QLineEdit* EVatNumber = nullptr;
    QLabel* LValid = nullptr;
    QLabel* LValidValue = nullptr;
    QLabel* LName = nullptr;
    QLineEdit* EName = nullptr;
    QLabel* LAddress = nullptr;
    QLineEdit* EAddress = nullptr;
    QLabel* LRequestIdentifier = nullptr;
    QLineEdit* ERequestIdentifier = nullptr;
    QLabel* LRequestDate = nullptr;
    QLineEdit* ERequestDate = nullptr;
    QLabel* LRequesterCountryCode = nullptr;
    QLineEdit* ERequesterCountryCode = nullptr;
    QLabel* LRequesterVatNumber = nullptr;
    QLineEdit* ERequesterVatNumber = nullptr;
    QPushButton* BSelect = nullptr;
    QPushButton* BClose = nullptr;
    QPushButton* BMenu = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* popShowSource = nullptr;
    QAction* popSaveSource = nullptr;
    QAction* popSaveToPdf = nullptr;
    QAction* popPrint = nullptr;
    QAction* popPrinter = nullptr;

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowSource();
    void SaveSource();
    void SaveToPdf();
    void Print();
    // countrycode + vatnumber + "_" + now + suffix.
    std::string ProposedName(std::string_view suffix) const;

    // The service's answer shown as a file; made at its first use.
    std::unique_ptr<Velmocommons::TXmlPreviewWnd> FXmlPreview;
};

} // namespace Clientlookups
