/*
 * Packs one text into a zip archive and unpacks the first entry of one, entirely in memory through
 * libzip. Both directions wrap the bytes in a libzip source, open an archive on it with
 * OpenArchive and turn library errors into EArchiveError. Small owner types release the handles on
 * every path, including when an exception is thrown. When writing, the finished bytes can be read
 * from the source only after the archive has been closed.
 */
#include "shared/foundation/files/ZipUtils.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrUtils.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <vector>

namespace Velmocommons {

namespace {

constexpr std::string_view LocalFileHeaderSignature("PK\x03\x04", 4);
constexpr std::size_t CopyBufferSize = 1048576;

// Pairs init with fini. Copying is barred because two objects would then release the same error
// details.
class ZipError
{
public:
    ZipError() { zip_error_init(&m_error); }
    ~ZipError() { zip_error_fini(&m_error); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;

    zip_error_t* Get() { return &m_error; }

private:
    zip_error_t m_error;
};

// Discards instead of closing, so an archive abandoned by an exception writes nothing; a
// successful write needs its own zip_close.
struct ArchiveDiscarder
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct EntryCloser
{
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

struct SourceFreer
{
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

using Archive = std::unique_ptr<zip_t, ArchiveDiscarder>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

[[noreturn]] void ThrowArchiveError(std::string_view what, const char* reason)
{
    throw EArchiveError(std::string(what) + ": " + reason + ".");
}

// The archive takes over the source only when it opens.
Archive OpenArchive(Source& source, int flags, std::string_view what)
{
    ZipError error;
    Archive archive(zip_open_from_source(source.get(), flags, error.Get()));
    if (!archive)
        ThrowArchiveError(what, zip_error_strerror(error.Get()));
    // The open archive now owns the caller's reference, and this adds a second one for the Source
    // object. Without it both would free the same source, and the output would be gone after
    // zip_close.
    zip_source_keep(source.get());
    return archive;
}

std::string ReadWholeSource(zip_source_t* source)
{
    constexpr std::string_view what = "The zip archive could not be written";
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(source) < 0)
        ThrowArchiveError(what, zip_error_strerror(zip_source_error(source)));
    std::string bytes;
    // The size must be known before the buffer is made; a read that delivers fewer bytes than that
    // counts as failure.
    bool sized = zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0;
    if (sized) {
        bytes.resize(stat.size);
        sized = zip_source_read(source, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
    }
    zip_source_close(source);
    if (!sized)
        ThrowArchiveError(what, zip_error_strerror(zip_source_error(source)));
    return bytes;
}

std::string LocalDateTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

} // namespace

bool IsZipStream(std::string_view bytes)
{
    // substr shortens itself for input under four bytes, which then compares unequal. An archive
    // without entries starts with another signature and gives false too.
    return bytes.substr(0, LocalFileHeaderSignature.size()) == LocalFileHeaderSignature;
}

std::string UnzipFirstEntry(std::string_view zip)
{
    constexpr std::string_view what = "The zip archive could not be read";
    // libzip would take zero bytes for an archive without entries.
    if (zip.empty())
        ThrowArchiveError(what, "Not a zip archive");

    ZipError error;
    // The 0 leaves the memory with the caller: libzip reads straight from zip, which must stay
    // valid until the archive is gone.
    Source source(zip_source_buffer_create(zip.data(), zip.size(), 0, error.Get()));
    if (!source)
        ThrowArchiveError(what, zip_error_strerror(error.Get()));
    const Archive archive = OpenArchive(source, ZIP_RDONLY | ZIP_CHECKCONS, what);
    // An archive without entries gives the empty text, just as an empty first entry does.
    if (zip_get_num_entries(archive.get(), 0) <= 0)
        return {};

    const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), 0, 0));
    if (!entry)
        ThrowArchiveError(what, zip_strerror(archive.get()));
    std::string target;
    std::vector<char> buffer(CopyBufferSize);
    // libzip checks the entry's size and CRC when its end is reached.
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (read < 0)
            ThrowArchiveError(what, zip_file_strerror(entry.get()));
        if (read == 0)
            return target;
        target.append(buffer.data(), static_cast<std::size_t>(read));
    }
}

void UnzipStreamInPlace(std::string& bytes)
{
    // The assignment happens after unpacking has finished, so bytes keeps its old content when an
    // exception is thrown.
    bytes = UnzipFirstEntry(bytes);
}

std::string ZipSingleEntry(std::string_view source)
{
    constexpr std::string_view what = "The zip archive could not be written";
    ZipError error;
    Source output(zip_source_buffer_create(nullptr, 0, 0, error.Get()));
    if (!output)
        ThrowArchiveError(what, zip_error_strerror(error.Get()));
    Archive archive = OpenArchive(output, ZIP_CREATE | ZIP_TRUNCATE, what);

    // The data is not copied here; zip_close reads and compresses it, so source must stay valid
    // until then.
    zip_source_t* entryData = zip_source_buffer(archive.get(), source.data(), source.size(), 0);
    if (entryData == nullptr)
        ThrowArchiveError(what, zip_strerror(archive.get()));
    // The entry is named by the MD5 of the local time to the second, so the same input gives
    // different archives at different times.
    const std::string name = Md5HexOfAnsi(LocalDateTimeText());
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), entryData, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // zip_file_add takes the entry data over only when it succeeds; after a failure it still
        // has to be freed here.
        zip_source_free(entryData);
        ThrowArchiveError(what, zip_strerror(archive.get()));
    }
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) < 0 ||
        zip_close(archive.get()) < 0)
        ThrowArchiveError(what, zip_strerror(archive.get()));
    // A successful zip_close has already freed the handle, and discarding it again would touch
    // freed memory. After a failed close the handle is still valid and Archive discards it.
    archive.release(); // closed
    return ReadWholeSource(output.get());
}

} // namespace Velmocommons
