/*
 * Keeps an item row's product, quantity and stock values in step with the server. Each refresh
 * sends the product's name, parses the first reply line and applies it to the row; a product
 * without a name is cleared without a request. An empty reply changes nothing. Fiscal data goes
 * into the product copy, while stock values stay in the row's own fields.
 */
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/StockRequests.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

bool DocumentLocksVatRate(const Datacore::TBasicDataObject* document)
{
    // Null for a null document as well as for one that is no invoice, so both count as not locked.
    const auto* invoice = dynamic_cast<const TBasicInvoice*>(document);
    if (invoice == nullptr || invoice->GetBasicInvoiceData() == nullptr)
        return false;
    return invoice->InvoiceData<"reverse_charge">().GetValue() || invoice->InvoiceData<"exempted">().GetValue() ||
           invoice->InvoiceData<"territoriality">().GetValue() != 0;
}

bool IsProductComplete(const TProduct* product)
{
    return product != nullptr && !product->Prop<"name">().IsBlank() && !product->Prop<"unit_type">().IsBlank();
}

void TStockManagingRecordBase::CreateParts(std::uint16_t productColumn, std::uint16_t quantityColumn,
                                           std::uint16_t optionsColumn)
{
    // Passing the row as owner puts each part under the data object core, so the row must not
    // delete them itself.
    m_product = new TProduct(this, productColumn);
    m_quantity = new TProductQuantity(this, quantityColumn);
    if (optionsColumn != 0)
        m_itemOptions = new TInvoiceItemOptions(this, optionsColumn);
}

Datacore::TBasicDataObject* TStockManagingRecordBase::GetDocument() const
{
    // The first GetOwner gives the list; the two steps then reach the data object and the
    // document. A shorter chain ends the loop with null.
    Datacore::TBasicDataObject* object = GetOwner();
    for (int step = 0; step < 2 && object != nullptr; ++step)
        object = object->GetOwner();
    return object;
}

double TStockManagingRecordBase::GetQuantity() const
{
    // Rows that override this can still reach the whole quantity through GetRowQuantity.
    return GetRowQuantity();
}

double TStockManagingRecordBase::GetRowQuantity() const
{
    return m_quantity == nullptr ? 0 : m_quantity->Prop<"value">().GetValue();
}

void TStockManagingRecordBase::SetQuantity(double quantity)
{
    if (m_quantity == nullptr)
        return;
    m_quantity->Prop<"value">().SetValue(quantity);
    // Value and resolution are set together so that the decimals fit the new value: after 1.25 the
    // resolution is 2, after 3 it is 0.
    m_quantity->Prop<"resolution">().SetValue(Velmocommons::CountDecimalPlaces(quantity));
}

void TStockManagingRecordBase::ApplyStockReply(const TStockReplyLine* reply)
{
    if (reply == nullptr) {
        // Id 0 means no stock item, and ForEachItemForNote passes over such rows.
        stockItemId = 0;
        availableQuantity = 0;
        return;
    }
    stockItemId = reply->stockItemId;
    availableQuantity = reply->availableQuantity;
    // Unit and purchase price are optional in a reply; one that is absent leaves the present value
    // alone.
    if (reply->unit && m_product != nullptr)
        m_product->Prop<"unit_type">().SetValue(*reply->unit);
    if (reply->purchasePrice) {
        stockPurchasePrice = *reply->purchasePrice;
        stockPurchasePriceDecimals = reply->purchasePriceDecimals;
    }
}

void TStockManagingRecordBase::RefreshStockInfo(const Datacore::TRequestSender& send,
                                                bool includeAvailability)
{
    if (m_product == nullptr)
        return;
    if (!m_product->HasName()) {
        ApplyStockReply(nullptr);
        return;
    }
    const std::vector<std::string> lines =
        RequestStockInfo(send, m_product->Prop<"name">().GetValue(), includeAvailability);
    // No lines at all is treated differently from a line that cannot be parsed: the first keeps
    // the stock values, the second resets the id and availability through the null reply below.
    if (lines.empty())
        return;
    const std::optional<TStockReplyLine> reply = ParseStockReplyLine(lines.front());
    // Must be read before ApplyStockReply overwrites it. Going from 12 to 15 calls the hook,
    // staying at 12 does not, and by then stockPurchasePrice already holds any price the reply
    // brought.
    const std::uint32_t before = stockItemId;
    ApplyStockReply(reply ? &*reply : nullptr);
    if (stockItemId != before)
        TakeStockPurchasePrice();
}

void TStockManagingRecordBase::ClearFiscalData()
{
    // Uses the product unchecked, as ApplyFiscalReply does; RefreshFiscalData tests for null
    // before calling either.
    m_product->Prop<"fiscal">().SetValue(false);
    m_product->Prop<"fiscal_name">().SetValue(std::string());
}

void TStockManagingRecordBase::ApplyFiscalReply(const TFiscalReplyLine& reply, bool updateVatRate)
{
    // The flag is taken whatever updateVatRate says; only the rate depends on the conditions
    // below. A rate equal to the present one is skipped, and the price recalculation with it.
    m_product->Prop<"fiscal">().SetValue(reply.fiscal);
    // The rate is stored before the prices follow it, so that the dependent price uses the new rate.
    if (updateVatRate && reply.vatRate != m_product->Prop<"tax_rate">().GetValue() && reply.fiscal &&
        !DocumentLocksVatRate(GetDocument())) {
        m_product->Prop<"tax_rate">().SetValue(reply.vatRate);
        m_product->RecalculateDependentPrice();
    }
    if (reply.fiscalName)
        m_product->Prop<"fiscal_name">().SetValue(*reply.fiscalName);
}

void TStockManagingRecordBase::RefreshFiscalData(const Datacore::TRequestSender& send, bool updateVatRate)
{
    if (m_product == nullptr)
        return;
    if (!m_product->HasName()) {
        ClearFiscalData();
        return;
    }
    const std::vector<std::string> lines = RequestFiscalData(send, m_product->Prop<"name">().GetValue());
    if (lines.empty())
        return;
    // A line that cannot be parsed leaves the fiscal data as it was, unlike a missing name, which
    // clears it.
    if (const std::optional<TFiscalReplyLine> reply = ParseFiscalReplyLine(lines.front()))
        ApplyFiscalReply(*reply, updateVatRate);
}

} // namespace Gxdataspace
