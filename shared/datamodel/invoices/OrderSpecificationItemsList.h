#pragma once

// The order specification of an invoice (items TOrderSpecificationItem, listed by query 114): the
// order's goods shown on an advance invoice. Its rows follow the invoice's tax settings: a changed
// calculation mode changes which price they are given by, and changed tax columns give them the
// VAT rate those columns call for. Single-threaded like every data object.

#include "shared/datamodel/invoices/OrderSpecificationItem.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"

#include <cstdint>

namespace Gxdataspace {

class TBasicInvoice;

// The tax settings of an invoice that decide its rows' VAT rates.
struct TTaxSettings
{
    // 0 domestic, 1 EU, 2 export.
    std::uint32_t territoriality = 0;
    double euTransactionRate = 0.0;
    double exportTransactionRate = 0.0;
    std::uint32_t calculationMode = 3;
    bool reverseCharge = false;
    bool exempted = false;
    double domesticRate = 0.0;
};

class TOrderSpecificationItemsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t QueryId = 114;

    explicit TOrderSpecificationItemsList(
        Datacore::TBasicDataObject* owner = nullptr,
        std::uint16_t linkColumn = TOrderSpecificationItem::ColumnId<"invoice">())
        : TRegularInvoiceRecordsListBase(TOrderSpecificationItem::TypeId, owner, linkColumn, QueryId)
    {
    }

    TOrderSpecificationItem* AddNew() override
    {
        return dynamic_cast<TOrderSpecificationItem*>(TBasicObjectList::AddNew());
    }

    // The invoice the list belongs to; null outside one.
    virtual TBasicInvoice* GetInvoice() const;
    // From the old settings to the new ones; without new ones, to the invoice's (its domestic rate
    // being the old one).
    virtual void ApplyTaxSettings(const TTaxSettings& oldSettings, const TTaxSettings* newSettings);
    // Some active item's product name blank.
    virtual bool HasUnnamedItem() const;
};

} // namespace Gxdataspace
