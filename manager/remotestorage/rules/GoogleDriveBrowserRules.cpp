/*
 * Settles what the Google Drive browser allows and shows, combining the shared remote rules with
 * the metadata Drive keeps for an item. MetadataOf is the one way to that metadata and may return
 * null; its users here test for that and fall back to empty texts or false. Sizes pass through
 * DriveSizeText, which RemoteRowTexts receives as a function.
 */
#include "manager/remotestorage/rules/GoogleDriveBrowserRules.h"

#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/numbers/NumUtils.h"

namespace Remotefilestorage {

// Named: the rules folder builds as one unit with the other browsers' rules.
namespace DriveRules {

// Marks an unknown archive size, so it has to be caught before any rounding to KiB.
constexpr std::uint32_t UnknownSize = 0xFFFFFFFFu;

const TGoogleDriveMetadata* MetadataOf(const TRemoteItem& item)
{
    // DriveMetadataOf takes a pointer to a non-const item; returning the result as const keeps
    // callers from changing the item through it.
    return DriveMetadataOf(const_cast<TRemoteItem*>(&item));
}

bool IsStarred(const TRemoteItem& item)
{
    const TGoogleDriveMetadata* metadata = MetadataOf(item);
    return metadata != nullptr && metadata->Starred;
}

// By TDriveColumn.
constexpr TSortKey ColumnKeys[] = {TSortKey::Name, TSortKey::Date, TSortKey::ArchiveSize, TSortKey::Type,
                                   TSortKey::Description};

// A time Drive did not send shows as nothing.
std::string UtcDateText(Velmocommons::TDateTime value, bool utc)
{
    if (value == 0) {
        return {};
    }
    // The flag only adds the suffix; the time itself is not converted.
    return Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn:ss", value) + (utc ? " UTC" : "");
}

} // namespace DriveRules

TDriveActionStates DriveActionStates(bool connected, const TDriveSelection& selection)
{
    TDriveActionStates states;
    SetConnectionStates(states, connected);
    states.Delete = connected && selection.Count > 0 && !selection.FirstIsUpEntry;
    states.Retrieve = connected && selection.Count == 1 && selection.FirstIsFile;
    states.CreateDirectory = connected;
    states.ItemActions = connected && selection.Count == 1 && !selection.FirstIsUpEntry;
    // Builds on ItemActions, which must therefore be set first.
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
        // At most one of the two is non-empty here, so joining them gives the known one without a
        // separator.
        return title + " [" + userName + userEmail + "]";
    }
    return title;
}

std::string DrivePathLabel(const TRemoteDirectory* root, const TRemoteDirectory* current)
{
    // The root is left out of PathBelow because its name already stands in front: root "R" with B
    // inside A gives "R:\A\B\".
    return (root != nullptr ? root->Name : std::string()) + ":\\" + PathBelow(current, root);
}

bool IsDriveItemShown(const TRemoteItem& item, bool onlyRecognised)
{
    // Unlike the FTP browser, this one shows a directory whatever characters its name holds.
    if (!onlyRecognised || item.IsDirectory()) {
        return true;
    }
    return IsRecognisedArchive(item);
}

std::vector<TRemoteItem*> SortedDriveItems(std::vector<TRemoteItem*> items, int column, bool ascending)
{
    return SortedRemoteItems(std::move(items), ColumnSortKey(DriveRules::ColumnKeys, column), ascending);
}

std::string DriveSizeText(std::uint32_t archiveSize)
{
    if (archiveSize == DriveRules::UnknownSize) {
        return "???";
    }
    return KiBText(archiveSize);
}

TDriveRowTexts DriveRowTexts(const TRemoteItem& item)
{
    TDriveRowTexts row = RemoteRowTexts(item, DriveSizeText);
    // Leaves early so the up entry keeps its empty date and its picture 4, which has no starred
    // counterpart.
    if (IsUpEntry(item)) {
        return row;
    }
    if (item.IsDirectory()) {
        const TGoogleDriveMetadata* metadata = DriveRules::MetadataOf(item);
        // A directory shows when it was created, replacing the modification date from the shared
        // texts; without metadata the date is blank.
        row.Date = metadata != nullptr ? ListedDateText(metadata->CreatedTime) : std::string();
    }
    if (IsRecognisedArchive(item)) {
        row.Remarks = item.Description;
    }
    // A starred directory goes from picture 3 to 8.
    row.Image += DriveRules::IsStarred(item) ? 5 : 0;
    return row;
}

bool NeedsDriveMetadata(const TRemoteItem& item)
{
    const TGoogleDriveMetadata* metadata = DriveRules::MetadataOf(item);
    // A directory answers true on every call, whatever metadata it has. A file does so only while
    // its metadata is marked incomplete; a file without metadata answers false.
    return item.IsDirectory() || (metadata != nullptr && metadata->MetadataIncomplete);
}

TDriveItemProperties DriveItemProperties(const TRemoteItem& item)
{
    TDriveItemProperties properties;
    properties.Name = item.Name;
    properties.Description = item.Description;
    // Stays 0 for a directory, which is no TRemoteFile.
    std::uint32_t size = 0;
    if (const TRemoteFile* file = dynamic_cast<const TRemoteFile*>(&item)) {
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
    // Line feeds win when both kinds occur: in "a\rb\nc" only the "\n" is replaced and the "\r"
    // stays.
    const char bare = text.find('\n') != std::string::npos ? '\n' : '\r';
    // A single CR LF anywhere returns the text untouched, bare breaks included. A text without
    // breaks leaves here too, since its search for "\r" fails.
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
