/*
 * Common ground of the FTP, mailbox and Drive browsers: connection flags, sorting, paths and row
 * texts. A sort turns the column into a TSortKey with ColumnSortKey, then CompareRemoteItems
 * settles the groups and leaves the rest to CompareByKey. RemoteRowTexts fills a basic row that
 * each browser then adjusts, so a change here reaches all three.
 */
#include "manager/remotestorage/rules/RemoteBrowserRules.h"

#include "shared/foundation/dates/DateFormat.h"

#include <algorithm>

namespace Remotefilestorage {

// Named: the rules folder builds as one unit with the browsers' own rules.
namespace RemoteRules {

const TRemoteFile* AsFile(const TRemoteItem& item)
{
    return dynamic_cast<const TRemoteFile*>(&item);
}

// Unrecognised before settings before database archives.
int KindRank(int kind)
{
    // Any other kind ranks 0, ahead of these three.
    return kind == akUnrecognised ? 1 : kind == akSettings ? 2 : kind == akDatabase ? 3 : 0;
}

template <typename T> int Order(T a, T b)
{
    // Compares instead of subtracting, because the difference of two unsigned sizes would wrap.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareByKey(const TRemoteItem& a, const TRemoteItem& b, TSortKey key)
{
    const TRemoteFile* fileA = AsFile(a);
    const TRemoteFile* fileB = AsFile(b);
    switch (key) {
    case TSortKey::Name: {
        const int byCaption = a.GetCaption().compare(b.GetCaption());
        // Equal captions fall back on the name, which keeps the order definite.
        return byCaption != 0 ? byCaption : a.Name.compare(b.Name);
    }
    case TSortKey::Date:
        // The operands are swapped, so "ascending" puts the newest first; the two size keys do the
        // same with the largest.
        return Order(b.Modified, a.Modified);
    case TSortKey::ArchiveSize:
        // Directories have no size, so two of them tie and keep their order.
        return fileA && fileB ? Order(fileB->ArchiveSize, fileA->ArchiveSize) : 0;
    case TSortKey::StoredSize:
        // Compared as unsigned, the -1 of an aborted store counts as 4294967295 and heads the
        // ascending order.
        return fileA && fileB ? Order(static_cast<std::uint32_t>(fileB->StoredSize),
                                      static_cast<std::uint32_t>(fileA->StoredSize))
                              : 0;
    case TSortKey::Type:
        return fileA && fileB ? Order(KindRank(fileA->Kind), KindRank(fileB->Kind)) : 0;
    case TSortKey::Description:
        return a.Description.compare(b.Description);
    case TSortKey::None:
        break;
    }
    return 0;
}

} // namespace RemoteRules

void SetConnectionStates(TBrowserActionStates& states, bool connected)
{
    states.ConnectVisible = !connected;
    states.DisconnectVisible = connected;
    states.StoreDatabase = connected;
    states.Refresh = connected;
}

bool IsUpEntry(const TRemoteItem& item)
{
    return dynamic_cast<const TRemoteUpDirectory*>(&item) != nullptr;
}

bool IsRecognisedArchive(const TRemoteItem& item)
{
    const TRemoteFile* file = RemoteRules::AsFile(item);
    return file != nullptr && (file->Kind == akDatabase || file->Kind == akSettings);
}

TSortKey ColumnSortKey(std::span<const TSortKey> columnKeys, int column)
{
    // A column outside the table gives None, under which items keep their incoming order within
    // the groups.
    return column >= 0 && static_cast<std::size_t>(column) < columnKeys.size()
               ? columnKeys[static_cast<std::size_t>(column)]
               : TSortKey::None;
}

int CompareRemoteItems(const TRemoteItem& a, const TRemoteItem& b, TSortKey key, bool ascending)
{
    // Both group tests return before the direction is applied, which is why descending order does
    // not move directories or the up entry.
    if (a.IsDirectory() != b.IsDirectory()) {
        return a.IsDirectory() ? -1 : 1;
    }
    if (IsUpEntry(a) != IsUpEntry(b)) {
        return IsUpEntry(a) ? -1 : 1;
    }
    const int result = RemoteRules::CompareByKey(a, b, key);
    return ascending ? result : -result;
}

std::vector<TRemoteItem*> SortedRemoteItems(std::vector<TRemoteItem*> items, TSortKey key, bool ascending)
{
    // The sort is stable, so ties keep their incoming order in both directions. Only the pointers
    // move; none may be null, as each is dereferenced.
    std::stable_sort(items.begin(), items.end(), [&](const TRemoteItem* a, const TRemoteItem* b) {
        return CompareRemoteItems(*a, *b, key, ascending) < 0;
    });
    return items;
}

std::string PathBelow(const TRemoteDirectory* current, const TRemoteDirectory* leftOut)
{
    std::string path;
    for (const TRemoteItem* item = current; item != nullptr; item = item->Parent) {
        if (item != leftOut) {
            // The walk goes from current up to the root, so each name is put in front: B inside A
            // gives "A\B\". Passing leftOut skips its name but not its parents.
            path.insert(0, item->Name + "\\");
        }
    }
    return path;
}

std::string KiBText(std::uint32_t bytes)
{
    // Adding 0.5 before the cast cuts off the fraction rounds to the nearest: 511 bytes give 0,
    // 512 give 1.
    return std::to_string(static_cast<std::uint64_t>(bytes / 1024.0 + 0.5)) + "K";
}

std::string ListedDateText(Velmocommons::TDateTime value)
{
    return Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn", value);
}

TRemoteRowTexts RemoteRowTexts(const TRemoteItem& item, std::string (*archiveSizeText)(std::uint32_t))
{
    TRemoteRowTexts row;
    row.Name = item.GetCaption();
    // Leaves before the date is set, so the up entry has a name and a picture only.
    if (IsUpEntry(item)) {
        row.Image = 4;
        return row;
    }
    row.Date = ListedDateText(item.Modified);
    if (item.IsDirectory()) {
        row.TypeKey = "Directory";
        row.Image = 3;
        return row;
    }
    const TRemoteFile* file = RemoteRules::AsFile(item);
    // An item that is neither directory nor file keeps just its name and date.
    if (file == nullptr) {
        return row;
    }
    if (IsRecognisedArchive(item)) {
        // The archive's own time replaces the listing's date. The archiveSizeText function is
        // called for recognised archives only, so other files have no archive size.
        row.Date = ListedDateText(file->TimeStamp);
        row.ArchiveSize = archiveSizeText(file->ArchiveSize);
        row.TypeKey = file->Kind == akDatabase ? "Data" : "Settings";
        // The kind doubles as the picture number, so the values of akDatabase and akSettings are
        // tied to the picture order.
        row.Image = file->Kind;
    } else {
        row.TypeKey = "File";
    }
    return row;
}

} // namespace Remotefilestorage
