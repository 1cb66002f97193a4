#include "client/ksef/rules/KsefInvoiceWindowRules.h"

#include <algorithm>

namespace Ksefrules {

namespace {

constexpr std::uint32_t StatusNone = 0;
constexpr std::uint32_t StatusOffline = 2;
constexpr std::string_view ErrorOnDuplicate = "ErrorOperationOnDuplicate";
constexpr std::string_view ErrorInReadOnly = "ErrorOperationInReadOnly";

} // namespace

TKsefStatusControls KsefStatusControls(const TKsefStatusFacts& facts)
{
    TKsefStatusControls controls;
    controls.updateOnline = facts.ksefStatus != StatusNone && facts.ksefStatus != StatusOffline;
    controls.resetOffline = facts.ksefStatus == StatusOffline;
    controls.numberReadOnly = !facts.editingNumber;
    controls.editVisible = !facts.editingNumber;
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
            value = std::min<long long>(value * 10 + (c - '0'), maxZoom);
        }
    }
    return std::clamp(static_cast<int>(value), minZoom, maxZoom);
}

} // namespace Ksefrules
