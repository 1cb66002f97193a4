// kvclient: the desktop client of the sales, invoicing and warehouse system.
#include "client/app/ClientStartup.h"
#include "client/app/QuitOnSignal.h"
#include "client/commons/connection/ClientConnection.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/windows/Calcs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    using namespace Velmocommons;
    SetMyAppProgramKind(TProgramKind::Client);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvclient"));
    QApplication::setDesktopFileName(QStringLiteral("kvclient"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kvclient/kvclient.png")));
    TQuitOnSignal quitOnSignal;

    // The server connection: the application's, handed to the windows.
    Clientcommons::TClientConnection connection;
    TClientStartup startup(MyApp().GetConfigDirectory() + MyApp().IniFile(), connection);
    if (!startup.Start()) {
        return 1;
    }
    const int result = quitOnSignal.QuitRequested() ? 0 : QApplication::exec();
    ShutDownAllCalcs();
    return result;
}
