#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/cycles/InvoiceCycle.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <memory>
#include <vector>

namespace Datacore {
class TBasicObjectList;
} // namespace Datacore

// What an invoice cycle makes without a window: the template of a new cycle for a kind, and the
// documents of one generation, one per purchaser in the cycle's order, ready for one insert that
// numbers them in that order. No Qt; GUI thread only.
namespace Clientcommons {

// The kind becomes the cycle's and its template gets a new invoice's defaults, the company's
// payment terms, ownership, territoriality (and, on the regular template, continuous and periodical
// sale) and one empty item row. False, the template untouched, when the cycle has none for the kind.
bool InitCycleInvoice(Gxdataspace::TInvoiceCycleBase& cycle, Gxdataspace::TDocumentType kind,
                      const TFactoryContext& context);

// One new document per purchaser not deleted, in the list's order, skipping those not picked (by
// the assignment's index in the list) when picked is given: a deep copy of the template with the
// purchaser, the cycle's kind, the company's place of issue, then the transfer form, the payment
// and the KP or KW that the settings ask for. The documents are marked inserted and left without
// numbers, as are their KPs and KWs, for the server to number on the insert. Empty without a
// template.
std::unique_ptr<Datacore::TBasicObjectList> BuildCycleDocuments(const Gxdataspace::TInvoiceCycleBase& cycle,
                                                                const std::vector<bool>* picked,
                                                                const Companysettings::TMySettings& settings);

} // namespace Clientcommons
