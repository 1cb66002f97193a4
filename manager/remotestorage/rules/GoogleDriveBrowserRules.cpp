#include "manager/remotestorage/rules/GoogleDriveBrowserRules.h"

#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <algorithm>

namespace Remotefilestorage {

// Named: the rules folder builds as one unit with the other browsers' rules.
namespace DriveRules {

constexpr std::uint32_t UnknownSize = 0xFFFFFFFFu;

bool IsUpEntry(const TRemoteItem& item)
{
    return dynamic_cast<const TGoogleDriveUpDirectory*>(&item) != nullptr;
}

const TRemoteFile* AsFile(const TRemoteItem& item)
{
    return dynamic_cast<const TRemoteFile*>(&item);
}

const TGoogleDriveMetadata* MetadataOf(const TRemoteItem& item)
{
    return DriveMetadataOf(const_cast<TRemoteItem*>(&item));
}

bool IsStarred(const TRemoteItem& item)
{
    const TGoogleDriveMetadata* metadata = MetadataOf(item);
    return metadata != nullptr && metadata->Starred;
}

// Unrecognised before settings before database archives.
int KindRank(int kind)
{
    return kind == akUnrecognised ? 1 : kind == akSettings ? 2 : kind == akDatabase ? 3 : 0;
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
    case dcName: {
        const int byCaption = a.GetCaption().compare(b.GetCaption());
        return byCaption != 0 ? byCaption : a.Name.compare(b.Name);
    }
    case dcDate:
        return Order(b.Modified, a.Modified);
    case dcArchiveSize:
        return fileA && fileB ? Order(fileB->ArchiveSize, fileA->ArchiveSize) : 0;
    case dcType:
        return fileA && fileB ? Order(KindRank(fileA->Kind), KindRank(fileB->Kind)) : 0;
    case dcDescription:
        return a.Description.compare(b.Description);
    default:
        return 0;
    }
}

std::string DateText(Velmocommons::TDateTime value)
{
    return Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn", value);
}

// A time Drive did not send shows as nothing.
std::string UtcDateText(Velmocommons::TDateTime value, bool utc)
{
    if (value == 0) {
        return {};
    }
    return Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn:ss", value) + (utc ? " UTC" : "");
}

} // namespace DriveRules

TDriveActionStates DriveActionStates(bool connected, const TDriveSelection& selection)
{
    TDriveActionStates states;
    states.ConnectVisible = !connected;
    states.DisconnectVisible = connected;
    states.Delete = connected && selection.Count > 0 && !selection.FirstIsUpEntry;
    states.Retrieve = connected && selection.Count == 1 && selection.FirstIsFile;
    states.StoreDatabase = connected;
    states.Refresh = connected;
    states.CreateDirectory = connected;
    states.ItemActions = connected && selection.Count == 1 && !selection.FirstIsUpEntry;
    states.RenameDirectory = states.ItemActions && selection.FirstIsDirectory;
    states.TopPanel = connected;
    return states;
}

std::string DriveCaption(const std::string& title, const std::string& userName, const std::string& userEmail)
{
    if (!userName.empty() && !userEmail.empty()) {
        return title + " [" + userName + " / " + userEmail + "]";
    }
    if (!userName.empty() || !userEmail.empty()) {
        return title + " [" + userName + userEmail + "]";
    }
    return title;
}

std::string DrivePathLabel(const TRemoteDirectory* root, const TRemoteDirectory* current)
{
    std::vector<const TRemoteItem*> chain;
    for (const TRemoteItem* item = current; item != nullptr; item = item->Parent) {
        chain.insert(chain.begin(), item);
    }
    std::string label = (root != nullptr ? root->Name : std::string()) + ":\\";
    for (const TRemoteItem* item : chain) {
        if (item != root) {
            label += item->Name + "\\";
        }
    }
    return label;
}

bool IsDriveItemShown(const TRemoteItem& item, bool onlyRecognised)
{
    if (!onlyRecognised || item.IsDirectory()) {
        return true;
    }
    const TRemoteFile* file = DriveRules::AsFile(item);
    return file != nullptr && (file->Kind == akDatabase || file->Kind == akSettings);
}

int CompareDriveItems(const TRemoteItem& a, const TRemoteItem& b, int column, bool ascending)
{
    if (a.IsDirectory() != b.IsDirectory()) {
        return a.IsDirectory() ? -1 : 1;
    }
    if (DriveRules::IsUpEntry(a) != DriveRules::IsUpEntry(b)) {
        return DriveRules::IsUpEntry(a) ? -1 : 1;
    }
    const int result = DriveRules::CompareByColumn(a, b, column);
    return ascending ? result : -result;
}

std::vector<TRemoteItem*> SortedDriveItems(std::vector<TRemoteItem*> items, int column, bool ascending)
{
    std::stable_sort(items.begin(), items.end(), [&](const TRemoteItem* a, const TRemoteItem* b) {
        return CompareDriveItems(*a, *b, column, ascending) < 0;
    });
    return items;
}

std::string DriveSizeText(std::uint32_t archiveSize)
{
    if (archiveSize == DriveRules::UnknownSize) {
        return "???";
    }
    return std::to_string(static_cast<std::uint64_t>(archiveSize / 1024.0 + 0.5)) + "K";
}

TDriveRowTexts DriveRowTexts(const TRemoteItem& item)
{
    TDriveRowTexts row;
    row.Name = item.GetCaption();
    if (DriveRules::IsUpEntry(item)) {
        row.Image = 4;
        return row;
    }
    const int starred = DriveRules::IsStarred(item) ? 5 : 0;
    if (item.IsDirectory()) {
        const TGoogleDriveMetadata* metadata = DriveRules::MetadataOf(item);
        row.Date = metadata != nullptr ? DriveRules::DateText(metadata->CreatedTime) : std::string();
        row.TypeKey = "Directory";
        row.Image = starred + 3;
        return row;
    }
    const TRemoteFile* file = DriveRules::AsFile(item);
    if (file == nullptr) {
        return row;
    }
    if (file->Kind == akDatabase || file->Kind == akSettings) {
        row.Date = DriveRules::DateText(file->TimeStamp);
        row.ArchiveSize = DriveSizeText(file->ArchiveSize);
        row.TypeKey = file->Kind == akDatabase ? "Data" : "Settings";
        row.Remarks = file->Description;
        row.Image = starred + file->Kind;
    } else {
        row.Date = DriveRules::DateText(file->Modified);
        row.TypeKey = "File";
        row.Image = starred + 2;
    }
    return row;
}

bool NeedsDriveMetadata(const TRemoteItem& item)
{
    const TGoogleDriveMetadata* metadata = DriveRules::MetadataOf(item);
    return item.IsDirectory() || (metadata != nullptr && metadata->MetadataIncomplete);
}

TDriveItemProperties DriveItemProperties(const TRemoteItem& item)
{
    TDriveItemProperties properties;
    properties.Name = item.Name;
    properties.Description = item.Description;
    std::uint32_t size = 0;
    if (const TRemoteFile* file = DriveRules::AsFile(item)) {
        size = static_cast<std::uint32_t>(file->StoredSize);
    }
    properties.Size =
        Velmocommons::FloatToLocalText(static_cast<double>(size), 0, Velmocommons::UserFormatSettings());
    if (const TGoogleDriveMetadata* metadata = DriveRules::MetadataOf(item)) {
        properties.MimeType = metadata->MimeType;
        properties.Created = DriveRules::UtcDateText(metadata->CreatedTime, metadata->CreatedIsUtc);
        properties.Modified = DriveRules::UtcDateText(metadata->ModifiedTime, metadata->ModifiedIsUtc);
        properties.Shared = metadata->Shared;
        properties.Starred = metadata->Starred;
    }
    return properties;
}

std::string MetadataLines(const std::string& text)
{
    const bool pairs = text.find("\r\n") != std::string::npos;
    const char bare = text.find('\n') != std::string::npos ? '\n' : '\r';
    if (pairs || text.find(bare) == std::string::npos) {
        return text;
    }
    std::string lines;
    for (const char c : text) {
        lines += c == bare ? std::string("\r\n") : std::string(1, c);
    }
    return lines;
}

} // namespace Remotefilestorage
