/*
 * Runs the client from its start-up to the exit code, entering the main loop only when the start
 * succeeded and no signal to end has come. The start-up borrows the connection and asks the signal
 * watch, so both are declared before it and outlive it.
 */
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
    // A cancelled login and a signal to end are no failure.
    int result = started == TClientStartup::TResult::Failed ? 1 : 0;
    if (started == TClientStartup::TResult::Started && !quitOnSignal.QuitRequested()) {
        result = QApplication::exec();
        ShutDownAllCalcs();
    }
    // Asked again because the signal may have come during the main loop; it turns even a failed
    // start's 1 into 0.
    if (quitOnSignal.QuitRequested()) {
        startup.EndOnSignal();
        result = 0;
    }
    return result;
}

} // namespace Velmocommons
