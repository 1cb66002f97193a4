#pragma once

#include "shared/protocol/KsefStatus.h"

#include <cstdint>
#include <string_view>

// What the invoice's KSeF status and UPO windows decide, without Qt: which controls are enabled
// and shown, and which of their commands a read-only invoice or a duplicate refuses, with the
// message key of section KSEF2COMMONS.
namespace Ksefrules {

struct TKsefStatusFacts
{
    Protocol::TKsefStatus ksefStatus = Protocol::TKsefStatus::None;
    bool readOnly = false;
    bool duplicate = false;
    // The KSeF number is being edited locally.
    bool editingNumber = false;
    // The number edit's text is not blank.
    bool numberShown = false;
    // Which verification links the invoice has.
    bool onlineLink = false;
    bool offlineLink = false;
    bool certificateLink = false;
};

struct TKsefStatusControls
{
    bool updateOnline = false;
    bool resetOffline = false;
    bool numberReadOnly = true;
    bool editVisible = true;
    // KSeF's number comes with its acceptance: the server stores a typed one only then.
    bool editEnabled = false;
    bool saveVisible = false;
    bool copyNumber = false;
    bool onlineLink = false;
    bool offlineLink = false;
    bool certificateLink = false;
    bool renderQrs = false;

    bool operator==(const TKsefStatusControls&) const = default;
};

TKsefStatusControls KsefStatusControls(const TKsefStatusFacts& facts);

enum class TKsefInvoiceCommand {
    EditNumber,
    UpdateStatus,
    ResetOffline,
    RedownloadUpo,
};

// The key refusing the command, empty when it may run. The status window tests the duplicate
// first, the UPO window the read-only mark.
std::string_view KsefCommandRefusal(TKsefInvoiceCommand command, bool readOnly, bool duplicate);

// The zoom a typed or chosen scale text gives: its digits (a leading minus dropped, none at all
// counting as 0) kept between minZoom and maxZoom.
int ScaleOfText(std::string_view text, int minZoom, int maxZoom);

} // namespace Ksefrules
