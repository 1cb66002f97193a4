/*
 * Rebuilds a directory's items from a parsed listing, in the listing's order and with the way up
 * last; the old items are cleared first.
 */
#include "manager/remotestorage/ftp/FtpItems.h"

namespace Remotefilestorage {

void TFtpDirectory::FillFromListing(const std::vector<TFtpListingEntry>& listing, bool addUpEntry)
{
    Clear();
    for (const TFtpListingEntry& entry : listing) {
        TRemoteItem* item = nullptr;
        if (entry.Type == fetDirectory || entry.Type == fetSymLinkDir) {
            auto* directory = new TFtpDirectory(this);
            directory->EntryType = entry.Type;
            directory->Permissions = entry.Permissions;
            item = directory;
        } else if (entry.Type == fetFile || entry.Type == fetSymLink) {
            auto* file = new TFtpFile(this);
            file->EntryType = entry.Type;
            file->Permissions = entry.Permissions;
            // Keeps the low 32 bits: 3000000000 is held as -1294967296 and gives 3000000000 again
            // when read as unsigned.
            file->StoredSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.Size));
            item = file;
        } else {
            continue;
        }
        item->Name = entry.Name;
        // A zero means the listing gave no time, so the item keeps its initial value.
        if (entry.Modified != 0) {
            item->Modified = entry.Modified;
        }
        item->ParseName();
        Add(item);
    }
    if (addUpEntry && Parent != nullptr) {
        auto* up = new TFtpUpDirectory(this);
        up->ParseName();
        Add(up);
    }
}

} // namespace Remotefilestorage
