#include "server/business/queries/DocumentTotals.h"

#include <string>

namespace Gxserver {

namespace {

// The settled amount of an invoice's data, which every kind with payments adds to its balance.
constexpr std::uint32_t SettledAmount = 2715;

// An item's discount, as the kinds' discount fields give it.
#define KV_ITEM_DISCOUNT                                                                                             \
    "(CASE tb_basicinvoicedata.discount_type WHEN 3 THEN tb_products.discount WHEN 1 THEN tb_customers.discount "   \
    "WHEN 0 THEN (0.0) ELSE tb_basicinvoicedata.discount END)"
// An item's value by one of the invoice functions with the calculation mode and the way of
// calculating: none without its quantity.
#define KV_ITEM_VALUE(function, modes)                                                                               \
    "(CASE WHEN tb_productquantities.id IS NULL THEN NULL ELSE " function "(" modes ", tb_products.net_price, "     \
    "tb_products.gross_price, tb_products.tax_rate, tb_productquantities.value, " KV_ITEM_DISCOUNT                  \
    ", tb_products.price_resolution) END)"
#define KV_DOCUMENT_MODES "tb_basicinvoicedata.calculation_mode, tb_products.calc_by"
// Gross, calculated from the gross price.
#define KV_GROSS_MODES "3, 2"

std::string ItemValues(const TDocumentTotals& kind)
{
    if (kind.GrossItems) {
        return "NULL AS net, " KV_ITEM_VALUE("GROSSVALUE", KV_GROSS_MODES) " AS gross, NULL AS tax";
    }
    return KV_ITEM_VALUE("NETVALUE", KV_DOCUMENT_MODES) " AS net, " KV_ITEM_VALUE("GROSSVALUE", KV_DOCUMENT_MODES)
        " AS gross, " KV_ITEM_VALUE("TAXAMOUNT", KV_DOCUMENT_MODES) " AS tax";
}

// The items with a product of the documents in the range, in the order the documents' own
// look-ups read them.
std::string ItemRows(const TDocumentTotals& kind, std::string_view range)
{
    const std::string documents(kind.Documents);
    const std::string items(kind.Items);
    const std::string owner = items + "." + std::string(kind.Owner);
    return "SELECT " + owner + " AS invoice, " + items + ".id AS item, tb_products.tax_rate AS tax_rate, " +
           "tb_products.name AS name, " + ItemValues(kind) + " FROM tb_basicdocumentdata, " + documents +
           ", tb_basicinvoicedata, " + items + ", tb_products LEFT JOIN tb_productquantities ON " +
           "tb_productquantities.id = " + items + ".quantity LEFT JOIN tb_customers ON tb_customers.id = " +
           "tb_basicdocumentdata.recipient WHERE tb_basicdocumentdata.id = " + documents +
           ".basic_document_data AND tb_basicinvoicedata.id = " + documents + ".basic_invoice_data AND " + owner +
           " = " + documents + ".id AND tb_products.id = " + items + ".product AND " + std::string(range) +
           " ORDER BY " + owner + ", " + items + ".id";
}

std::string Joins(const TDocumentTotals& kind)
{
    const std::string items(kind.ItemTable);
    const std::string documents(kind.Documents);
    std::string joins;
    if (kind.Recipient != 0) {
        joins += "LEFT JOIN tb_customers AS kv_recipient ON kv_recipient.id = tb_basicdocumentdata.recipient ";
    }
    if (kind.Currency != 0) {
        joins += "LEFT JOIN tb_currencies AS kv_currency ON kv_currency.id = tb_basicdocumentdata.base_currency ";
    }
    joins += "LEFT JOIN (SELECT " + items + ".invoice AS invoice, TOTAL(" + items + ".net) AS net, TOTAL(" + items +
             ".gross) AS gross, TOTAL(" + items + ".tax) AS tax, REPLACE(GROUP_CONCAT(DISTINCT " + items +
             ".name), ',', '\r\n') AS products FROM " + items + " GROUP BY " + items +
             ".invoice) AS kv_items ON kv_items.invoice = " + documents + ".id";
    if (kind.Tax != 0) {
        joins += " LEFT JOIN (SELECT kv_rate.invoice AS invoice, TOTAL(kv_rate.net_tax) AS net_tax, "
                 "TOTAL(kv_rate.gross_tax) AS gross_tax FROM (SELECT " +
                 items + ".invoice AS invoice, NETTAXAMOUNT(TOTAL(" + items + ".net), " + items +
                 ".tax_rate) AS net_tax, GROSSTAXAMOUNT(TOTAL(" + items + ".gross), " + items +
                 ".tax_rate) AS gross_tax FROM " + items + " GROUP BY " + items + ".invoice, " + items +
                 ".tax_rate) AS kv_rate GROUP BY kv_rate.invoice) AS kv_rates ON kv_rates.invoice = " + documents +
                 ".id";
    }
    if (kind.Paid != 0) {
        joins += " LEFT JOIN (SELECT tb_payments.document_id AS id, TOTAL(tb_payments.amount) AS paid, "
                 "MAX(tb_payments.date) AS last_date FROM tb_payments WHERE tb_payments.document_type = 22 GROUP BY "
                 "tb_payments.document_id) AS kv_payments ON kv_payments.id = tb_basicinvoicedata.id "
                 "LEFT JOIN (SELECT tb_settlements.parent_id AS id, TOTAL(tb_settlements.amount) AS amount FROM "
                 "tb_settlements WHERE tb_settlements.parent_type = 22 GROUP BY tb_settlements.parent_id) AS "
                 "kv_settled ON kv_settled.id = tb_basicinvoicedata.id";
    }
    return joins;
}

std::string Name(std::uint32_t field)
{
    return "{" + std::to_string(field) + "}";
}

std::map<std::uint32_t, std::string> Fields(const TDocumentTotals& kind)
{
    std::map<std::uint32_t, std::string> fields;
    if (kind.GrossItems) {
        fields[kind.Gross] = "IFNULL(kv_items.gross, 0.0)";
    } else {
        const std::string net = Name(kind.Net);
        const std::string tax = Name(kind.Tax);
        fields[kind.Tax] = "(CASE tb_basicinvoicedata.calculation_mode WHEN 3 THEN IFNULL(kv_items.tax, 0.0) WHEN 1 "
                           "THEN IFNULL(kv_rates.net_tax, 0.0) WHEN 2 THEN IFNULL(kv_rates.gross_tax, 0.0) ELSE 0.0 END)";
        fields[kind.Net] = "(CASE tb_basicinvoicedata.calculation_mode != 2 WHEN 1 THEN IFNULL(kv_items.net, 0.0) "
                           "ELSE IFNULL(kv_items.gross, 0.0) - " +
                           tax + " END)";
        fields[kind.Gross] = "(CASE tb_basicinvoicedata.calculation_mode != 1 WHEN 1 THEN IFNULL(kv_items.gross, "
                             "0.0) ELSE " +
                             net + " + " + tax + " END)";
    }
    fields[kind.Products] = "kv_items.products";
    if (kind.Currency != 0) {
        fields[kind.Currency] = "kv_currency.iso";
    }
    if (kind.Recipient != 0) {
        fields[kind.Recipient] = "kv_recipient.name";
    }
    if (kind.RecipientVatNumber != 0) {
        fields[kind.RecipientVatNumber] =
            "(CASE WHEN kv_recipient.id IS NULL THEN NULL ELSE FILTERVATNUMBER(kv_recipient.nip) END)";
    }
    if (kind.Paid != 0) {
        fields[kind.Paid] = "IFNULL(kv_payments.paid, 0.0)";
        fields[SettledAmount] = "IFNULL(kv_settled.amount, 0.0)";
        fields[kind.LastPaymentDate] = "(CASE (tb_basicinvoicedata.store_payment_information AND kv_payments.id IS "
                                       "NOT NULL) WHEN 1 THEN kv_payments.last_date ELSE -2209161600 END)";
    }
    return fields;
}

} // namespace

const TDocumentTotals RegularInvoiceTotals{
    "tb_regularinvoices", "tb_reginvoicerecords", "invoice", "kv_item", false, 273, 274, 275, 276, 277, 278, 307, 280,
    300};
const TDocumentTotals DailyReportTotals{
    "tb_dailyreports", "tb_dailyrecords", "invoice", "kv_daily_item", false, 603, 604, 605, 606, 607};
const TDocumentTotals ReceiptTotals{"tb_receipts", "tb_receiptrecords", "receipt", "kv_receipt_item", true, 0, 0, 503,
                                    504, 505, 506, 525, 507, 520};
const TDocumentTotals MarginInvoiceTotals{"tb_margininvoices", "tb_margininvoicerecords", "invoice", "kv_margin_item",
                                          true, 0, 0, 543, 544, 545, 546, 567, 548, 560};
const TDocumentTotals RrInvoiceTotals{"tb_rrinvoices", "tb_rrinvoicerecords", "invoice", "kv_rr_item", false, 735, 736,
                                      737, 738, 739, 745, 0, 750, 768};

void JoinDocumentTotals(TQueryBuild& build, std::size_t branch, std::string_view range, const TDocumentTotals& kind)
{
    // Read once, for both the totals and the tax by rate.
    build.With += (build.With.empty() ? "" : ", ") + std::string(kind.ItemTable) + " AS MATERIALIZED (" +
                  ItemRows(kind, range) + ")";
    build.BranchJoins[branch] = Joins(kind);
    build.BranchFields[branch] = Fields(kind);
}

} // namespace Gxserver
