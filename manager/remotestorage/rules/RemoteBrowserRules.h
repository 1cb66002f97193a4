#pragma once

#include "manager/remotestorage/core/RemoteItems.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What the storage browsers share, free of Qt: the order of their entries by a column, the path
// below a directory and the texts of a row.
namespace Remotefilestorage {

// What every browser offers alike: connecting or disconnecting, and while connected storing the
// database and refreshing; each browser adds its own actions and what a selection allows.
struct TBrowserActionStates
{
    bool ConnectVisible = true;
    bool DisconnectVisible = false;
    bool Delete = false;
    bool Retrieve = false; // save and restore alike
    bool StoreDatabase = false;
    bool Refresh = false;
};

void SetConnectionStates(TBrowserActionStates& states, bool connected);

bool IsUpEntry(const TRemoteItem& item);
bool IsRecognisedArchive(const TRemoteItem& item);

// What a browser's column sorts by; None leaves the order as listed.
enum class TSortKey {
    None,
    Name,
    Date,
    ArchiveSize,
    StoredSize,
    Type,
    Description,
};

// A browser's column's key from its table of keys by column; None past the table.
TSortKey ColumnSortKey(std::span<const TSortKey> columnKeys, int column);

// Negative when a comes first. Directories stay before files and "[..]" first in both directions.
int CompareRemoteItems(const TRemoteItem& a, const TRemoteItem& b, TSortKey key, bool ascending);
std::vector<TRemoteItem*> SortedRemoteItems(std::vector<TRemoteItem*> items, TSortKey key, bool ascending);

// Every directory from the root down to current, each followed by "\"; without the one left out.
std::string PathBelow(const TRemoteDirectory* current, const TRemoteDirectory* leftOut = nullptr);

// A size in KiB rounded to the nearest ("13K" for 12800 bytes, "0K" for 511).
std::string KiBText(std::uint32_t bytes);
std::string ListedDateText(Velmocommons::TDateTime value);

// The texts of a row by column; the type as its key in the list's shell section.
struct TRemoteRowTexts
{
    std::string Name;
    std::string Date;
    std::string ArchiveSize;
    std::string StoredSize;
    std::string TypeKey;
    std::string Remarks;
    // 0 database, 1 settings, 2 other file, 3 directory, 4 "[..]".
    int Image = 2;
};

// Name, listed date, kind and picture; an archive's date and size are those its name carries.
TRemoteRowTexts RemoteRowTexts(const TRemoteItem& item, std::string (*archiveSizeText)(std::uint32_t));

} // namespace Remotefilestorage
