/*
 * Replaces per-invoice look-ups with grouped joins for one branch of a query.
 * JoinRegularInvoiceTotals stores the item rows under the name kv_item, joins that group them by
 * invoice and by tax rate, and field texts that read the joined columns. The three depend on each
 * other's aliases, so a renamed alias or column must change in all of them.
 */
#include "server/business/queries/RegularInvoiceTotals.h"

#include <string>

namespace Gxserver {

namespace {

// An item's discount, as field 220 gives it.
#define KV_ITEM_DISCOUNT                                                                                             \
    "(CASE tb_basicinvoicedata.discount_type WHEN 3 THEN tb_products.discount WHEN 1 THEN tb_customers.discount "   \
    "WHEN 0 THEN (0.0) ELSE tb_basicinvoicedata.discount END)"
// An item's value by one of the invoice functions, as fields 216 to 218 give it: none without its
// quantity.
#define KV_ITEM_VALUE(function)                                                                                      \
    "(CASE WHEN tb_productquantities.id IS NULL THEN NULL ELSE " function "(tb_basicinvoicedata.calculation_mode, " \
    "tb_products.calc_by, tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "                   \
    "tb_productquantities.value, " KV_ITEM_DISCOUNT ", tb_products.price_resolution) END)"

// The items with a product of the invoices in the range, in the order the invoices' own look-ups
// read them.
std::string ItemRows(std::string_view range)
{
    // The product is matched in WHERE, so records without one drop out, while the left joins keep
    // items that lack a quantity or a recipient. An item without a quantity gets NULL values,
    // which TOTAL skips. The range is pasted after AND as it stands, so it must be a condition on
    // the tables listed here, with parentheses around a top-level OR.
    return "SELECT tb_reginvoicerecords.invoice AS invoice, tb_reginvoicerecords.id AS item, tb_products.tax_rate AS "
           "tax_rate, tb_products.name AS name, " KV_ITEM_VALUE("NETVALUE") " AS net, " KV_ITEM_VALUE("GROSSVALUE")
           " AS gross, " KV_ITEM_VALUE("TAXAMOUNT") " AS tax FROM tb_basicdocumentdata, tb_regularinvoices, "
           "tb_basicinvoicedata, tb_reginvoicerecords, tb_products LEFT JOIN tb_productquantities ON "
           "tb_productquantities.id = tb_reginvoicerecords.quantity LEFT JOIN tb_customers ON tb_customers.id = "
           "tb_basicdocumentdata.recipient WHERE tb_basicdocumentdata.id = tb_regularinvoices.basic_document_data AND "
           "tb_basicinvoicedata.id = tb_regularinvoices.basic_invoice_data AND tb_reginvoicerecords.invoice = "
           "tb_regularinvoices.id AND tb_products.id = tb_reginvoicerecords.product AND " +
           std::string(range) + " ORDER BY tb_reginvoicerecords.invoice, tb_reginvoicerecords.id";
}

// Each sub-select is grouped by the key it is joined on, so it adds at most one row per invoice
// and cannot multiply the result. Tax by rate takes two steps: items of net 100 and 50 at rate 23
// and 200 at rate 8 give NETTAXAMOUNT(150, 23) and NETTAXAMOUNT(200, 8), which the outer select
// adds up. SQLite's DISTINCT aggregates take a single argument, so GROUP_CONCAT cannot be given a
// separator and REPLACE turns its commas into line breaks.
std::string Joins()
{
    const std::string items = "kv_item";
    return "LEFT JOIN tb_customers AS kv_recipient ON kv_recipient.id = tb_basicdocumentdata.recipient "
           "LEFT JOIN tb_currencies AS kv_currency ON kv_currency.id = tb_basicdocumentdata.base_currency "
           "LEFT JOIN (SELECT kv_item.invoice AS invoice, TOTAL(kv_item.net) AS net, TOTAL(kv_item.gross) AS gross, "
           "TOTAL(kv_item.tax) AS tax, REPLACE(GROUP_CONCAT(DISTINCT kv_item.name), ',', '\r\n') AS products FROM " +
           items +
           " GROUP BY kv_item.invoice) AS kv_items ON kv_items.invoice = tb_regularinvoices.id "
           "LEFT JOIN (SELECT kv_rate.invoice AS invoice, TOTAL(kv_rate.net_tax) AS net_tax, TOTAL(kv_rate.gross_tax) "
           "AS gross_tax FROM (SELECT kv_item.invoice AS invoice, NETTAXAMOUNT(TOTAL(kv_item.net), kv_item.tax_rate) "
           "AS net_tax, GROSSTAXAMOUNT(TOTAL(kv_item.gross), kv_item.tax_rate) AS gross_tax FROM " +
           items +
           " GROUP BY kv_item.invoice, kv_item.tax_rate) AS kv_rate GROUP BY kv_rate.invoice) AS kv_rates ON "
           "kv_rates.invoice = tb_regularinvoices.id "
           "LEFT JOIN (SELECT tb_payments.document_id AS id, TOTAL(tb_payments.amount) AS paid, MAX(tb_payments.date) "
           "AS last_date FROM tb_payments WHERE tb_payments.document_type = 22 GROUP BY tb_payments.document_id) AS "
           "kv_payments ON kv_payments.id = tb_basicinvoicedata.id "
           "LEFT JOIN (SELECT tb_settlements.parent_id AS id, TOTAL(tb_settlements.amount) AS amount FROM "
           "tb_settlements WHERE tb_settlements.parent_type = 22 GROUP BY tb_settlements.parent_id) AS kv_settled ON "
           "kv_settled.id = tb_basicinvoicedata.id";
}

} // namespace

void JoinRegularInvoiceTotals(TQueryBuild& build, std::size_t branch, std::string_view range)
{
    // Read once, for both the totals and the tax by rate.
    build.With = "kv_item AS MATERIALIZED (" + ItemRows(range) + ")";
    // Assignment replaces joins set earlier for this branch. WriteBranch puts them after the FROM
    // list, which must contain the document, invoice and invoice data tables the ON conditions
    // name.
    build.BranchJoins[branch] = Joins();
    // Texts name each other, as 281 does 282 and 282 does 275, and must stay free of circles. In
    // mode 2 with gross 123 and gross_tax 23, 274 is 23, 273 is 123 - 23 = 100 and 275 is 123; in
    // mode 1 with net 100 and net_tax 23, 275 is 100 + 23. With 50 paid and nothing settled, 281
    // is 73. IFNULL covers invoices without a joined row, and -2209161600 equals EmptyDateSeconds.
    // Catalog fields computed from these are composed again by FieldText.
    build.BranchFields[branch] = {
        {274, "(CASE tb_basicinvoicedata.calculation_mode WHEN 3 THEN IFNULL(kv_items.tax, 0.0) WHEN 1 THEN "
              "IFNULL(kv_rates.net_tax, 0.0) WHEN 2 THEN IFNULL(kv_rates.gross_tax, 0.0) ELSE 0.0 END)"},
        {273, "(CASE tb_basicinvoicedata.calculation_mode != 2 WHEN 1 THEN IFNULL(kv_items.net, 0.0) ELSE "
              "IFNULL(kv_items.gross, 0.0) - {274} END)"},
        {275, "(CASE tb_basicinvoicedata.calculation_mode != 1 WHEN 1 THEN IFNULL(kv_items.gross, 0.0) ELSE {273} + "
              "{274} END)"},
        {276, "kv_currency.iso"},
        {277, "kv_items.products"},
        {278, "kv_recipient.name"},
        {307, "(CASE WHEN kv_recipient.id IS NULL THEN NULL ELSE FILTERVATNUMBER(kv_recipient.nip) END)"},
        {280, "IFNULL(kv_payments.paid, 0.0)"},
        {282, "({275}+IFNULL(kv_settled.amount, 0.0))"},
        {281, "({282} - {280})"},
        {300, "(CASE (tb_basicinvoicedata.store_payment_information AND kv_payments.id IS NOT NULL) WHEN 1 THEN "
              "kv_payments.last_date ELSE -2209161600 END)"},
    };
}

} // namespace Gxserver
