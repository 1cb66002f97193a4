#pragma once

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>

namespace Gxdataspace {

class TInvoiceItemOptions;
class TProduct;
class TProductQuantity;
struct TStockReplyLine;
struct TFiscalReplyLine;

// The item row of every goods-moving document: a product copy and a quantity (owned by the concrete
// row on its own link columns), and the stock information the server last reported for the row's
// product. The stock values are the client's only: not stored, not sent, not in the object XML.
// GUI thread only; the server requests are synchronous and raise the connection's errors, leaving
// the row as it was.
class TStockManagingRecordBase : public Datacore::TBasicDataObject, public TStockItemSource
{
public:
    std::uint32_t GetStockItemId() const override { return stockItemId; }

    // Row -> list -> data object -> document; null where the chain is shorter.
    virtual Datacore::TBasicDataObject* GetDocument() const;
    // The quantity sub-object's value (0 without one); rows that move part of their quantity at a
    // time answer that part.
    virtual double GetQuantity() const;
    // The quantity sub-object's value (0 without one), whatever part the row moves now.
    double GetRowQuantity() const;
    // Asks the server (through the sender) for the stock item, available quantity, unit and
    // purchase price of the product.
    virtual void RefreshStockInfo(const Datacore::TRequestSender& send, bool includeAvailability);
    // Refreshes the product's fiscal flag, fiscal name and, when allowed, its VAT rate from the
    // dictionary product of the same name.
    virtual void RefreshFiscalData(const Datacore::TRequestSender& send, bool updateVatRate);
    // The quantity sub-object's value, with as many decimals as the value shows.
    virtual void SetQuantity(double quantity);

    // Null in a light row.
    TProduct* GetProduct() const { return m_product; }
    TProductQuantity* GetQuantityObject() const { return m_quantity; }
    TInvoiceItemOptions* GetItemOptions() const { return m_itemOptions; }

    std::uint32_t stockItemId = 0;
    double availableQuantity = 0;
    Velmocommons::Currency stockPurchasePrice;
    std::uint8_t stockPurchasePriceDecimals = 0;
    // Set by the stock check when the row's quantity is not covered.
    bool shortage = false;

    // A reply line (empty: none) applied to the row: the stock values and a non-blank unit.
    void ApplyStockReply(const TStockReplyLine* reply);
    // Called when a refresh gave the row another stock item: rows that keep a purchase price take
    // the stock's where they have none. Nothing here.
    virtual void TakeStockPurchasePrice() {}

    // The fiscal reply applied to the product; the VAT rate only when allowed and taken.
    void ApplyFiscalReply(const TFiscalReplyLine& reply, bool updateVatRate);
    // The product loses its fiscal flag and name (no dictionary product of its name).
    void ClearFiscalData();

protected:
    using TBasicDataObject::TBasicDataObject;

    // The row's own product copy (not referential), quantity and, on a link column other than 0,
    // item options, created in this order; the concrete row calls it unless it is light.
    void CreateParts(std::uint16_t productColumn, std::uint16_t quantityColumn,
                     std::uint16_t optionsColumn = 0);

    // Part of the quantity that the operation under way moves; used by the rows that override
    // GetQuantity and SetQuantity.
    double m_operationQuantity = 0;
    // Owned by the data object core as sub-objects; set by the concrete row.
    TProduct* m_product = nullptr;
    TProductQuantity* m_quantity = nullptr;
    TInvoiceItemOptions* m_itemOptions = nullptr;
};

// A product with a name and a unit, both not blank.
bool IsProductComplete(const TProduct* product);

// The document's treatment of VAT forbids taking a dictionary rate: an invoice that is reverse
// charge, exempted or not local. Documents that are no invoices have no such treatment.
bool DocumentLocksVatRate(const Datacore::TBasicDataObject* document);

} // namespace Gxdataspace
