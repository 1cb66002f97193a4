#pragma once

// The second header level of every invoice-like document (tb_basicinvoicedata): VAT treatment,
// discount and calculation mode, price list, advance-invoice scope, JPK procedures and GTU groups,
// the invoice's whole KSeF state, and the lists of linked payment documents, payments, order
// specification, invoice chain, KSeF additional descriptions and settlements (none in a light
// object). Every value written into `discount` is first held within 0..1. Not thread-safe.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/documents/InvoiceDataLists.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"

#include <cstdint>

namespace Gxdataspace {

class TBasicDocument;

inline constexpr TColumn BasicInvoiceDataColumns[] = {
    // Ids of a linked incoming (KP) and outgoing (KW) payment receipt and of a remittance form.
    {1852, "kp", TColumnKind::UnsignedInteger},
    {1853, "kw", TColumnKind::UnsignedInteger},
    {1854, "remittance", TColumnKind::UnsignedInteger},
    // 0 domestic, 1 intra-Community, 2 export.
    {1855, "territoriality", TColumnKind::UnsignedInteger},
    // A fraction: 0.05 is 5 %.
    {1856, "discount", TColumnKind::Double},
    // 0 none, 1 the recipient's, 2 `discount` on every row, 3 each product's own.
    {1857, "discount_type", TColumnKind::UnsignedInteger},
    {1858, "vat_date", TColumnKind::Date},
    {1859, "store_payment_information", TColumnKind::Boolean, "", "GX192ORV11"},
    // 1 VAT from the net sum per rate, 2 from the gross sum per rate, 3 every row by itself.
    {1860, "calculation_mode", TColumnKind::UnsignedInteger, "3", "GX192ORV11"},
    {1861, "stocks_updated", TColumnKind::Boolean, "", "GX230ORV12"},
    // The warehouse document this one was made from or for: its id and its document kind (the
    // catalog joins on the kind).
    {1862, "inventory_parent_id", TColumnKind::UnsignedInteger, "", "GX230ORV12"},
    {1863, "inventory_parent_type", TColumnKind::UnsignedInteger, "", "GX230ORV12"},
    {1864, "reverse_charge", TColumnKind::Boolean, "", "GX240ORV12"},
    {1865, "simplified", TColumnKind::Boolean, "", "GX240ORV12"},
    {1866, "exempted", TColumnKind::Boolean, "", "GX260ORV13"},
    {1867, "order_id", TColumnKind::UnsignedInteger, "", "GX271ORV16", "KV120ORV16"},
    // 0 undefined, 1 whole, 2 down payment, 3 final settlement.
    {1868, "scope", TColumnKind::UnsignedInteger, "", "GX271ORV16", "KV120ORV16"},
    {1872, "price_list", TColumnKind::UnsignedInteger, "", "GX310ORV18", "KV130ORV17"},
    {1873, "price_list_relation", TColumnKind::UnsignedInteger, "", "GX310ORV18", "KV130ORV17"},
    // The legal basis of an exemption: 1 the VAT law, 2 the EU directive, 3 other.
    {1869, "exemption_title", TColumnKind::UnsignedInteger, "1", "GX300ORV17", "KV130ORV17"},
    {1870, "exemption_title_description", TColumnKind::Varchar, "", "GX300ORV17", "KV130ORV17"},
    {1871, "eu_transaction_rate", TColumnKind::Double, "", "GX300ORV17", "KV130ORV17"},
    {1874, "split_payment", TColumnKind::Boolean, "", "GX343ORV19", "KV141ORV19"},
    // 1 automatic, 2 manual, 3 off.
    {1875, "order_specification_mode", TColumnKind::UnsignedInteger, "3", "GX344ORV19", "KV142ORV19"},
    {1876, "render_order_specification", TColumnKind::Boolean, "", "GX344ORV19", "KV142ORV19"},
    {1877, "invoice_chain_mode", TColumnKind::UnsignedInteger, "3", "GX344ORV19", "KV142ORV19"},
    {1878, "render_invoice_chain", TColumnKind::Boolean, "", "GX344ORV19", "KV142ORV19"},
    {1879, "product_groups", TColumnKind::UnsignedInteger, "", "GX360ORV20", "KV151ORV20"},
    {1880, "render_product_groups", TColumnKind::Boolean, "", "GX360ORV20", "KV151ORV20"},
    {1881, "procedures", TColumnKind::UnsignedInteger, "", "GX360ORV20", "KV151ORV20"},
    {1882, "render_procedures", TColumnKind::Boolean, "", "GX360ORV20", "KV151ORV20"},
    {1883, "taxated_by_customer", TColumnKind::Boolean, "", "GX382ORV22", "KV164ORV22"},
    {1884, "oss", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1885, "isg", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    // Issued for a fiscal receipt; a related-party transaction.
    {1886, "fp", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1887, "tp", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1888, "excise_refund", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    // Entered by hand, not recomputed from the rows.
    {1889, "legacy_procedures", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1890, "legacy_product_groups", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1891, "ksef_no", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1892, "ksef_footer", TColumnKind::Text, "", "GX400ORV25", "KV200ORV25"},
    // 0 none, 1 sent online, 2 offline, 3 sent offline, 4 accepted, 5 rejected.
    {1893, "ksef_status", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    {1894, "ksef_ref_no", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1895, "ksef_session_ref_no", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1896, "ksef_invoicing_date", TColumnKind::DateTime, "", "GX400ORV25", "KV200ORV25"},
    // Base64.
    {1897, "ksef_invoice_hash", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1898, "ksef_upo_hash", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1899, "ksef_upo", TColumnKind::Text, "", "GX400ORV25", "KV200ORV25"},
    {1900, "ksef_status_code", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    {1901, "ksef_status_creation_time", TColumnKind::DateTime, "", "GX400ORV25", "KV200ORV25"},
    {1902, "ksef_status_update_time", TColumnKind::DateTime, "", "GX400ORV25", "KV200ORV25"},
    {1903, "ksef_render_qrs", TColumnKind::Boolean, "1", "GX400ORV25", "KV200ORV25"},
    {1904, "ksef_seller_nip", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1905, "ksef_date_of_issue", TColumnKind::Date, "", "GX400ORV25", "KV200ORV25"},
    // 0 none, 1 test, 2 demo, 3 production.
    {1906, "ksef_mode", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    // 0 none, 1 NIP, 2 NIP VAT-EU, 3 internal identifier.
    {1907, "ksef_context_type", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    {1908, "ksef_context_id", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1909, "ksef_cert2_serial_no", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1910, "ksef_offline_content", TColumnKind::Text, "", "GX400ORV25", "KV200ORV25"},
    // Base64.
    {1911, "ksef_offline_link2_sign", TColumnKind::Text, "", "GX400ORV25", "KV200ORV25"},
    {1912, "ksef_offline", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    // Base64.
    {1913, "ksef_offline_original_hash", TColumnKind::Text, "", "GX400ORV25", "KV200ORV25"},
    {1914, "legacy_exempted_dates", TColumnKind::Boolean, "", "GX410ORV26", "KV210ORV26"},
    {1915, "render_ksef_additional_descriptions", TColumnKind::Boolean, "", "GX410ORV26", "KV210ORV26"},
    {1916, "export_transaction_rate", TColumnKind::Double, "", "GX410ORV26", "KV210ORV26"},
};

class TBasicInvoiceData : public TTableObject<22, BasicInvoiceDataColumns>
{
public:
    // A new invoice's VAT obligation is dated today.
    explicit TBasicInvoiceData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                               bool light = false, bool referential = false);

    // The change handler of `discount`: below 0 becomes 0, above 1 becomes 1.
    virtual void ValidateDiscount(double& discount);

    // Records the warehouse document this one was made from: its id and its document kind.
    void LinkInventoryParent(const TBasicDocument& source);

    // Null in a light object.
    TPaymentReceiptsList* GetPaymentReceipts() const { return m_paymentReceipts; }
    TRemittanceFormsList* GetRemittanceForms() const { return m_remittanceForms; }
    TInvoicePaymentsList* GetPayments() const { return m_payments; }
    TOrderSpecificationItemsList* GetOrderSpecificationItems() const { return m_orderSpecification; }
    TInvoiceChainItemsList* GetInvoiceChainItems() const { return m_invoiceChain; }
    TKsefAdditionalDescriptionsList* GetKsefAdditionalDescriptions() const { return m_ksefDescriptions; }
    TSettlementsList* GetSettlements() const { return m_settlements; }

private:
    // Owned by the data object core as sub-objects.
    TPaymentReceiptsList* m_paymentReceipts = nullptr;
    TRemittanceFormsList* m_remittanceForms = nullptr;
    TInvoicePaymentsList* m_payments = nullptr;
    TOrderSpecificationItemsList* m_orderSpecification = nullptr;
    TInvoiceChainItemsList* m_invoiceChain = nullptr;
    TKsefAdditionalDescriptionsList* m_ksefDescriptions = nullptr;
    TSettlementsList* m_settlements = nullptr;
};

} // namespace Gxdataspace
