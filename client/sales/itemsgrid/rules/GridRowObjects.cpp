/*
 * Answers questions about a grid row by testing its object's type at run time. SideOfRow comes
 * first in most answers: a side of a correction speaks for itself or leads to its correction item,
 * and an object that is no side is tried as an ordinary item.
 */
#include "client/sales/itemsgrid/rules/GridRowObjects.h"

#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientsales {

using namespace Gxdataspace;

TCrtSubrecord* SideOfRow(const Datacore::TBasicDataObject& row)
{
    // The const is cast away so that callers can edit through a row they were given as const; that
    // is sound only while the object itself was not created const.
    return dynamic_cast<TCrtSubrecord*>(const_cast<Datacore::TBasicDataObject*>(&row));
}

TCrtInvoiceRecord* CorrectionOfRow(const Datacore::TBasicDataObject& row)
{
    const TCrtSubrecord* side = SideOfRow(row);
    return side != nullptr ? side->GetCrtInvoiceRecord() : nullptr;
}

bool IsBeforeRow(const Datacore::TBasicDataObject& row)
{
    const TCrtSubrecord* side = SideOfRow(row);
    return side != nullptr && side->IsBeforeSide();
}

TStockManagingRecordBase* ItemOfRow(const Datacore::TBasicDataObject& row)
{
    if (TCrtInvoiceRecord* correction = CorrectionOfRow(row))
        return correction;
    return dynamic_cast<TStockManagingRecordBase*>(const_cast<Datacore::TBasicDataObject*>(&row));
}

TProduct* ProductOfRow(const Datacore::TBasicDataObject& row)
{
    // A side answers with its own product, so the two rows of one correction may differ. A null
    // from the side is returned as it is, without asking the correction item.
    if (const TCrtSubrecord* side = SideOfRow(row))
        return side->GetProduct();
    const auto* item = dynamic_cast<const TStockManagingRecordBase*>(&row);
    return item != nullptr ? item->GetProduct() : nullptr;
}

TProductQuantity* QuantityOfRow(const Datacore::TBasicDataObject& row)
{
    if (const TCrtSubrecord* side = SideOfRow(row))
        return side->GetQuantityObject();
    const auto* item = dynamic_cast<const TStockManagingRecordBase*>(&row);
    return item != nullptr ? item->GetQuantityObject() : nullptr;
}

std::uint32_t StockLinkOfRow(const Datacore::TBasicDataObject& row)
{
    // Going through ItemOfRow gives both sides of a correction item the same link.
    const TStockManagingRecordBase* item = ItemOfRow(row);
    return item != nullptr ? item->stockItemId : 0;
}

std::string PriceText(Velmocommons::Currency price, unsigned priceResolution)
{
    return Velmocommons::CurrencyToText(price, priceResolution == 0 ? 2 : priceResolution);
}

std::string AmountText(Velmocommons::Currency amount)
{
    return Velmocommons::CurrencyToText(amount, 2);
}

} // namespace Clientsales
