#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Dbstorage {

// The largest archive unpacked from a zip file; a larger entry is refused, since the whole archive
// is held in memory twice while it is read.
inline constexpr std::size_t MaxUnpackedArchiveSize = std::size_t{1} << 30;

// The bytes of an archive file: the file itself, or for a zip file the content of its first entry
// whatever its name. Velmocommons::EFileError for a file that cannot be read; ECorruptedStorage for a
// damaged zip file, one without an entry, or an entry above maxUnpacked bytes.
std::string ReadArchiveFile(const std::filesystem::path& path, std::size_t maxUnpacked = MaxUnpackedArchiveSize);

} // namespace Dbstorage
