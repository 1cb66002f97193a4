#pragma once

#include <filesystem>
#include <string_view>

namespace Velmoserver {

// The files a backup or restore writes on its way (the plain archive before it is compressed, the
// archive before it bears its name, the compressor's own temporary file) are stages: each lies in
// its folder under a name that begins with StagePrefix, is removed when its work fails, and a stage
// that a killed process left behind is swept by the next start or the next backup into the folder.
// While a process writes stages in a folder it holds a shared lock of the folder; a sweep removes
// stages only when it gets that lock alone, so it never takes a stage from a backup under way.
inline constexpr std::string_view StagePrefix = ".kvstage-";

// A shared lock of the folder (flock of the folder itself), held while the object lives.
class TStageLock
{
public:
    explicit TStageLock(const std::filesystem::path& folder);
    ~TStageLock();
    TStageLock(const TStageLock&) = delete;
    TStageLock& operator=(const TStageLock&) = delete;

private:
    int FFd;
};

// A new owner-only stage file in the folder, named after what it becomes; removed when it goes
// unless it was given its name.
class TStageFile
{
public:
    TStageFile(const std::filesystem::path& folder, std::string_view purpose);
    ~TStageFile();
    TStageFile(const TStageFile&) = delete;
    TStageFile& operator=(const TStageFile&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    // Gives the file the name; it is then no longer removed.
    void RenameTo(const std::filesystem::path& path);

private:
    std::filesystem::path FPath;
};

// The folder that holds the file, "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Removes the stages of the folder unless a process holds its lock.
void SweepStages(const std::filesystem::path& folder);

} // namespace Velmoserver
