#pragma once

#include "manager/remotestorage/drive/GoogleDriveItems.h"
#include "manager/remotestorage/rules/RemoteBrowserRules.h"

#include <cstdint>
#include <string>
#include <vector>

// What the Google Drive browser decides, free of Qt: which actions it offers, the caption and the
// path label, which entries it shows in which order, the texts of a row and of the properties
// window, and the line breaks of the metadata text.
namespace Remotefilestorage {

struct TDriveSelection
{
    int Count = 0;
    bool FirstIsDirectory = false;
    bool FirstIsFile = false;
    bool FirstIsUpEntry = false;
};

struct TDriveActionStates : TBrowserActionStates
{
    bool CreateDirectory = false;
    // Properties, description and starring.
    bool ItemActions = false;
    bool RenameDirectory = false;
    bool TopPanel = false;
};

TDriveActionStates DriveActionStates(bool connected, const TDriveSelection& selection);

// title, then " [name / e-mail]", " [name]" or " [e-mail]" as far as they are known.
std::string DriveCaption(const std::string& title, const std::string& userName, const std::string& userEmail);
// The root's name and ":\", then every directory from the root down to current, each followed by "\".
std::string DrivePathLabel(const TRemoteDirectory* root, const TRemoteDirectory* current);

// Directories (the "[..]" entry included) always; files only when recognised, unless onlyRecognised is off.
bool IsDriveItemShown(const TRemoteItem& item, bool onlyRecognised);

enum TDriveColumn : int {
    dcName = 0,
    dcDate = 1,
    dcArchiveSize = 2,
    dcType = 3,
    dcDescription = 4,
};

// Directories stay before files and "[..]" first in both directions.
std::vector<TRemoteItem*> SortedDriveItems(std::vector<TRemoteItem*> items, int column, bool ascending);

// The archive size in KiB rounded to the nearest ("12K", 1536 "2K", 1535 "1K"); "???" when unknown.
std::string DriveSizeText(std::uint32_t archiveSize);

// The shared row texts with an archive's description as its remarks; the starred ones' pictures
// are 5-8, those of 0-3 moved by 5.
using TDriveRowTexts = TRemoteRowTexts;

TDriveRowTexts DriveRowTexts(const TRemoteItem& item);

// What the properties window shows; the yes/no texts are the caller's.
struct TDriveItemProperties
{
    std::string Name;
    std::string MimeType;
    // Grouped in thousands by the user's settings.
    std::string Size;
    std::string Created;
    std::string Modified;
    bool Shared = false;
    bool Starred = false;
    std::string Description;
};

// True for a directory or a file made in this run whose metadata was not read back yet.
bool NeedsDriveMetadata(const TRemoteItem& item);
TDriveItemProperties DriveItemProperties(const TRemoteItem& item);

// Bare line feeds, or else bare carriage returns, become CR LF; a text with CR LF stays as it is.
std::string MetadataLines(const std::string& text);

} // namespace Remotefilestorage
