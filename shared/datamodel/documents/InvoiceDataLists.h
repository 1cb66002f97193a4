#pragma once

// The lists an invoice's data level owns, by item type and server query. Their item classes
// (payment documents, order specification items, invoice chain items, KSeF additional
// descriptions, settlements) belong to their own documents; until one is built its list is a plain
// list of the item type, whose items the factory makes once it knows the type. Each alias gives
// way to the typed list of its item class.

#include "datacore/objects/BasicObjectList.h"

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
using TOrderSpecificationItemsList = TPlainItemsList<111, 114>;
using TInvoiceChainItemsList = TPlainItemsList<112, 115>;
using TKsefAdditionalDescriptionsList = TPlainItemsList<118, 123>;
// Charges (positive) and deductions (negative) added to the amount due.
using TSettlementsList = TPlainItemsList<120, 124>;

} // namespace Gxdataspace
