#pragma once

// The lists an invoice's data level owns, by item type and server query. Their item classes
// (payment documents) belong to their own documents; until one is built its list is a plain list of
// the item type, whose items the factory makes once it knows the type. Each alias gives way to the
// typed list of its item class.

#include "datacore/objects/BasicObjectList.h"
#include "datamodel/invoiceparts/InvoiceChainItem.h"
#include "datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "datamodel/invoiceparts/Settlement.h"
#include "datamodel/invoices/OrderSpecificationItemsList.h"

#include <cstdint>

namespace Gxdataspace {

template <std::uint16_t ItemType, std::uint32_t QueryId> class TPlainItemsList : public Datacore::TBasicObjectList
{
public:
    explicit TPlainItemsList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             std::uint32_t parentTypeColumn = 0)
        : TBasicObjectList(ItemType, owner, linkColumn, parentTypeColumn)
    {
        GetQuery().SetQueryId(QueryId);
    }
};

// Incoming and outgoing payment receipts (KP, KW) linked to the invoice.
using TPaymentReceiptsList = TPlainItemsList<52, 56>;
using TRemittanceFormsList = TPlainItemsList<51, 57>;

} // namespace Gxdataspace
