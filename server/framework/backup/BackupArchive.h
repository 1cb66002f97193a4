#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Velmoserver {

class TArchiveReader;
class TArchiveWriter;
class TSqliteConnection;

// The layout of a backup archive: a header with the schema versions of the data and the counts,
// then one section per table (its id, its version, its rows), each row the row's id and its values
// in the order of the table's data object. Archives of the long form, the only form written here,
// start with LongArchiveMarker, give Varchar and Text values 4-byte lengths and end with the
// digest of all bytes before it; archives of the short form (1- and 2-byte text lengths, no
// marker, no digest) are still read.

inline constexpr std::string_view LongArchiveMarker = "VELMOSERVER_ARCHIVE_2";

struct TArchiveHeader
{
    bool LongForm = true;
    std::string CoreVersion;
    std::string CustomVersion;
    std::uint32_t TableCount = 0;
    std::uint64_t TotalRows = 0;
};

struct TArchiveSection
{
    std::uint32_t TableId = 0;
    std::string Version;
    std::uint32_t RowCount = 0;
};

// Always in the long form.
void WriteArchiveHeader(TArchiveWriter& writer, const TArchiveHeader& header);
// ECorruptedStorage for bytes that make no header.
TArchiveHeader ReadArchiveHeader(TArchiveReader& reader);
void WriteArchiveSection(TArchiveWriter& writer, const TArchiveSection& section);
TArchiveSection ReadArchiveSection(TArchiveReader& reader);

// Whether the archive holds a column added at a schema version tag.
using TArchivedTag = std::function<bool(std::string_view tag)>;
// The type codes of the values that an archive holds for each row of the object's table, in
// order: the properties whose column the archive's versions hold (held), without the temporary
// ones, which never reach a stream. They stand for the table's columns after the id.
std::vector<int> ArchivedColumns(const Datacore::TBasicDataObject& object, const TArchivedTag& held);

// Writes every row of "SELECT * FROM" the table, which must be rowCount rows; rowDone after each.
// No value longer than maxValueBytes is written (see WriteArchiveValue).
void WriteArchiveRows(TArchiveWriter& writer, TSqliteConnection& connection, const std::string& table,
                      const std::vector<int>& columns, std::uint32_t rowCount, std::size_t maxValueBytes,
                      const std::function<void()>& rowDone);
// No request brings the server a longer value (its bodies end at 32 MiB), so none is written to an
// archive and a longer one read from an archive is refused before its bytes are; the length is that
// of the column's form: a text's bytes or a blob's hexadecimal text.
inline constexpr std::size_t MaxArchiveValueBytes = 32 * 1024 * 1024;

// What a restore holds at once: of the archive, one value at most MaxValueBytes long and rows for
// one statement up to about BatchBytes of texts; of its file, pages up to CacheBytes, and as much
// again for the sort of an index's entries (the rest goes to temporary files).
struct TRestoreLimits
{
    std::size_t MaxValueBytes = MaxArchiveValueBytes;
    std::size_t BatchBytes = 4 * 1024 * 1024;
    std::size_t CacheBytes = 16 * 1024 * 1024;
};

// Inserts rowCount rows of the archive into the table; rowDone after each.
void RestoreArchiveRows(TArchiveReader& reader, bool longForm, TSqliteConnection& connection,
                        const std::string& table, const std::vector<int>& columns, std::uint32_t rowCount,
                        const TRestoreLimits& limits, const std::function<void()>& rowDone);

} // namespace Velmoserver
