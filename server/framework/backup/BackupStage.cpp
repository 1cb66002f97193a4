/*
 * Keeps unfinished files under a recognisable name and clears away those left behind. Writers
 * share a flock on the folder, and the sweep needs the same lock exclusively, so a TStageLock has
 * to be held before a TStageFile is made and for as long as it exists. A stage ends either by
 * RenameTo or by removal in its destructor.
 */
#include "server/framework/backup/BackupStage.h"

#include "shared/foundation/application/Exceptions.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace Velmoserver {

namespace {

// The folder itself is the lock: no file of its own is left in it.
int OpenLock(const std::filesystem::path& folder)
{
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

TStageLock::TStageLock(const std::filesystem::path& folder) : FFd(OpenLock(folder))
{
    // A folder that cannot be opened leaves the object without a lock, and no exception tells of
    // it.
    if (FFd >= 0) {
        ::flock(FFd, LOCK_SH);
    }
}

TStageLock::~TStageLock()
{
    if (FFd >= 0) {
        ::close(FFd);
    }
}

TStageFile::TStageFile(const std::filesystem::path& folder, std::string_view purpose)
{
    // mkstemp replaces the six X in place, so the string must be writable and afterwards holds the
    // real name.
    std::string name = (folder / (std::string(StagePrefix) + std::string(purpose) + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        throw Velmocommons::EFileError("A temporary file could not be created in " + folder.string() + ".");
    }
    ::close(descriptor);
    FPath = name;
}

TStageFile::~TStageFile()
{
    if (!FPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(FPath, ignored);
    }
}

void TStageFile::RenameTo(const std::filesystem::path& path)
{
    // If the rename throws, FPath is still set and the destructor removes the stage.
    std::filesystem::rename(FPath, path);
    FPath.clear();
}

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

void SweepStages(const std::filesystem::path& folder)
{
    const int lock = OpenLock(folder);
    if (lock < 0) {
        return;
    }
    // LOCK_NB makes the sweep give up at once instead of waiting for a writer.
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().filename().string().starts_with(StagePrefix)) {
                std::error_code ignored;
                std::filesystem::remove(entry->path(), ignored);
            }
        }
    }
    ::close(lock);
}

} // namespace Velmoserver
