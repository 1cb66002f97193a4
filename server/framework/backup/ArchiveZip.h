#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

struct zip;
struct zip_file;

namespace Velmoserver {

// The compressed form of a backup archive: a zip file with one deflated entry that holds the
// archive, named by the MD5 digest of the local date and time of its making. Both directions pass
// through files, in pieces, so that an archive of any size needs no more memory than a small one.

// Writes the zip file (replaced when it exists, owner-only) from the plain archive file.
// Velmocommons::EArchiveError when it cannot be written.
void ZipArchiveFile(const std::filesystem::path& plainArchive, const std::filesystem::path& zipFile);

// The content of a zip file's first entry, read in pieces. ECorruptedStorage when the file is no
// readable zip file, has no entry, or its entry is damaged (checked against its CRC at the end).
class TZipArchiveSource
{
public:
    explicit TZipArchiveSource(const std::filesystem::path& zipFile);
    ~TZipArchiveSource();
    TZipArchiveSource(const TZipArchiveSource&) = delete;
    TZipArchiveSource& operator=(const TZipArchiveSource&) = delete;

    // The entry's length as the zip file declares it, before a byte is inflated.
    std::uint64_t DeclaredSize() const { return FDeclaredSize; }
    // At most size bytes; 0 at the end of the entry.
    std::size_t Read(char* buffer, std::size_t size);

private:
    zip* FArchive = nullptr;
    zip_file* FEntry = nullptr;
    std::uint64_t FDeclaredSize = 0;
};

} // namespace Velmoserver
