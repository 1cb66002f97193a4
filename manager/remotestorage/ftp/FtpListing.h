#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Directory listings of FTP servers read into entries: the machine form (MLSD, RFC 3659) and the
// LIST forms of Unix and DOS servers for servers without MLSD. "." and ".." are left out, and so is
// a name holding CR, LF or NUL, which would smuggle a command into a later CWD, DELE or RETR.
namespace Remotefilestorage {

enum TFtpEntryType : std::uint8_t {
    fetDirectory = 0,
    fetFile = 1,
    fetSymLink = 2,
    fetSymLinkDir = 3,
    // Devices, pipes, sockets: not shown.
    fetOther = 255,
};

struct TFtpListingEntry
{
    std::string Name;
    std::int64_t Size = 0;
    // Local time; 0 when the listing gives none.
    Velmocommons::TDateTime Modified = 0;
    TFtpEntryType Type = fetFile;
    std::string Permissions;
};

std::vector<TFtpListingEntry> ParseMlsdListing(std::string_view text);
// The year stands for a Unix date given without one ("Jan 15 14:30"): this year, or the last one
// when the date would lie more than a day ahead of today.
std::vector<TFtpListingEntry> ParseListListing(std::string_view text, Velmocommons::TDateTime today);

} // namespace Remotefilestorage
