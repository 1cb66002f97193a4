#include "manager/dbstorage/ArchiveFile.h"

#include "server/framework/backup/ArchiveZip.h"
#include "server/framework/backup/StorageErrors.h"
#include "shared/foundation/application/Exceptions.h"

#include <array>
#include <fstream>
#include <iterator>

namespace Dbstorage {

namespace {

bool StartsAsZip(const std::string& bytes)
{
    return bytes.size() > 3 && bytes.compare(0, 4, "PK\x03\x04") == 0;
}

std::string UnpackFirstEntry(const std::filesystem::path& path, std::size_t maxUnpacked)
{
    Velmoserver::TZipArchiveSource source(path);
    std::string bytes;
    std::array<char, 65536> buffer{};
    while (const std::size_t read = source.Read(buffer.data(), buffer.size())) {
        if (read > maxUnpacked - bytes.size()) {
            throw Velmoserver::ECorruptedStorage();
        }
        bytes.append(buffer.data(), read);
    }
    return bytes;
}

} // namespace

std::string ReadArchiveFile(const std::filesystem::path& path, std::size_t maxUnpacked)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Velmocommons::EFileError("Nie można otworzyć pliku " + path.string() + ".");
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        throw Velmocommons::EFileError("Nie można odczytać pliku " + path.string() + ".");
    }
    return StartsAsZip(bytes) ? UnpackFirstEntry(path, maxUnpacked) : bytes;
}

} // namespace Dbstorage
