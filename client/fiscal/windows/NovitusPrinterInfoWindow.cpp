#include "client/fiscal/windows/NovitusPrinterInfoWindow.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_NovitusPrinterInfoWindow.h" // made by uic from NovitusPrinterInfoWindow.ui

namespace Clientfiscal {

TNovitusPrinterInfoWindow::TNovitusPrinterInfoWindow(QWidget* parent)
    : TBaseForm("NovitusPrinterInfoWnd", parent)
    , FUi(std::make_unique<Ui::TNovitusPrinterInfoWindow>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

TNovitusPrinterInfoWindow::~TNovitusPrinterInfoWindow() = default;

void TNovitusPrinterInfoWindow::Execute(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << Velmocommons::ToQString(line);
    FUi->MLines->setPlainText(text.join(QLatin1Char('\n')));
    FUi->MLines->moveCursor(QTextCursor::Start);
    FUi->BOK->setFocus();
    exec();
}

} // namespace Clientfiscal
