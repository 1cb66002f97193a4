#pragma once

#include "server/framework/backup/ArchiveZip.h"
#include "server/framework/backup/StorageErrors.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace Dbstorage {

// What a predecessor archive may hold. The storage in memory holds its records as objects many times
// their size in the archive (from 0.4 to 4 KiB each), so an archive beyond these is refused before
// its bytes or its records are read; the import, which stages them on disk, keeps the same limits. Besides the records the reader holds a window of the archive: the predecessor's
// values are short (a text's length has two bytes).
struct TArchiveLimits
{
    // The archive, plain or unpacked.
    std::uint64_t MaxBytes = std::uint64_t{256} << 20;
    // The records of all its sections.
    std::uint64_t MaxRecords = 1000000;
};

// The refusal of an archive beyond a limit: the shell text of the key (ERROR_ARCHIVE_...) naming
// the limit, which the caller gives in the text's unit (MiB for bytes).
Velmoserver::EStorageTooLarge ArchiveLimitError(const char* key, std::uint64_t limit);

// The bytes of an archive file in pieces: the file itself, or for a zip file the content of its
// first entry whatever its name. Velmocommons::EFileError for a file that cannot be read;
// ECorruptedStorage for a damaged zip file, one without an entry, or an entry of another length than
// it declares (checked against its CRC at its end); EStorageTooLarge for an archive of more than
// maxBytes, before a byte of it is read.
class TArchiveFileSource
{
public:
    TArchiveFileSource(const std::filesystem::path& path, std::uint64_t maxBytes);

    // The archive's length: the file's, or its entry's as the zip file declares it.
    std::uint64_t Size() const { return FSize; }
    // At most size bytes, never beyond Size; 0 at the end.
    std::size_t Read(char* buffer, std::size_t size);

private:
    std::filesystem::path FPath;
    std::ifstream FFile;
    std::optional<Velmoserver::TZipArchiveSource> FZip;
    std::uint64_t FSize = 0;
    std::uint64_t FDelivered = 0;
};

} // namespace Dbstorage
