/*
 * Answers the FTP browser's questions by adding to the shared remote rules: SetConnectionStates,
 * SortedRemoteItems, PathBelow and RemoteRowTexts do the common part. Entries are told apart by
 * dynamic_cast, and a failed cast is an ordinary answer, not an error. EmailRowTexts builds on
 * FtpRowTexts, so the mailbox browser depends on its result.
 */
#include "manager/remotestorage/rules/FtpBrowserRules.h"

#include "shared/foundation/numbers/NumUtils.h"

namespace Remotefilestorage {

namespace FtpRules {

// By TFtpColumn.
constexpr TSortKey ColumnKeys[] = {TSortKey::Name, TSortKey::Date, TSortKey::ArchiveSize,
                                   TSortKey::StoredSize, TSortKey::Type};

} // namespace FtpRules

TFtpActionStates FtpActionStates(bool connected, const TFtpSelection& selection, const TFtpAccount* active)
{
    TFtpActionStates states;
    SetConnectionStates(states, connected);
    states.Delete = connected && selection.Count > 0;
    states.Retrieve = connected && selection.Count == 1 && selection.Directories == 0;
    states.CreateDirectory = connected;
    states.Properties = connected && selection.Count == 1 && !selection.UpEntry;
    states.AccountChoice = !connected;
    states.PathPanel = connected;
    // Depends on the account alone, not on the connection; active may be null.
    states.GoToDefault = active != nullptr && !active->DefaultDir.empty();
    return states;
}

bool IsFtpItemShown(const TRemoteItem& item, bool onlyRecognised)
{
    if (item.IsDirectory()) {
        // The up entry passes whatever its name is. Other names must hold no separator, since
        // PathBelow ends each level with "\" and such a name would read as two levels.
        return IsUpEntry(item) ||
               (item.Name != "." && item.Name != ".." && item.Name.find_first_of("/\\") == std::string::npos);
    }
    // An item that is neither directory nor TRemoteFile stays hidden even with onlyRecognised off.
    return dynamic_cast<const TRemoteFile*>(&item) != nullptr &&
           (!onlyRecognised || IsRecognisedArchive(item));
}

std::vector<TRemoteItem*> SortedFtpItems(std::vector<TRemoteItem*> items, int column, bool ascending)
{
    return SortedRemoteItems(std::move(items), ColumnSortKey(FtpRules::ColumnKeys, column), ascending);
}

std::string FtpPathLabel(const TFtpAccount& account, const TRemoteDirectory* current)
{
    // The "\" after the port comes from the topmost directory in PathBelow; a null current leaves
    // just host and port.
    return account.Host + ":" + std::to_string(account.Port) + PathBelow(current);
}

std::string FtpSizeText(std::int64_t bytes)
{
    // Must come before the cast: as an unsigned 32-bit number -1 would show as "4194304K".
    if (bytes == -1) {
        return "???";
    }
    return KiBText(static_cast<std::uint32_t>(bytes));
}

TFtpRowTexts FtpRowTexts(const TRemoteItem& item)
{
    TFtpRowTexts row = RemoteRowTexts(item, KiBText);
    if (const auto* file = dynamic_cast<const TRemoteFile*>(&item)) {
        // Set for unrecognised files as well, which get no archive size from the shared texts.
        row.StoredSize = FtpSizeText(file->StoredSize);
    }
    return row;
}

bool HasFtpProperties(const TRemoteItem& item)
{
    const auto* file = dynamic_cast<const TFtpFile*>(&item);
    const auto* directory = dynamic_cast<const TFtpDirectory*>(&item);
    // An item of neither type passes, the up entry among them; FtpActionStates is what withholds
    // Properties from that one.
    return !(file != nullptr && file->StoredNow) && !(directory != nullptr && directory->CreatedNow);
}

TFtpItemProperties FtpItemProperties(const TRemoteItem& item)
{
    // This first guess lasts only for items that are neither TFtpFile nor TFtpDirectory. A
    // directory's size stays 0.
    int entryType = IsUpEntry(item) ? fetDirectory : fetFile;
    std::uint32_t size = 0;
    TFtpItemProperties properties;
    if (const auto* file = dynamic_cast<const TFtpFile*>(&item)) {
        entryType = file->EntryType;
        properties.Permissions = file->Permissions;
        size = static_cast<std::uint32_t>(file->StoredSize);
    } else if (const auto* directory = dynamic_cast<const TFtpDirectory*>(&item)) {
        entryType = directory->EntryType;
        properties.Permissions = directory->Permissions;
    }
    // Indexed by the entry type, so the order has to follow the numbers of the fet constants. A
    // type outside 0 to 7 gives an empty text.
    static const char* const Types[] = {"Directory",
                                        "File",
                                        "Symbolic link (file)",
                                        "Symbolic link (directory)",
                                        "Block device",
                                        "Character device",
                                        "FIFO queue",
                                        "Unix-mode socket handle"};
    properties.Name = item.Name;
    properties.Type = entryType >= 0 && entryType < 8 ? Types[entryType] : "";
    properties.Size =
        Velmocommons::FloatToLocalText(static_cast<double>(size), 0, Velmocommons::UserFormatSettings());
    properties.Modified = ListedDateText(item.Modified);
    return properties;
}

} // namespace Remotefilestorage
