#include "server/host/PidFile.h"

#include "shared/foundation/application/Exceptions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace Velmoserver {

namespace {

flock WholeFileLock(short type)
{
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

} // namespace

TPidFile::TPidFile(const std::filesystem::path& folder) : FPath(folder / FileName)
{
    FFd = ::open(FPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (FFd < 0) {
        throw Velmocommons::Exception("Unable to open " + FPath.string() + ": " + std::strerror(errno));
    }
    flock lock = WholeFileLock(F_WRLCK);
    if (::fcntl(FFd, F_SETLK, &lock) != 0) {
        ::close(FFd);
        const pid_t holder = RunningPid(folder);
        throw Velmocommons::Exception("Another kvserver (process " + std::to_string(holder) +
                                      ") runs on the data folder " + folder.string() + ".");
    }
    const std::string number = std::to_string(::getpid()) + "\n";
    if (::ftruncate(FFd, 0) != 0 ||
        ::pwrite(FFd, number.data(), number.size(), 0) != static_cast<ssize_t>(number.size())) {
        const std::string reason = std::strerror(errno);
        ::close(FFd);
        throw Velmocommons::Exception("Unable to write " + FPath.string() + ": " + reason);
    }
}

TPidFile::~TPidFile()
{
    // Removed while still locked, so that no one reads a number without a lock as a running server.
    ::unlink(FPath.c_str());
    ::close(FFd);
}

pid_t TPidFile::RunningPid(const std::filesystem::path& folder)
{
    const int fd = ::open((folder / FileName).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return 0;
    }
    // F_GETLK needs a descriptor open for the kind of lock asked about only on some systems; a read
    // lock question is answered by any writer's lock.
    flock lock = WholeFileLock(F_RDLCK);
    const bool asked = ::fcntl(fd, F_GETLK, &lock) == 0;
    ::close(fd);
    return asked && lock.l_type != F_UNLCK ? lock.l_pid : 0;
}

} // namespace Velmoserver
