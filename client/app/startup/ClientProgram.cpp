#include "client/app/startup/ClientProgram.h"

#include "client/app/startup/ClientStartup.h"
#include "client/app/startup/QuitOnSignal.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/framework/windows/Calcs.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/XadesSigner.h"

#include <QApplication>

namespace Velmocommons {

int RunClient(const std::filesystem::path& iniFile)
{
    TQuitOnSignal quitOnSignal;
    Ksef2client::InitXmlSecurity();
    Ksef2client::SetKsef2Settings(Ksef2client::LoadKsef2Settings(iniFile));
    // The server connection: the application's, handed to the windows.
    Clientcommons::TClientConnection connection;
    TClientStartup startup(iniFile, connection, [&quitOnSignal] { return quitOnSignal.QuitRequested(); });
    const TClientStartup::TResult started = startup.Start();
    if (started != TClientStartup::TResult::Started) {
        // A cancelled login and a signal to end are no failure.
        return started == TClientStartup::TResult::Failed && !quitOnSignal.QuitRequested() ? 1 : 0;
    }
    const int result = quitOnSignal.QuitRequested() ? 0 : QApplication::exec();
    ShutDownAllCalcs();
    return result;
}

} // namespace Velmocommons
