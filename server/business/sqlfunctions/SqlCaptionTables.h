#pragma once

#include "server/business/captions/CodeCaptions.h"

namespace Gxserver {

// The code captions that the list queries show through the caption SQL functions, one table per
// function (section "DBALIASES"; the KSeF statuses "KSEF2DBALIASES").
extern const TCaptionTable PriceListTypeCaptions;
extern const TCaptionTable UserTypeCaptions;
extern const TCaptionTable KsefStatusCaptions;
extern const TCaptionTable UserActionsCaptions;
extern const TCaptionTable InvoiceScopeCaptions;
extern const TCaptionTable TransactionCaptions;
extern const TCaptionTable OrderTypeCaptions;
extern const TCaptionTable OrderStatusCaptions;
extern const TCaptionTable OrderItemStatusCaptions;
extern const TCaptionTable ProgressCaptions;
extern const TCaptionTable CustomerRelationCaptions;
extern const TCaptionTable SupplyStatusCaptions;
// The department bits in the order the list names them (orders first), and the caption of all of
// them together.
extern const TCaptionTable UserDepartmentCaptions;
extern const TCaptionTable AllDepartmentsCaptions;

} // namespace Gxserver
