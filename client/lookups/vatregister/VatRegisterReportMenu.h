#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

// The menu both VAT payer register report windows carry on their Menu button: the report to PDF,
// printed after its preview, and the printer. The window gives its markup and the PDF name it
// proposes; failures are shown. GUI thread only.
namespace Clientlookups {

class TVatRegisterReportMenu : public QObject
{
    Q_OBJECT

public:
    TVatRegisterReportMenu(QWidget& window, std::function<std::vector<std::string>()> buildReport,
                           std::function<std::string()> pdfFileName);

    // Captions from the window's section.
    void SetTexts(const char* section);

    QPushButton* BMenu = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* popSaveToPdf = nullptr;
    QAction* popPrint = nullptr;
    QAction* popPrinter = nullptr;

private:
    QWidget& FWindow;
    std::function<std::vector<std::string>()> FBuildReport;
    std::function<std::string()> FPdfFileName;
};

} // namespace Clientlookups
