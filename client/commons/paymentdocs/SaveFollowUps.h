#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"

#include <vector>

// The follow-ups of a new sale document around its first save: run in their order before the
// insert, and withdrawn again when the insert fails, so that a refused save leaves the document as
// the user typed it. GUI thread only.
namespace Clientcommons {

// What the follow-ups added to one document; the document owns them.
struct TAddedFollowUps
{
    std::vector<Datacore::TBasicDataObject*> paymentDocuments;
    std::vector<Datacore::TBasicDataObject*> payments;
};

// Nothing for a document saved before. registerPayment: false when the user edited the document's
// payments himself. A failed number request withdraws what was added and passes the failure on.
TAddedFollowUps RunSaveFollowUps(Gxdataspace::TBasicInvoice& document, Companysettings::TMySettings& settings,
                                 TServerConnection& connection, bool registerPayment);
// Drops what RunSaveFollowUps added (they were never stored).
void WithdrawFollowUps(Gxdataspace::TBasicInvoice& document, const TAddedFollowUps& added);

} // namespace Clientcommons
