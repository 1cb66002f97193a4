#pragma once

#include "manager/ServiceController.h"

#include <sys/types.h>

#include <filesystem>

namespace Kvmanager {

// The kvserver program run without systemd: started detached (its own session, no terminal) on the
// data folder, stopped with SIGTERM. The folder's pid file, locked by the running server, tells
// whether it runs, so a file left behind or a number that another process now has reads as stopped.
//
// States: running 4; running after this controller asked it to stop 3; otherwise stopped 1. The
// program is "installed" when its file is there. GUI thread only.
class TPidFileServiceController : public TServiceController
{
public:
    TPidFileServiceController(std::filesystem::path program, std::filesystem::path dataFolder);

    std::string Subject() const override;
    bool IsInstalled() override;
    int GetState() override;
    void Start() override;
    void Stop() override;

private:
    std::filesystem::path FProgram;
    std::filesystem::path FDataFolder;
    pid_t FStopSentTo = 0;
};

} // namespace Kvmanager
