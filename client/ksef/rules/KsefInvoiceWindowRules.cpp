/*
 * Derives button states, a refusal key and a zoom from arguments alone, with no state kept between
 * calls. KsefStatusControls answers what to show, KsefCommandRefusal whether a command may run.
 */
#include "client/ksef/rules/KsefInvoiceWindowRules.h"

#include <algorithm>

namespace Ksefrules {

namespace {

constexpr std::string_view ErrorOnDuplicate = "ErrorOperationOnDuplicate";
constexpr std::string_view ErrorInReadOnly = "ErrorOperationInReadOnly";

} // namespace

TKsefStatusControls KsefStatusControls(const TKsefStatusFacts& facts)
{
    TKsefStatusControls controls;
    using enum Protocol::TKsefStatus;
    // KSeF has a word on it: sent, accepted or rejected.
    controls.updateOnline = facts.ksefStatus != None && facts.ksefStatus != Offline;
    controls.resetOffline = facts.ksefStatus == Offline;
    controls.numberReadOnly = !facts.editingNumber;
    controls.editVisible = !facts.editingNumber;
    controls.editEnabled = facts.ksefStatus == Accepted;
    controls.saveVisible = facts.editingNumber;
    controls.copyNumber = facts.numberShown;
    controls.onlineLink = facts.onlineLink;
    controls.offlineLink = facts.offlineLink;
    controls.certificateLink = facts.certificateLink;
    controls.renderQrs = !facts.readOnly && !facts.duplicate;
    return controls;
}

std::string_view KsefCommandRefusal(TKsefInvoiceCommand command, bool readOnly, bool duplicate)
{
    // With both marks set, RedownloadUpo gives the read-only key, while UpdateStatus falls through
    // to the duplicate key.
    if (command == TKsefInvoiceCommand::RedownloadUpo && readOnly) {
        return ErrorInReadOnly;
    }
    if (duplicate) {
        return ErrorOnDuplicate;
    }
    // Editing the number stores it, so a read-only invoice refuses it as it refuses the others.
    return readOnly ? ErrorInReadOnly : std::string_view();
}

int ScaleOfText(std::string_view text, int minZoom, int maxZoom)
{
    long long value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Capping at every digit keeps a long run from overflowing: with maxZoom 500, "999"
            // goes 9, 99, 500.
            value = std::min<long long>(value * 10 + (c - '0'), maxZoom);
        }
    }
    // Text without digits arrives as 0 and is raised to minZoom. std::clamp needs minZoom not
    // above maxZoom.
    return std::clamp(static_cast<int>(value), minZoom, maxZoom);
}

} // namespace Ksefrules
