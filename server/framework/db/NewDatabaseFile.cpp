/*
 * Creates an empty, uniquely named file in the target's own folder, leaves the filling of it to
 * the caller and then gives it the target's name by a rename within that folder. The constructor
 * sweeps old leftovers and makes the file, Publish syncs and renames it, and the destructor
 * unlinks it unless FPublished was set. The sweep and the creation share one name prefix, so what
 * one makes the other recognises.
 */
#include "server/framework/db/NewDatabaseFile.h"

#include "shared/foundation/application/Exceptions.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Velmoserver {

namespace {

// A bare name such as "kv.dat" has an empty parent path, which cannot be opened or listed as a
// folder; "." stands for it.
std::filesystem::path Folder(const std::filesystem::path& target)
{
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

std::string TemporaryPrefix(const std::filesystem::path& target)
{
    return "." + target.filename().string() + ".creating-";
}

[[noreturn]] void Raise(const std::string& what, const std::filesystem::path& path, int error)
{
    throw Velmocommons::Exception(what + " " + path.string() + ": " + std::generic_category().message(error));
}

// Only files of this process's user that carry the temporary name are taken for leftovers.
void RemoveLeftovers(const std::filesystem::path& target)
{
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    // With the error_code forms a folder that cannot be listed ends the sweep quietly instead of
    // throwing.
    for (std::filesystem::directory_iterator it(Folder(target), error), end; !error && it != end;
         it.increment(error)) {
        // lstat looks at the entry itself, so a symbolic link that bears the prefix fails S_ISREG
        // and stays.
        struct stat info
        {
        };
        if (it->path().filename().string().starts_with(prefix) && ::lstat(it->path().c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlink(it->path().c_str());
        }
    }
}

void Sync(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Raise("Unable to open", path, errno);
    }
    const int result = ::fsync(fd);
    // close may set errno itself, so the reason of fsync is kept before it.
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        Raise("Unable to write", path, error);
    }
}

bool Exists(const std::filesystem::path& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

TNewDatabaseFile::TNewDatabaseFile(std::filesystem::path target) : FTarget(std::move(target))
{
    RemoveLeftovers(FTarget);
    std::string path = (Folder(FTarget) / (TemporaryPrefix(FTarget) + "XXXXXX")).string();
    // mkostemp writes the chosen characters over the six X, so path holds the real name
    // afterwards.
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        Raise("Unable to create a file in the folder", Folder(FTarget), errno);
    }
    ::close(fd);
    FTemporary = std::move(path);
}

TNewDatabaseFile::~TNewDatabaseFile()
{
    if (!FPublished) {
        ::unlink(FTemporary.c_str());
        ::unlink((FTemporary + "-journal").c_str());
    }
}

void TNewDatabaseFile::Publish(bool replace)
{
    // The log of another file would be read into the new one.
    if (Exists(FTarget.string() + "-wal")) {
        Raise("A write-ahead log is in the way of the new database", FTarget.string() + "-wal", EEXIST);
    }
    // The contents must reach the disk before the name does: a rename that outlived a power cut
    // ahead of them would put the target's name on an incomplete file.
    Sync(FTemporary);
    int result = 0;
    if (replace) {
        result = ::rename(FTemporary.c_str(), FTarget.c_str());
    } else {
        // The kernel checks for the target and renames in one step, answering EEXIST when the name
        // is taken.
        result = ::renameat2(AT_FDCWD, FTemporary.c_str(), AT_FDCWD, FTarget.c_str(), RENAME_NOREPLACE);
        if (result != 0 && errno == EINVAL) {
            // A file system without the exclusive rename.
            if (Exists(FTarget)) {
                Raise("Unable to put the new database in place of", FTarget, EEXIST);
            }
            result = ::rename(FTemporary.c_str(), FTarget.c_str());
        }
    }
    if (result != 0) {
        Raise("Unable to put the new database in place of", FTarget, errno);
    }
    FPublished = true;
    // The new name survives a power cut too; the database is in place whatever this answers.
    const int folder = ::open(Folder(FTarget).c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace Velmoserver
