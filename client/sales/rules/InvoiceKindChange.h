#pragma once

#include "shared/datamodel/documents/DocumentKinds.h"

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TRegularInvoiceBase;
} // namespace Gxdataspace

// A regular invoice switched to another kind, without Qt: what the new kind does not allow is
// cleared (tax options, simplified, exemption, FP and TP, excise refund), the kind's default
// remarks replace the current ones unless blank, the default KSeF descriptions are applied again,
// and the number field is told which kind to number for. GUI thread (the settings); no failures.
namespace Clientsales {

struct TKindChange
{
    // The kind the number field is given as the one before the change: 0 when the new kind is the
    // one the window opened with (its stored number shows again).
    Gxdataspace::TDocumentType numberPreviousKind = 0;
    bool simplifiedCleared = false;
    bool exemptionCleared = false;
    bool remarksReplaced = false;
};

TKindChange ApplyKindChange(Gxdataspace::TRegularInvoiceBase& invoice, Gxdataspace::TDocumentType newKind,
                            Gxdataspace::TDocumentType initialKind, Companysettings::TMySettings& settings);

} // namespace Clientsales
