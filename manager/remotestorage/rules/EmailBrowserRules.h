#pragma once

#include "manager/remotestorage/mailbox/EmailItems.h"
#include "manager/remotestorage/rules/FtpBrowserRules.h"

#include <cstdint>
#include <string>

// What the mailbox browser decides, free of Qt, beside what it shares with the FTP browser (which
// entries show, their order, size texts): its actions, the refusals for messages stored since the
// last scan, when a large scan asks first, and the texts of a row and of the properties window.
namespace Remotefilestorage {

struct TEmailActionStates : TBrowserActionStates
{
    bool Properties = false;
    bool AccountChoice = true;
    bool ShowOnlyRecognized = false;
};

TEmailActionStates EmailActionStates(bool connected, int selectedCount);

// More pending headers than this ask before the scan reads them.
inline constexpr std::int64_t LargeNewMessageCount = 2500;
bool AsksBeforeScanning(std::int64_t pendingCount);

// A message stored since the last scan lacks its number on the server: it cannot be retrieved,
// deleted or inspected until a refresh. The shell key of the refusal, empty when the action may go on.
enum class TEmailAction {
    Retrieve,
    Delete,
    Properties,
};
const char* StoredNowRefusalKey(const TRemoteItem& firstSelected, TEmailAction action);

// The FTP browser's row texts, but without a date for a message whose date is unknown and
// without a physical size for one that is no archive.
TFtpRowTexts EmailRowTexts(const TRemoteItem& item);

struct TEmailItemProperties
{
    std::string Subject;
    std::string DateTime;
    // Grouped in thousands by the user's settings.
    std::string Size;
    std::string From;
    std::string Recipients;
};

TEmailItemProperties EmailItemProperties(const TEmailFile& file);

// The progress in whole percent; 0 without a total.
int ProgressPercent(std::int64_t position, std::int64_t total);

} // namespace Remotefilestorage
