#include "client/app/MainWindow.h"

#include "client/app/MainWindowRules.h"
#include "ui_MainWindow.h" // made by uic from MainWindow.ui
#include "client/framework/forms/QtText.h"
#include "shared/foundation/application/MyApplication.h"

#include <QFontMetrics>

namespace Velmocommons {

TMainWindow::TMainWindow(Clientcommons::TServerConnection& connection, QWidget* parent)
    : QMainWindow(parent)
    , TTranslatedWindow("KV220ORV26")
    , FUi(std::make_unique<Ui::TMainWindow>())
    , FConnection(connection)
{
    FUi->setupUi(this);
    // Sized by the font rather than in the form, so that it follows the screen's scaling.
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 140, metrics.lineSpacing() * 40);
    OnShellLoaded();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::OnShellLoaded()
{
    setWindowTitle(ToQString(MyApp().Title()));
    FUi->LUser->setText(ToQString(TMainWindowRules::UserLine(FConnection.User())));
}

} // namespace Velmocommons
