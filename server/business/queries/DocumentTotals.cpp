#include "server/business/queries/DocumentTotals.h"

#include "server/business/queries/SalesQueryTexts.h"
#include "server/catalog/generated/ComputedFields.h"

#include <algorithm>
#include <string>

namespace Gxserver {

namespace {

// The settled amount of an invoice's data, which every kind with payments adds to its balance.
constexpr std::uint32_t SettledAmount = 2715;

// An item's discount, as the kinds' discount fields give it.
#define KV_ITEM_DISCOUNT                                                                                             \
    "(CASE tb_basicinvoicedata.discount_type WHEN 3 THEN tb_products.discount WHEN 1 THEN tb_customers.discount "   \
    "WHEN 0 THEN (0.0) ELSE tb_basicinvoicedata.discount END)"
// Which of a document's sums its fields read (Fields below), by its calculation mode: the net unless
// the mode is 2 or none, the gross unless it is 1, the items' tax in mode 3, the tax by rate of the
// net in mode 1 and of the gross in mode 2. An item's value that no field of its document reads is
// not computed.
#define KV_MODE "tb_basicinvoicedata.calculation_mode"
#define KV_READS_NET "(" KV_MODE " != 2) IS 1"
#define KV_READS_GROSS "(" KV_MODE " = 1) IS NOT 1"
#define KV_READS_TAX "(" KV_MODE " = 3) IS 1"
// An item's value by one of the invoice functions with the calculation mode and the way of
// calculating: none without its quantity or where its document does not read it.
#define KV_ITEM_VALUE(function, modes, reads)                                                                        \
    "(CASE WHEN tb_productquantities.id IS NULL OR NOT (" reads ") THEN NULL ELSE " function "(" modes                \
    ", tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, tb_productquantities.value, "          \
    KV_ITEM_DISCOUNT ", tb_products.price_resolution) END)"
#define KV_DOCUMENT_MODES KV_MODE ", tb_products.calc_by"
// Gross, calculated from the gross price.
#define KV_GROSS_MODES "3, 2"

std::string ItemValues(const TDocumentTotals& kind)
{
    switch (kind.Values) {
    case TItemValues::Gross:
        return "NULL AS net, " KV_ITEM_VALUE("GROSSVALUE", KV_GROSS_MODES, "1") " AS gross, NULL AS tax";
    case TItemValues::Corrected:
        return "kv_after.net_value - kv_before.net_value AS net, kv_after.gross_value - kv_before.gross_value AS "
               "gross, kv_after.tax_amount - kv_before.tax_amount AS tax, kv_after.net_value AS after_net, "
               "kv_after.gross_value AS after_gross, kv_before.net_value AS before_net, kv_before.gross_value AS "
               "before_gross, kv_before_product.tax_rate AS before_rate, kv_before_product.id IS NOT NULL AS "
               "before_rated";
    case TItemValues::Priced:
        break;
    }
    return KV_ITEM_VALUE("NETVALUE", KV_DOCUMENT_MODES, KV_READS_NET) " AS net, " KV_ITEM_VALUE(
        "GROSSVALUE", KV_DOCUMENT_MODES, KV_READS_GROSS) " AS gross, " KV_ITEM_VALUE("TAXAMOUNT", KV_DOCUMENT_MODES,
                                                                                     KV_READS_TAX) " AS tax";
}

// Each document in the range with its items, one row per item (one row without an item for a
// document that has none), in the order of the documents and then of their items: the order
// their groupings read the amounts in. counted: the row is an item that the totals count (of a
// priced or gross kind those with a product; of a correction every line, its states before and
// after, and the product of the state after); rated: one whose tax by rate counts. The documents
// and their items come from the index on the items' owner, so no grouping sorts.
std::string ItemRows(const TDocumentTotals& kind, std::string_view range)
{
    const std::string documents(kind.Documents);
    const std::string items(kind.Items);
    const bool corrected = kind.Values == TItemValues::Corrected;
    const std::string flags = corrected ? items + ".id IS NOT NULL AS counted, tb_products.id IS NOT NULL AS rated, " +
                                              items + ".name AS name, "
                                        : "tb_products.id IS NOT NULL AS counted, tb_products.id IS NOT NULL AS "
                                          "rated, tb_products.name AS name, ";
    const std::string parts =
        corrected ? " LEFT JOIN tb_crtsubrecords AS kv_after ON kv_after.id = " + items +
                        ".after LEFT JOIN tb_crtsubrecords AS kv_before ON kv_before.id = " + items +
                        ".before LEFT JOIN tb_products ON tb_products.id = kv_after.product LEFT JOIN tb_products AS "
                        "kv_before_product ON kv_before_product.id = kv_before.product"
                  : " LEFT JOIN tb_products ON tb_products.id = " + items +
                        ".product LEFT JOIN tb_productquantities ON tb_productquantities.id = " + items +
                        ".quantity LEFT JOIN tb_customers ON tb_customers.id = tb_basicdocumentdata.recipient";
    return "SELECT " + documents + ".id AS invoice, " + items + ".id AS item, " KV_MODE " AS mode, " +
           "tb_products.tax_rate AS tax_rate, " +
           flags + ItemValues(kind) + " FROM tb_basicdocumentdata, " + documents + ", tb_basicinvoicedata LEFT JOIN " +
           items + " ON " + items + "." + std::string(kind.Owner) + " = " + documents + ".id" + parts +
           " WHERE tb_basicdocumentdata.id = " + documents + ".basic_document_data AND tb_basicinvoicedata.id = " +
           documents + ".basic_invoice_data AND " + std::string(range) + " ORDER BY " + documents + ".id, " + items +
           ".id";
}

// One row per document in the range: its totals, its products and (of a kind with tax by rate) the
// tax of its items by rate (where its mode reads it), in one pass over its items; then its payments
// and settlements.
std::string Joins(const TDocumentTotals& kind, std::string_view range)
{
    const std::string documents(kind.Documents);
    std::string joins;
    if (kind.Recipient != 0) {
        joins += "LEFT JOIN tb_customers AS kv_recipient ON kv_recipient.id = tb_basicdocumentdata.recipient ";
    }
    if (kind.Currency != 0) {
        joins += "LEFT JOIN tb_currencies AS kv_currency ON kv_currency.id = tb_basicdocumentdata.base_currency ";
    }
    const std::string counted = " FILTER (WHERE kv_item.counted)";
    const std::string rated = " FILTER (WHERE kv_item.rated AND kv_item.mode = ";
    joins += "JOIN (SELECT kv_item.invoice AS invoice, TOTAL(kv_item.net)" + counted + " AS net, TOTAL(kv_item.gross)" +
             counted + " AS gross, TOTAL(kv_item.tax)" + counted +
             " AS tax, DISTINCTLINES(kv_item.name)" + counted + " AS products";
    if (kind.Tax != 0 && kind.Values == TItemValues::Corrected) {
        // A correction's tax by rate is the tax of its state after less that of its state before,
        // each by its own rates, as an invoice of either state carries it.
        const std::string beforeRated = " FILTER (WHERE kv_item.before_rated AND kv_item.mode = ";
        joins += ", NETTAXBYRATE(kv_item.after_net, kv_item.tax_rate)" + rated +
                 "1) - NETTAXBYRATE(kv_item.before_net, kv_item.before_rate)" + beforeRated +
                 "1) AS net_tax, GROSSTAXBYRATE(kv_item.after_gross, kv_item.tax_rate)" + rated +
                 "2) - GROSSTAXBYRATE(kv_item.before_gross, kv_item.before_rate)" + beforeRated + "2) AS gross_tax";
    } else if (kind.Tax != 0) {
        joins += ", NETTAXBYRATE(kv_item.net, kv_item.tax_rate)" + rated +
                 "1) AS net_tax, GROSSTAXBYRATE(kv_item.gross, kv_item.tax_rate)" + rated + "2) AS gross_tax";
    }
    joins += " FROM (" + ItemRows(kind, range) + ") AS kv_item GROUP BY kv_item.invoice) AS kv_items ON "
             "kv_items.invoice = " +
             documents + ".id";
    if (kind.Paid != 0) {
        joins += " LEFT JOIN (SELECT tb_payments.document_id AS id, TOTAL(tb_payments.amount) AS paid, "
                 "MAX(tb_payments.date) AS last_date FROM tb_payments WHERE tb_payments.document_type = 22 GROUP BY "
                 "tb_payments.document_id) AS kv_payments ON kv_payments.id = tb_basicinvoicedata.id "
                 "LEFT JOIN (SELECT tb_settlements.parent_id AS id, TOTAL(tb_settlements.amount) AS amount FROM "
                 "tb_settlements WHERE tb_settlements.parent_type = 22 GROUP BY tb_settlements.parent_id) AS "
                 "kv_settled ON kv_settled.id = tb_basicinvoicedata.id";
    }
    if (kind.DeliveryNote != 0) {
        joins += " LEFT JOIN tb_gdns AS kv_gdn ON tb_basicinvoicedata.inventory_parent_type = 18 AND kv_gdn.id = "
                 "tb_basicinvoicedata.inventory_parent_id LEFT JOIN tb_basicdocumentdata AS kv_gdn_document ON "
                 "kv_gdn_document.id = kv_gdn.basic_document_data";
    }
    return joins;
}

std::string_view CatalogPattern(std::uint32_t field)
{
    const auto fields = Gxserverdatabase::ComputedFields();
    // The last registered pattern is the one the field keeps.
    const auto found = std::ranges::find(fields.rbegin(), fields.rend(), field, &Gxserverdatabase::TComputedField::Id);
    return found == fields.rend() ? std::string_view() : found->Pattern;
}

std::string Name(std::uint32_t field)
{
    return "{" + std::to_string(field) + "}";
}

std::map<std::uint32_t, std::string> Fields(const TDocumentTotals& kind)
{
    std::map<std::uint32_t, std::string> fields;
    if (kind.Values == TItemValues::Gross) {
        fields[kind.Gross] = "kv_items.gross";
    } else {
        const std::string net = Name(kind.Net);
        const std::string tax = Name(kind.Tax);
        fields[kind.Tax] = "(CASE tb_basicinvoicedata.calculation_mode WHEN 3 THEN kv_items.tax WHEN 1 THEN "
                           "kv_items.net_tax WHEN 2 THEN kv_items.gross_tax ELSE 0.0 END)";
        fields[kind.Net] = "(CASE tb_basicinvoicedata.calculation_mode != 2 WHEN 1 THEN kv_items.net ELSE "
                           "kv_items.gross - " +
                           tax + " END)";
        fields[kind.Gross] = "(CASE tb_basicinvoicedata.calculation_mode != 1 WHEN 1 THEN kv_items.gross ELSE " +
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
    if (kind.DeliveryNote != 0) {
        fields[kind.DeliveryNote] = "kv_gdn_document.serial_no";
    }
    if (kind.Remaining != 0) {
        fields[kind.Remaining] =
            "(" + std::string(CatalogPattern(kind.Remaining)) + " + IFNULL(kv_corrections.remaining, 0.0))";
    }
    return fields;
}

} // namespace

using enum TItemValues;

const TDocumentTotals RegularInvoiceTotals{
    "tb_regularinvoices", "tb_reginvoicerecords", "invoice", Priced, 273, 274, 275, 276, 277, 278, 307, 280,
    300, 306, 281};
const TDocumentTotals DailyReportTotals{
    "tb_dailyreports", "tb_dailyrecords", "invoice", Priced, 603, 604, 605, 606, 607};
const TDocumentTotals ReceiptTotals{"tb_receipts", "tb_receiptrecords", "receipt", Gross, 0, 0, 503,
                                    504, 505, 506, 525, 507, 520, 524};
const TDocumentTotals MarginInvoiceTotals{"tb_margininvoices", "tb_margininvoicerecords", "invoice", Gross, 0, 0, 543, 544, 545, 546, 567, 548, 560, 566, 549};
const TDocumentTotals RrInvoiceTotals{"tb_rrinvoices", "tb_rrinvoicerecords", "invoice", Priced, 735, 736,
                                      737, 738, 739, 745, 0, 750, 768, 0, 751};
const TDocumentTotals CrtInvoiceTotals{"tb_crtinvoices", "tb_crtinvoicerecords", "invoice", Corrected,
                                       1163, 1164, 1165, 1166, 1167, 1168, 1188, 1170, 1182};

// What the numbered correcting invoices of each corrected number and kind leave to pay together,
// whatever their dates, read through the correcting invoices' own joins. A VAT RR correction's
// amount due is signed the other way (what the farmer owes back), and its invoice's remaining
// amount is what is owed to him: it counts negated.
static std::string CorrectionsJoin(const TQueryBuild& build)
{
    TQueryBuild corrections(build.Context, build.Params);
    JoinDocumentTotals(corrections, 0, "1", CrtInvoiceTotals);
    return " LEFT JOIN (SELECT tb_crtdocumentdata.ci_serial_no AS serial_no, tb_crtdocumentdata.ci_type AS type, "
           "TOTAL(CASE tb_crtdocumentdata.ci_type WHEN 3 THEN -1.0 ELSE 1.0 END * " +
           ExpandTemplate(Name(CorrectionRemaining), corrections) + ") AS remaining FROM " KV_CRT_INVOICE_FROM " " +
           ExpandTemplate(corrections.BranchJoins[0], corrections) +
           " WHERE " KV_CRT_INVOICE_JOINS " AND " KV_NUMBERED
           " GROUP BY tb_crtdocumentdata.ci_serial_no, tb_crtdocumentdata.ci_type) AS kv_corrections ON "
           "kv_corrections.serial_no = tb_basicdocumentdata.serial_no AND kv_corrections.type = "
           "tb_basicdocumentdata.document_type";
}

void JoinDocumentTotals(TQueryBuild& build, std::size_t branch, std::string_view range, const TDocumentTotals& kind)
{
    build.BranchJoins[branch] = Joins(kind, range) + (kind.Remaining != 0 ? CorrectionsJoin(build) : "");
    build.BranchFields[branch] = Fields(kind);
}

} // namespace Gxserver
