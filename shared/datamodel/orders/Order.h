#pragma once

#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/invoices/InvoicedOrder.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

class TGoodsDispatchedNote;
class TGoodsReceivedNote;

inline constexpr TColumn OrderColumns[] = {
    {2192, "order_data", TColumnKind::UnsignedInteger},
};

// A customer's order (kind 23), or a draft, estimate or offer of one (tb_orders). Goods go to the
// customer and come back through notes the order fills; its full, advance and final invoices take
// its VAT treatment and payment terms through TInvoicedOrder. A light order has its header but no
// order data. Not thread-safe, like every data object.
class TOrder : public TTableDataObject<OrderColumns, TStockManagingDocument>, public TInvoicedOrder
{
public:
    static constexpr std::uint16_t TypeId = 96;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::Order);
    static constexpr std::uint32_t MissingIssuer = 0x2;
    static constexpr std::uint32_t MissingRecipient = 0x4;
    static constexpr std::uint32_t MissingItems = 0x80;

    explicit TOrder(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                    bool light = false, bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    // The order data's columns; the defaults in a light order.
    TOrderTaxColumns GetOrderTaxColumns() const override;
    const TPaymentTerms* GetOrderPaymentTerms() const override { return GetPaymentTerms(); }

    // The change handler of the header's kind: an order stays an order.
    virtual void KeepDocumentType(std::uint32_t& kind);
    // Null in a light order.
    virtual TPaymentTerms* GetPaymentTerms() const;
    virtual TOrderItemsList* GetItems() const;
    virtual TMaterialsList* GetMaterials() const;
    virtual double GetDocumentVatRate() const;
    // The note's parties, currency and pricing from the order, and a row for each item to go on
    // it (see ForEachItemForNote) with its operation quantity; the caller set the note's kind, the
    // operation quantities and the items' stock items.
    virtual void FillDispatchNote(TGoodsDispatchedNote& note) const;
    // The same for goods the customer returns: the order's recipient becomes the note's supplier,
    // and the rows carry no price (net 0, VAT not applicable).
    virtual void FillReceivedNote(TGoodsReceivedNote& note) const;
    // False (nothing changed) when the order's kind allows no exemption. Otherwise exempted, not
    // reverse charge, every item exempt from VAT and priced from the gross price.
    virtual bool SetExempted();
    virtual bool ClearExempted();
    virtual bool HasDocumentVatRate() const;
    virtual void UpdateProceduresFromRecords();
    virtual void UpdateProductGroupsFromRecords();
    virtual void UpdateJpkMarkersFromRecords();
    // An item not deleted whose VAT rate is not the one the order prescribes.
    virtual bool RecordsDeviateFromDocumentVatRate() const;

    TOrderData* GetOrderData() const { return m_orderData; }

private:
    template <typename Visit> void ForEachLiveItem(Visit visit) const;

    TOrderData* m_orderData = nullptr;
};

} // namespace Gxdataspace
