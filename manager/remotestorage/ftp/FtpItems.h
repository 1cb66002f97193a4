#pragma once

#include "manager/remotestorage/core/RemoteItems.h"
#include "manager/remotestorage/ftp/FtpListing.h"

#include <vector>

namespace Remotefilestorage {

class TFtpFile : public TRemoteFile
{
public:
    using TRemoteFile::TRemoteFile;

    std::string Permissions;
    std::uint8_t EntryType = fetFile;
    // Stored by this client and not listed since.
    bool StoredNow = false;
};

class TFtpDirectory : public TRemoteDirectory
{
public:
    using TRemoteDirectory::TRemoteDirectory;

    // Replaces the entries with the listing's directories and files (other kinds are left out), then
    // with addUpEntry and a parent adds the "[..]" entry.
    virtual void FillFromListing(const std::vector<TFtpListingEntry>& listing, bool addUpEntry);

    std::string Permissions;
    std::uint8_t EntryType = fetDirectory;
    // Made by this client and not listed since.
    bool CreatedNow = false;
};

using TFtpUpDirectory = TRemoteUpDirectory;

} // namespace Remotefilestorage
