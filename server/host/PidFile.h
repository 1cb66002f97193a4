#pragma once

#include <sys/types.h>

#include <filesystem>

namespace Velmoserver {

// kvserver.pid in the data folder: the number of the server process that runs on the folder, under a
// write lock that the process holds while it runs. The lock, not the number, says whether a server
// runs: a file left by a server that was killed holds no lock, and its number may meanwhile belong to
// another process. The lock ends with the process, however it ends.
//
// Threads: the holder is made and destroyed on the service's thread; RunningPid may be called from
// any process or thread.
class TPidFile
{
public:
    static constexpr const char* FileName = "kvserver.pid";

    // Locks the folder's file and writes this process's number into it. Velmocommons::Exception when
    // another process holds it (the message names that process) or the file cannot be written.
    explicit TPidFile(const std::filesystem::path& folder);
    // Removes the file, then lets the lock go.
    ~TPidFile();
    TPidFile(const TPidFile&) = delete;
    TPidFile& operator=(const TPidFile&) = delete;

    // The process that holds the folder's lock; 0 when no process does (no file, or a stale one).
    static pid_t RunningPid(const std::filesystem::path& folder);

private:
    std::filesystem::path FPath;
    int FFd = -1;
};

} // namespace Velmoserver
