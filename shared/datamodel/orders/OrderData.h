#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/orders/Material.h"
#include "shared/datamodel/orders/OrderItemsList.h"

namespace Gxdataspace {

inline constexpr TColumn OrderDataColumns[] = {
    // 1 draft, 2 estimate, 4 offer, 8 order, 256 cancelled.
    {2152, "status", TColumnKind::UnsignedInteger, "8"},
    // 1 service, 2 manufacturing, 4 commerce.
    {2153, "type", TColumnKind::UnsignedInteger, "1"},
    {2154, "completion_date", TColumnKind::Date},
    // 0 local, 1 EU, 2 export.
    {2155, "territoriality", TColumnKind::UnsignedInteger},
    {2156, "discount", TColumnKind::Double},
    {2157, "discount_type", TColumnKind::UnsignedInteger},
    {2158, "calculation_mode", TColumnKind::UnsignedInteger, "3"},
    {2159, "reverse_charge", TColumnKind::Boolean},
    {2160, "delayed_ownership_transfer", TColumnKind::Boolean},
    {2161, "payment_terms", TColumnKind::UnsignedInteger},
    {2162, "production_remarks", TColumnKind::Text},
    {2163, "management_remarks", TColumnKind::Text},
    {2164, "price_list", TColumnKind::UnsignedInteger, "", "GX310ORV18", "KV130ORV17"},
    {2165, "price_list_relation", TColumnKind::UnsignedInteger, "", "GX310ORV18", "KV130ORV17"},
    {2166, "customer_assistant", TColumnKind::UnsignedInteger, "", "GX310ORV18", "KV130ORV17"},
    {2167, "exemption_title", TColumnKind::UnsignedInteger, "", "GX310ORV18", "KV130ORV17"},
    {2168, "exemption_title_description", TColumnKind::Varchar, "", "GX310ORV18", "KV130ORV17"},
    {2169, "eu_transaction_rate", TColumnKind::Double, "", "GX310ORV18", "KV130ORV17"},
    {2170, "exempted", TColumnKind::Boolean, "", "GX310ORV18", "KV130ORV17"},
    {2171, "split_payment", TColumnKind::Boolean, "", "GX343ORV19", "KV141ORV19"},
    // Bit sets of the statutory product groups and procedures; the legacy flags keep them from
    // being recomputed from the items.
    {2172, "product_groups", TColumnKind::UnsignedInteger, "", "GX360ORV20", "KV151ORV20"},
    {2173, "render_product_groups", TColumnKind::Boolean, "", "GX360ORV20", "KV151ORV20"},
    {2174, "procedures", TColumnKind::UnsignedInteger, "", "GX360ORV20", "KV151ORV20"},
    {2175, "render_procedures", TColumnKind::Boolean, "", "GX360ORV20", "KV151ORV20"},
    {2176, "taxated_by_customer", TColumnKind::Boolean, "", "GX382ORV22", "KV164ORV22"},
    {2177, "oss", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {2178, "isg", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {2179, "fp", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {2180, "tp", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {2181, "legacy_product_groups", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {2182, "legacy_procedures", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {2183, "export_transaction_rate", TColumnKind::Double, "", "GX410ORV26", "KV210ORV26"},
};

enum TOrderStatus : unsigned {
    OrderDraft = 1,
    OrderEstimate = 2,
    OrderOffer = 4,
    OrderConfirmed = 8,
    OrderCancelled = 256,
};

// The order's own row (tb_orderdata): its commercial terms, its VAT treatment and its items and
// materials; a light one has no payment terms, items or materials.
class TOrderData : public TTableObject<95, OrderDataColumns>
{
public:
    explicit TOrderData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                        bool light = false, bool referential = false);

    // Whether the VAT treatment prescribes one rate for every item.
    virtual bool HasDocumentVatRate() const;
    // That rate, by the first rule that applies; -3 (undefined) when none does.
    virtual double GetDocumentVatRate() const;

    // Null in a light object.
    TPaymentTerms* GetPaymentTerms() const { return m_paymentTerms; }
    TOrderItemsList* GetItems() const { return m_items; }
    TMaterialsList* GetMaterials() const { return m_materials; }

private:
    TPaymentTerms* m_paymentTerms = nullptr;
    TOrderItemsList* m_items = nullptr;
    TMaterialsList* m_materials = nullptr;
};

} // namespace Gxdataspace
