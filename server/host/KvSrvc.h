#pragma once

#include <filesystem>
#include <memory>

namespace Velmoserver {

class TKvServer;
class TPidFile;

// The life of the database server process: the language shells, the server on the data folder's
// kvserver.ini and kv.dat, the listener, and the stop on SIGTERM or SIGINT (the service stop). While
// it runs it holds the folder's pid file (TPidFile), so one server at most runs on a folder.
class TKvSrvc
{
public:
    TKvSrvc();
    ~TKvSrvc();

    // Runs until stopped: 0 after a clean stop; 1 when the server cannot start, after the reason
    // went to standard error and, once the server's log exists, to its service log.
    //
    // Call it before the process starts any thread: it blocks SIGTERM and SIGINT for every thread
    // so that only the wait here receives them.
    //
    // readyFd (when not -1) gets the listening port and "\n" once the listener serves, and is closed
    // then or when the start fails.
    int ServiceExecute(const std::filesystem::path& dataFolder, int readyFd = -1);

private:
    std::unique_ptr<TPidFile> FPidFile;
    std::unique_ptr<TKvServer> FServer;
};

} // namespace Velmoserver
