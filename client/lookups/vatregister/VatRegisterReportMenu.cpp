/*
 * Builds the popup menu and its button, and ties the actions to two callbacks supplied by the
 * window. The report markup and the file name are asked for when an action is triggered, so they
 * reflect what the window shows then. The constructor creates the actions without text, and
 * SetTexts must run before the user sees them.
 */
#include "client/lookups/vatregister/VatRegisterReportMenu.h"

#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/lookups/regon/LookupWindows.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace Clientlookups {

// The window is the QObject parent of this object, the menu and the button, so Qt deletes them
// with it and FWindow stays valid for the handlers.
TVatRegisterReportMenu::TVatRegisterReportMenu(QWidget& window, std::function<std::vector<std::string>()> buildReport,
                                               std::function<std::string()> pdfFileName)
    : QObject(&window), FWindow(window), FBuildReport(std::move(buildReport)), FPdfFileName(std::move(pdfFileName))
{
    PopupMenu = new QMenu(&window);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    popSaveToPdf = PopupMenu->addAction(QString());
    popSaveToPdf->setObjectName(QStringLiteral("popSaveToPdf"));
    popPrint = PopupMenu->addAction(QString());
    popPrint->setObjectName(QStringLiteral("popPrint"));
    PopupMenu->addSeparator();
    popPrinter = PopupMenu->addAction(QString());
    popPrinter->setObjectName(QStringLiteral("popPrinter"));
    connect(popSaveToPdf, &QAction::triggered, this, [this] {
        // The callbacks run inside the guard too, so a failure while building the markup is
        // handled like one while saving.
        Velmocommons::RunGuarded([this] { SaveReportToPdf(FBuildReport(), FPdfFileName()); });
        // Reached after a guarded failure as well, which brings the report window back to the
        // front either way.
        FWindow.activateWindow();
    });
    connect(popPrint, &QAction::triggered, this, [this] {
        Velmocommons::RunGuarded([this] {
            std::vector<std::string> markup = FBuildReport();
            PreviewAndPrintReport(markup);
        });
        FWindow.activateWindow();
    });
    connect(popPrinter, &QAction::triggered, this, [this] { ChooseReportPrinter(&FWindow); });
    BMenu = new QPushButton(&window);
    BMenu->setObjectName(QStringLiteral("BMenu"));
    // Keeps the Enter key in the dialog from opening the menu.
    BMenu->setAutoDefault(false);
    connect(BMenu, &QPushButton::clicked, this, [this] { Velmocommons::TBaseForm::ShowButtonMenu(BMenu, PopupMenu); });
}

void TVatRegisterReportMenu::SetTexts(const char* section)
{
    // The object names set in the constructor serve as the text keys here.
    BMenu->setText(LookupText(section, "BMenu"));
    popSaveToPdf->setText(LookupText(section, "popSaveToPdf"));
    popPrint->setText(LookupText(section, "popPrint"));
    popPrinter->setText(LookupText(section, "popPrinter"));
}

} // namespace Clientlookups
