// kvclient: the desktop client of the sales, invoicing and warehouse system.
#include "client/app/startup/ClientProgram.h"
#include "client/framework/forms/FocusReturn.h"
#include "client/framework/forms/MenuOpening.h"
#include "shared/foundation/application/MyApplication.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    using namespace Velmocommons;
    // The kind is set before anything else here, so it is already in place when MyApp() is used
    // below.
    SetMyAppProgramKind(TProgramKind::Client);
    QApplication app(argc, argv);
    OpenEveryMenuAlike();
    GiveFocusBackAfterModals();
    QApplication::setApplicationName(QStringLiteral("kvclient"));
    QApplication::setDesktopFileName(QStringLiteral("kvclient"));
    // An icon's picture can be loaded only once the application object exists.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kvclient/kvclient.png")));
    // The folder and file name are joined without a separator, so one of them must bring it.
    return RunClient(MyApp().GetConfigDirectory() + MyApp().IniFile());
}
