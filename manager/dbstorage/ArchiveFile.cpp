/*
 * Gives an archive's bytes in pieces, whether the file is plain or zipped. The constructor settles
 * which of the two it is, fixes the length and refuses one above the limit; Read then counts what
 * it has delivered against that length.
 */
#include "manager/dbstorage/ArchiveFile.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <algorithm>
#include <array>

namespace Dbstorage {

namespace {

bool StartsAsZip(std::ifstream& file)
{
    // A file shorter than four bytes fails the count and is taken as plain. Its short read leaves
    // the stream in a failed state, which must be cleared before the seek back to the start can
    // work.
    std::array<char, 4> head{};
    file.read(head.data(), head.size());
    const bool zip = file.gcount() == 4 && std::string_view(head.data(), head.size()) == "PK\x03\x04";
    file.clear();
    file.seekg(0);
    return zip;
}

} // namespace

Velmoserver::EStorageTooLarge ArchiveLimitError(const char* key, std::uint64_t limit)
{
    return Velmoserver::EStorageTooLarge(Velmocommons::GTL_LngStr("DBSERVER", key, std::to_string(limit)));
}

TArchiveFileSource::TArchiveFileSource(const std::filesystem::path& path, std::uint64_t maxBytes)
    : FPath(path), FFile(path, std::ios::binary)
{
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    if (!FFile || error) {
        throw Velmocommons::EFileError("Nie można otworzyć pliku " + path.string() + ".");
    }
    if (StartsAsZip(FFile)) {
        // From here on the zip source reads the path itself, and FFile is not used again.
        FFile.close();
        FSize = FZip.emplace(path).DeclaredSize();
    } else {
        FSize = fileSize;
    }
    // A length equal to the limit still passes. The shift turns bytes into MiB for the message:
    // 268435456 gives 256.
    if (FSize > maxBytes) {
        throw ArchiveLimitError("ERROR_ARCHIVE_TOO_LARGE", maxBytes >> 20);
    }
}

std::size_t TArchiveFileSource::Read(char* buffer, std::size_t size)
{
    // FDelivered never exceeds FSize, so the subtraction cannot wrap.
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, FSize - FDelivered));
    if (wanted == 0) {
        return 0;
    }
    std::size_t read = 0;
    if (FZip) {
        read = FZip->Read(buffer, wanted);
        // The entry ran out before its declared length.
        if (read == 0) {
            throw Velmoserver::ECorruptedStorage();
        }
    } else {
        FFile.read(buffer, static_cast<std::streamsize>(wanted));
        if (FFile.bad()) {
            throw Velmocommons::EFileError("Nie można odczytać pliku " + FPath.string() + ".");
        }
        read = static_cast<std::size_t>(FFile.gcount());
    }
    FDelivered += read;
    // The entry ends where it says it does; reading on to its end checks its CRC.
    char beyond = 0;
    if (FZip && FDelivered == FSize && FZip->Read(&beyond, 1) != 0) {
        throw Velmoserver::ECorruptedStorage();
    }
    return read;
}

} // namespace Dbstorage
