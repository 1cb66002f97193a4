/*
 * Free functions without stored state that turn the connection, the selection or a listed message
 * into the flags, keys and texts of the mailbox browser. Row texts start from FtpRowTexts and are
 * then thinned, so a change to the FTP row shows up here too.
 */
#include "manager/remotestorage/rules/EmailBrowserRules.h"

#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <cmath>

namespace Remotefilestorage {

TEmailActionStates EmailActionStates(bool connected, int selectedCount)
{
    TEmailActionStates states;
    SetConnectionStates(states, connected);
    states.Retrieve = connected && selectedCount == 1;
    states.Delete = connected && selectedCount > 0;
    states.Properties = connected && selectedCount == 1;
    states.AccountChoice = !connected;
    states.ShowOnlyRecognized = connected;
    return states;
}

bool AsksBeforeScanning(std::int64_t pendingCount)
{
    // Exactly 2500 pending headers go ahead unasked; 2501 ask.
    return pendingCount > LargeNewMessageCount;
}

const char* StoredNowRefusalKey(const TRemoteItem& firstSelected, TEmailAction action)
{
    // An item that is no TEmailFile fails the cast and gets no refusal, like a message from the
    // last listing.
    const auto* file = dynamic_cast<const TEmailFile*>(&firstSelected);
    if (file == nullptr || !file->StoredNow) {
        return "";
    }
    switch (action) {
    case TEmailAction::Retrieve:
        return "ErrorNoRetrieveAvailable";
    case TEmailAction::Delete:
        return "ErrorNoDeleteAvailable";
    case TEmailAction::Properties:
        return "ErrorNoItemPropertiesAvailable";
    }
    return "";
}

TFtpRowTexts EmailRowTexts(const TRemoteItem& item)
{
    TFtpRowTexts row = FtpRowTexts(item);
    const auto* file = dynamic_cast<const TRemoteFile*>(&item);
    // A recognised archive keeps both texts: its date comes from its TimeStamp, so a Modified of 0
    // says nothing about it.
    if (file != nullptr && file->Kind != akDatabase && file->Kind != akSettings) {
        row.StoredSize.clear();
        if (item.Modified == 0) {
            row.Date.clear();
        }
    }
    return row;
}

TEmailItemProperties EmailItemProperties(const TEmailFile& file)
{
    TEmailItemProperties properties;
    properties.Subject = file.Name;
    properties.DateTime = Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn:ss", file.Modified);
    properties.Size =
        Velmocommons::FloatToLocalText(static_cast<double>(static_cast<std::uint32_t>(file.StoredSize)), 0,
                                       Velmocommons::UserFormatSettings());
    properties.From = file.From;
    for (const std::string& recipient : file.Recipients) {
        // The separator depends on the text gathered so far, so none leads or trails: "a" and "b"
        // give "a; b".
        properties.Recipients += (properties.Recipients.empty() ? "" : "; ") + recipient;
    }
    return properties;
}

int ProgressPercent(std::int64_t position, std::int64_t total)
{
    // Multiplying as double keeps large byte counts from overflowing; 2 of 3 gives 67.
    return total > 0 ? static_cast<int>(
                           std::round(static_cast<double>(position) * 100 / static_cast<double>(total)))
                     : 0;
}

} // namespace Remotefilestorage
