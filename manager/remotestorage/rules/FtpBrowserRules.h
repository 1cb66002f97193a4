#pragma once

#include "manager/remotestorage/ftp/FtpStorageClient.h"
#include "manager/remotestorage/rules/RemoteBrowserRules.h"

#include <string>
#include <vector>

// What the FTP browser decides, free of Qt: which actions it offers, which entries it shows and in
// which order, the path label and the texts of a row.
namespace Remotefilestorage {

struct TFtpSelection
{
    int Count = 0;
    int Directories = 0;
    bool UpEntry = false;
};

struct TFtpActionStates : TBrowserActionStates
{
    bool CreateDirectory = false;
    bool Properties = false;
    bool AccountChoice = true;
    bool PathPanel = false;
    bool GoToDefault = false;
};

TFtpActionStates FtpActionStates(bool connected, const TFtpSelection& selection, const TFtpAccount* active);

// Directories (the "[..]" entry first) and recognised archives; with onlyRecognised off every file
// too. A directory named "." or "..", or holding "/" or "\", never shows.
bool IsFtpItemShown(const TRemoteItem& item, bool onlyRecognised);

enum TFtpColumn : int {
    fcName = 0,
    fcDate = 1,
    fcArchiveSize = 2,
    fcStoredSize = 3,
    fcType = 4,
};

// Directories stay before files and "[..]" first in both directions.
std::vector<TRemoteItem*> SortedFtpItems(std::vector<TRemoteItem*> items, int column, bool ascending);

// "host:port\" then every directory from the root down to current, each followed by "\".
std::string FtpPathLabel(const TFtpAccount& account, const TRemoteDirectory* current);

// The shared row texts with the stored size.
using TFtpRowTexts = TRemoteRowTexts;

TFtpRowTexts FtpRowTexts(const TRemoteItem& item);

// What the properties window shows of a listed entry.
struct TFtpItemProperties
{
    std::string Name;
    std::string Type;
    // Grouped in thousands by the user's settings.
    std::string Size;
    std::string Modified;
    std::string Permissions;
};

// False for an entry stored or made since the last listing: the server has said nothing of it yet.
bool HasFtpProperties(const TRemoteItem& item);
TFtpItemProperties FtpItemProperties(const TRemoteItem& item);
// A size in KiB rounded to the nearest ("13K" for 12800 bytes, "0K" for 511), "???" for -1 (an
// aborted store).
std::string FtpSizeText(std::int64_t bytes);

} // namespace Remotefilestorage
