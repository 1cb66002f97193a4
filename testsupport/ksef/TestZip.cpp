/*
 * Writes and reads ZIP archives through libzip sources that live in memory, so no file is touched.
 * ZipOf lets libzip write into a growing buffer and copies the result out; UnzipAll lays a source
 * over the caller's bytes and reads entry by entry.
 */
#include "testsupport/ksef/TestZip.h"

#include <zip.h>

namespace KsefTest {

namespace {

// 2025-01-01 00:00:00 UTC.
constexpr time_t FixedTime = 1735689600;

} // namespace

std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& files)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close drops the archive's reference to the source; this second one keeps the buffer
    // alive so that the finished bytes can be read back.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : files) {
        // The source points at the caller's bytes without copying or owning them (last argument
        // 0). libzip reads them in zip_close, so files must stay unchanged until then.
        zip_source_t* file = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), file, ZIP_FL_ENC_UTF_8);
        // One fixed time, so that an archive made twice of the same files is the same bytes.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), FixedTime, 0);
    }
    zip_close(archive);
    std::string made;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        made.resize(static_cast<std::size_t>(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, made.data(), made.size());
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return made;
}

std::vector<std::pair<std::string, std::string>> UnzipAll(const std::string& archive)
{
    std::vector<std::pair<std::string, std::string>> files;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    // ZIP_CHECKCONS makes libzip compare the central directory with the local headers and refuse
    // an archive where they disagree.
    zip_t* zip = buffer != nullptr ? zip_open_from_source(buffer, ZIP_CHECKCONS | ZIP_RDONLY, &error) : nullptr;
    if (zip == nullptr) {
        // A failed open does not take over the source, so it is freed here; after a successful one
        // zip_close does that.
        zip_source_free(buffer);
        zip_error_fini(&error);
        return files;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string content(static_cast<std::size_t>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        const zip_int64_t read = file != nullptr ? zip_fread(file, content.data(), content.size()) : -1;
        if (file != nullptr) {
            zip_fclose(file);
        }
        // One entry that cannot be read in full discards the others too, so a caller gets the
        // whole archive or nothing.
        if (read != static_cast<zip_int64_t>(content.size())) {
            files.clear();
            break;
        }
        files.emplace_back(stat.name, std::move(content));
    }
    zip_close(zip);
    zip_error_fini(&error);
    return files;
}

} // namespace KsefTest
