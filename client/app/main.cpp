// kvclient: the desktop client of the sales, invoicing and warehouse system.
#include "app/ClientStartup.h"
#include "app/QuitOnSignal.h"
#include "foundation/application/MyApplication.h"
#include "gui/windows/Calcs.h"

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

    TClientStartup startup(MyApp().GetConfigDirectory() + MyApp().IniFile());
    if (!startup.Start()) {
        return 1;
    }
    const int result = quitOnSignal.QuitRequested() ? 0 : QApplication::exec();
    ShutDownAllCalcs();
    return result;
}
