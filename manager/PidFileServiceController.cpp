#include "manager/PidFileServiceController.h"

#include "server/host/PidFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace Kvmanager {

TPidFileServiceController::TPidFileServiceController(std::filesystem::path program,
                                                     std::filesystem::path dataFolder)
    : FProgram(std::move(program)), FDataFolder(std::move(dataFolder))
{
}

std::string TPidFileServiceController::Subject() const
{
    return "program " + FProgram.string() + ", który Menedżer uruchamia w tle i rozpoznaje po pliku " +
           (FDataFolder / Velmoserver::TPidFile::FileName).string();
}

bool TPidFileServiceController::IsInstalled()
{
    return ::access(FProgram.c_str(), X_OK) == 0;
}

int TPidFileServiceController::GetState()
{
    const pid_t running = Velmoserver::TPidFile::RunningPid(FDataFolder);
    if (running == 0) {
        return ServiceStopped;
    }
    return running == FStopSentTo ? ServiceStopping : ServiceRunning;
}

void TPidFileServiceController::Start()
{
    if (GetState() != ServiceStopped) {
        throw EServiceError("Serwer na folderze " + FDataFolder.string() + " jest już uruchomiony.");
    }
    if (!IsInstalled()) {
        throw EServiceError("Nie znaleziono programu " + FProgram.string() + ".");
    }
    // Everything the children use is made before fork: after it only async-signal-safe calls.
    const std::string program = FProgram.string();
    const std::string folder = FDataFolder.string();
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--data"),
                          const_cast<char*>(folder.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        throw EServiceError(std::string("Nie można uruchomić serwera: ") + std::strerror(errno));
    }
    if (child == 0) {
        // A session of its own, and a grandchild that init adopts: the server outlives the manager
        // and leaves no zombie behind.
        ::setsid();
        if (::fork() != 0) {
            ::_exit(0);
        }
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    FStopSentTo = 0;
}

void TPidFileServiceController::Stop()
{
    const pid_t running = Velmoserver::TPidFile::RunningPid(FDataFolder);
    if (running == 0) {
        throw EServiceError("Serwer na folderze " + FDataFolder.string() + " nie jest uruchomiony.");
    }
    if (::kill(running, SIGTERM) != 0) {
        throw EServiceError(std::string("Nie można zatrzymać serwera: ") + std::strerror(errno));
    }
    FStopSentTo = running;
}

} // namespace Kvmanager
