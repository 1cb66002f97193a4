/*
 * Packs a finished archive file into a zip file and gives the entry's content back in pieces.
 * Writing only registers the work until zip_close, so the plain file must stay in place until
 * then, and failures to read it show there. Reading opens the first entry in the constructor, so
 * an object that exists always has an open entry.
 */
#include "server/framework/backup/ArchiveZip.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "server/framework/backup/StorageErrors.h"

#include <zip.h>

#include <string>

namespace Velmoserver {

void ZipArchiveFile(const std::filesystem::path& plainArchive, const std::filesystem::path& zipFile)
{
    int error = 0;
    zip_t* archive = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        const std::string text = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        throw Velmocommons::EArchiveError("The compressed archive could not be written: " + text + ".");
    }
    zip_source_t* source = zip_source_file(archive, plainArchive.c_str(), 0, 0);
    const std::string name = Velmocommons::Md5HexOfAnsi(Velmocommons::DateTimeToSqlText(Velmocommons::Now()));
    const zip_int64_t index =
        source == nullptr ? -1 : zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // zip_file_add takes over the source only when it succeeds; after a failure it still
        // belongs to the caller. A null source is accepted here.
        zip_source_free(source);
    }
    // The plain archive is read and deflated in pieces while the zip file is closed.
    if (index < 0 ||
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) < 0 ||
        zip_close(archive) < 0) {
        // The message is copied before zip_discard frees the archive that owns it. The discard is
        // needed because a failed zip_close leaves the archive open.
        const Velmocommons::EArchiveError failure(
            std::string("The compressed archive could not be written: ") + zip_strerror(archive) + ".");
        zip_discard(archive);
        throw failure;
    }
    std::filesystem::permissions(zipFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TZipArchiveSource::TZipArchiveSource(const std::filesystem::path& zipFile)
{
    int error = 0;
    FArchive = zip_open(zipFile.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_stat_t entry;
    zip_stat_init(&entry);
    if (FArchive != nullptr && zip_get_num_entries(FArchive, 0) > 0 && zip_stat_index(FArchive, 0, 0, &entry) == 0 &&
        (entry.valid & ZIP_STAT_SIZE) != 0) {
        FDeclaredSize = entry.size;
        FEntry = zip_fopen_index(FArchive, 0, 0);
    }
    // The destructor does not run for a constructor that throws, so an archive that did open is
    // discarded here.
    if (FEntry == nullptr) {
        if (FArchive != nullptr) {
            zip_discard(FArchive);
        }
        throw ECorruptedStorage();
    }
}

TZipArchiveSource::~TZipArchiveSource()
{
    zip_fclose(FEntry);
    zip_discard(FArchive);
}

std::size_t TZipArchiveSource::Read(char* buffer, std::size_t size)
{
    // The CRC is compared when the entry's end is reached, so a caller must read until 0 before
    // relying on the content.
    const zip_int64_t read = zip_fread(FEntry, buffer, size);
    if (read < 0) {
        throw ECorruptedStorage();
    }
    return static_cast<std::size_t>(read);
}

} // namespace Velmoserver
