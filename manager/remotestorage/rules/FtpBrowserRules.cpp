#include "manager/remotestorage/rules/FtpBrowserRules.h"

#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <algorithm>

namespace Remotefilestorage {

namespace {

bool IsUpEntry(const TRemoteItem& item)
{
    return dynamic_cast<const TFtpUpDirectory*>(&item) != nullptr;
}

const TRemoteFile* AsFile(const TRemoteItem& item)
{
    return dynamic_cast<const TRemoteFile*>(&item);
}

int KindRank(int kind)
{
    switch (kind) {
    case akDatabase:
        return 3;
    case akSettings:
        return 2;
    case akUnrecognised:
        return 1;
    default:
        return 0;
    }
}

template <typename T> int Order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareByColumn(const TRemoteItem& a, const TRemoteItem& b, int column)
{
    const TRemoteFile* fileA = AsFile(a);
    const TRemoteFile* fileB = AsFile(b);
    switch (column) {
    case fcName: {
        const int byCaption = a.GetCaption().compare(b.GetCaption());
        return byCaption != 0 ? byCaption : a.Name.compare(b.Name);
    }
    case fcDate:
        return Order(b.Modified, a.Modified);
    case fcArchiveSize:
        return fileA && fileB ? Order(fileB->ArchiveSize, fileA->ArchiveSize) : 0;
    case fcStoredSize:
        return fileA && fileB ? Order(static_cast<std::uint32_t>(fileB->StoredSize),
                                      static_cast<std::uint32_t>(fileA->StoredSize))
                              : 0;
    case fcType:
        return fileA && fileB ? Order(KindRank(fileA->Kind), KindRank(fileB->Kind)) : 0;
    default:
        return 0;
    }
}

std::string DateText(Velmocommons::TDateTime value)
{
    return Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn", value);
}

} // namespace

TFtpActionStates FtpActionStates(bool connected, const TFtpSelection& selection, const TFtpAccount* active)
{
    TFtpActionStates states;
    states.ConnectVisible = !connected;
    states.DisconnectVisible = connected;
    states.Delete = connected && selection.Count > 0;
    states.Retrieve = connected && selection.Count == 1 && selection.Directories == 0;
    states.StoreDatabase = connected;
    states.Refresh = connected;
    states.CreateDirectory = connected;
    states.Properties = connected && selection.Count == 1 && !selection.UpEntry;
    states.AccountChoice = !connected;
    states.PathPanel = connected;
    states.GoToDefault = active != nullptr && !active->DefaultDir.empty();
    return states;
}

bool IsFtpItemShown(const TRemoteItem& item, bool onlyRecognised)
{
    if (item.IsDirectory()) {
        return IsUpEntry(item) ||
               (item.Name != "." && item.Name != ".." && item.Name.find_first_of("/\\") == std::string::npos);
    }
    const TRemoteFile* file = AsFile(item);
    if (file == nullptr) {
        return false;
    }
    return !onlyRecognised || file->Kind == akDatabase || file->Kind == akSettings;
}

int CompareFtpItems(const TRemoteItem& a, const TRemoteItem& b, int column, bool ascending)
{
    if (a.IsDirectory() != b.IsDirectory()) {
        return a.IsDirectory() ? -1 : 1;
    }
    if (IsUpEntry(a) != IsUpEntry(b)) {
        return IsUpEntry(a) ? -1 : 1;
    }
    const int result = CompareByColumn(a, b, column);
    return ascending ? result : -result;
}

std::vector<TRemoteItem*> SortedFtpItems(std::vector<TRemoteItem*> items, int column, bool ascending)
{
    std::stable_sort(items.begin(), items.end(), [&](const TRemoteItem* a, const TRemoteItem* b) {
        return CompareFtpItems(*a, *b, column, ascending) < 0;
    });
    return items;
}

std::string FtpPathLabel(const TFtpAccount& account, const TRemoteDirectory* current)
{
    std::vector<const TRemoteItem*> chain;
    for (const TRemoteItem* item = current; item != nullptr; item = item->Parent) {
        chain.insert(chain.begin(), item);
    }
    std::string label = account.Host + ":" + std::to_string(account.Port);
    for (const TRemoteItem* item : chain) {
        label += item->Name + "\\";
    }
    return label;
}

std::string FtpSizeText(std::int64_t bytes)
{
    if (bytes == -1) {
        return "???";
    }
    const auto value = static_cast<std::uint32_t>(bytes);
    return std::to_string(static_cast<std::uint64_t>(value / 1024.0 + 0.5)) + "K";
}

TFtpRowTexts FtpRowTexts(const TRemoteItem& item)
{
    TFtpRowTexts row;
    row.Name = item.GetCaption();
    if (IsUpEntry(item)) {
        row.Image = 4;
        return row;
    }
    row.Date = DateText(item.Modified);
    if (item.IsDirectory()) {
        row.TypeKey = "Directory";
        row.Image = 3;
        return row;
    }
    const TRemoteFile* file = AsFile(item);
    if (file == nullptr) {
        return row;
    }
    row.StoredSize = FtpSizeText(file->StoredSize);
    if (file->Kind == akDatabase || file->Kind == akSettings) {
        row.Date = DateText(file->TimeStamp);
        row.ArchiveSize = FtpSizeText(file->ArchiveSize);
        row.TypeKey = file->Kind == akDatabase ? "Data" : "Settings";
        row.Image = file->Kind;
    } else {
        row.TypeKey = "File";
    }
    return row;
}

bool HasFtpProperties(const TRemoteItem& item)
{
    const auto* file = dynamic_cast<const TFtpFile*>(&item);
    const auto* directory = dynamic_cast<const TFtpDirectory*>(&item);
    return !(file != nullptr && file->StoredNow) && !(directory != nullptr && directory->CreatedNow);
}

TFtpItemProperties FtpItemProperties(const TRemoteItem& item)
{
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
    properties.Modified = DateText(item.Modified);
    return properties;
}

} // namespace Remotefilestorage
