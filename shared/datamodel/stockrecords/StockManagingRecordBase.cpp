#include "datamodel/stockrecords/StockManagingRecordBase.h"

#include "datacore/properties/NumberProperties.h"
#include "datamodel/documents/ProductQuantity.h"
#include "datamodel/products/Product.h"
#include "datamodel/stockrecords/StockRequests.h"
#include "foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

namespace {

// The invoice data's columns that decide whether a row may take a dictionary VAT rate.
constexpr unsigned TerritorialityColumn = 1855;
constexpr unsigned ReverseChargeColumn = 1864;
constexpr unsigned ExemptedColumn = 1866;

template <typename P> const P* PropertyOf(const Datacore::TBasicDataObject& object, unsigned column)
{
    return dynamic_cast<const P*>(object.FindProperty(column));
}

} // namespace

bool DocumentLocksVatRate(const Datacore::TBasicDataObject* document)
{
    if (document == nullptr)
        return false;
    // The invoice's own data object is the sub-object that holds the reverse-charge column.
    for (int i = 0; i < document->GetSubObjectCount(); ++i) {
        const Datacore::TBasicDataObject& data = *document->GetSubObject(i);
        const auto* reverseCharge = PropertyOf<Datacore::TBooleanProperty>(data, ReverseChargeColumn);
        if (reverseCharge == nullptr)
            continue;
        const auto* exempted = PropertyOf<Datacore::TBooleanProperty>(data, ExemptedColumn);
        const auto* territoriality = PropertyOf<Datacore::TUnsignedIntegerProperty>(data, TerritorialityColumn);
        return reverseCharge->GetValue() || (exempted != nullptr && exempted->GetValue()) ||
               (territoriality != nullptr && territoriality->GetValue() != 0);
    }
    return false;
}

Datacore::TBasicDataObject* TStockManagingRecordBase::GetDocument() const
{
    Datacore::TBasicDataObject* object = GetOwner();
    for (int step = 0; step < 2 && object != nullptr; ++step)
        object = object->GetOwner();
    return object;
}

double TStockManagingRecordBase::GetQuantity() const
{
    return m_quantity == nullptr ? 0 : m_quantity->Prop<"value">().GetValue();
}

void TStockManagingRecordBase::SetQuantity(double quantity)
{
    if (m_quantity == nullptr)
        return;
    m_quantity->Prop<"value">().SetValue(quantity);
    m_quantity->Prop<"resolution">().SetValue(Velmocommons::CountDecimalPlaces(quantity));
}

void TStockManagingRecordBase::ApplyStockReply(const TStockReplyLine* reply)
{
    if (reply == nullptr) {
        stockItemId = 0;
        availableQuantity = 0;
        return;
    }
    stockItemId = reply->stockItemId;
    availableQuantity = reply->availableQuantity;
    if (reply->unit && m_product != nullptr)
        m_product->Prop<"unit_type">().SetValue(*reply->unit);
    if (reply->purchasePrice) {
        stockPurchasePrice = *reply->purchasePrice;
        stockPurchasePriceDecimals = reply->purchasePriceDecimals;
    }
}

void TStockManagingRecordBase::RefreshStockInfo(bool includeAvailability)
{
    if (m_product == nullptr)
        return;
    if (!m_product->HasName()) {
        ApplyStockReply(nullptr);
        return;
    }
    const std::vector<std::string> lines = RequestStockInfo(m_product->Prop<"name">().GetValue(), includeAvailability);
    if (lines.empty())
        return;
    const std::optional<TStockReplyLine> reply = ParseStockReplyLine(lines.front());
    ApplyStockReply(reply ? &*reply : nullptr);
}

void TStockManagingRecordBase::ClearFiscalData()
{
    m_product->Prop<"fiscal">().SetValue(false);
    m_product->Prop<"fiscal_name">().SetValue(std::string());
}

void TStockManagingRecordBase::ApplyFiscalReply(const TFiscalReplyLine& reply, bool updateVatRate)
{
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

void TStockManagingRecordBase::RefreshFiscalData(bool updateVatRate)
{
    if (m_product == nullptr)
        return;
    if (!m_product->HasName()) {
        ClearFiscalData();
        return;
    }
    const std::vector<std::string> lines = RequestFiscalData(m_product->Prop<"name">().GetValue());
    if (lines.empty())
        return;
    if (const std::optional<TFiscalReplyLine> reply = ParseFiscalReplyLine(lines.front()))
        ApplyFiscalReply(*reply, updateVatRate);
}

} // namespace Gxdataspace
