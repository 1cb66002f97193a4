#pragma once

#include <string>
#include <string_view>

namespace Velmocommons {

// Zip archives held in memory as bytes (stored and deflated entries).

// True when the bytes start with the zip local-file header signature "PK" 3 4.
bool IsZipStream(std::string_view bytes);

// The unpacked bytes of the archive's first entry (the first of its central directory); empty for
// an archive without entries. EArchiveError for bytes that are no readable archive, or a damaged
// or encrypted entry.
std::string UnzipFirstEntry(std::string_view zip);
// Replaces an archive by its first entry, as UnzipFirstEntry.
void UnzipStreamInPlace(std::string& bytes);

// A new archive holding the bytes as its one deflated entry, named by the MD5 digest of the local
// date and time.
std::string ZipSingleEntry(std::string_view source);

} // namespace Velmocommons
