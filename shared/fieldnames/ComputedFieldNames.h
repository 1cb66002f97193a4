/*
 * Turns the name of a computed field into its numeric id while the program compiles.
 * ComputedFieldId passes its template argument to IndexOfComputedField, which searches the one
 * constant array ComputedFieldNames from the front; the row found gives the id, and a name without
 * a row stops the build. ListColumnIdOf in FieldIds.h reads the same array the other way, by id,
 * to refuse a list column that is already a computed field. A row added or removed here therefore
 * changes what both lookups accept.
 */
#pragma once

// The names by which code addresses computed fields (ComputedFields.h): each computed field that has
// a caption key, named by its key in lower case, and the few without one that statements name. In
// registration order, like ComputedFields(); a test holds the two together. Constant data.
#include "shared/datamodel/core/ColumnTable.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace Fieldnames {

// One row of the list. It is an aggregate filled by position, so the id has to stay before the
// name in the struct as in the rows.
struct TComputedFieldName
{
    // The number that ComputedFieldId returns. ListColumnIdOf compares it with the id it found for
    // a caption key and answers 0 on a match, so an id entered here is no longer reachable through
    // ListColumnId.
    std::uint32_t Id;
    // A view of a string literal, which lives as long as the program, so a row owns no memory. The
    // search compares it exactly, letter case included: "Customer_Vat_Number" would not find
    // "customer_vat_number".
    std::string_view Name;
};

// The ids are not sorted: 491 and 495 follow 499, and 218 stands before 217. A search by id or by
// name must therefore walk the rows, and a binary search would miss entries. A new field goes
// where its registration stands, not where its number would fit. The array's length comes from the
// rows, so no count has to be kept in step, and being inline it is one object shared by the source
// files that include the header.
inline constexpr TComputedFieldName ComputedFieldNames[] = {
    {2541, "customer_receiver_name"},
    {2542, "customer_receiver_address"},
    {2543, "customer_receiver_nip"},
    {2544, "customer_receiver_use"},
    {2545, "customer_payer_name"},
    {2546, "customer_payer_address"},
    {2547, "customer_payer_nip"},
    {2548, "customer_payer_use"},
    {2550, "customer_vat_number"},
    {489, "product_stock_item"},
    {490, "product_stock_quantity"},
    {496, "product_quantity_in_supplies"},
    {497, "product_total_quantity"},
    {498, "product_ordered_quantity"},
    {499, "product_available_quantity"},
    {491, "product_stock_managed"},
    {495, "product_suppliers"},
    {500, "product_name_ean"},
    {1821, "invoice_kinds"},
    {1822, "payment_document_kinds"},
    {1823, "reminder_kinds"},
    {1824, "warehouse_document_kinds"},
    {1917, "basicinvoicedata_order_serial_no"},
    {216, "reginvoicerecord_net_amount"},
    {218, "reginvoicerecord_gross_amount"},
    {217, "reginvoicerecord_tax_amount"},
    {274, "regularinvoice_tax_amount"},
    {273, "regularinvoice_net_value"},
    {275, "regularinvoice_gross_value"},
    {278, "regularinvoice_purchaser"},
    {307, "regularinvoice_purchaser_vat_number"},
    {277, "regularinvoice_products"},
    {276, "regularinvoice_currency"},
    {2112, "orderitem_discount_type"},
    {2113, "orderitem_discount"},
    {2109, "orderitem_net_amount"},
    {2111, "orderitem_gross_amount"},
    {2110, "orderitem_tax_amount"},
    {2114, "orderitem_csv_net_price"},
    {2115, "orderitem_csv_gross_price"},
    {2203, "order_issuer_name"},
    {2204, "order_issuer_address"},
    {2205, "order_issuer_nip"},
    {2206, "order_recipient_name"},
    {2207, "order_recipient_address"},
    {2208, "order_recipient_nip"},
    {2193, "order_purchaser"},
    {2215, "order_purchaser_vat_number"},
    {2195, "order_tax_amount"},
    {2194, "order_net_value"},
    {2196, "order_gross_value"},
    {2197, "order_currency"},
    {2198, "order_products"},
    {2199, "order_progress"},
    {745, "rrinvoice_recipient"},
    {773, "rrinvoice_pesel"},
    {733, "rrinvoice_purchaser"},
    {734, "rrinvoice_supplier"},
    {736, "rrinvoice_tax_amount"},
    {735, "rrinvoice_net_value"},
    {737, "rrinvoice_gross_value"},
    {739, "rrinvoice_products"},
    {738, "rrinvoice_currency"},
    {743, "rrinvoice_fund_amount"},
    {744, "rrinvoice_payable_amount"},
    {2566, "receiptrecord_amount"},
    {506, "receipt_purchaser"},
    {525, "receipt_purchaser_vat_number"},
    {503, "receipt_value"},
    {505, "receipt_products"},
    {504, "receipt_currency"},
    {577, "margininvoicerecord_amount"},
    {546, "margininvoice_purchaser"},
    {567, "margininvoice_purchaser_vat_number"},
    {543, "margininvoice_value"},
    {545, "margininvoice_products"},
    {544, "margininvoice_currency"},
    {604, "dailyreport_tax_amount"},
    {603, "dailyreport_net_value"},
    {605, "dailyreport_gross_value"},
    {607, "dailyreport_products"},
    {606, "dailyreport_currency"},
    {693, "crtnote_recipient"},
    {703, "crtnote_recipient_vat_number"},
    {1168, "crtinvoice_ci_purchaser"},
    {1188, "crtinvoice_ci_purchaser_vat_number"},
    {1164, "crtinvoice_tax_amount"},
    {1163, "crtinvoice_net_value"},
    {1165, "crtinvoice_gross_value"},
    {1170, "crtinvoice_settled_amount"},
    {1171, "crtinvoice_remaining_amount"},
    {1167, "crtinvoice_products"},
    {1166, "crtinvoice_currency"},
    {1322, "interestnoterecord_interest_amount"},
    {1321, "interestnoterecord_delay"},
    {1363, "interestnote_recipient"},
    {1378, "interestnote_recipient_vat_number"},
    {1364, "interestnote_amount"},
    {1365, "interestnote_paid_amount"},
    {1366, "interestnote_remaining_amount"},
    {1367, "interestnote_currency"},
    {1231, "reminderrecord_pending_amount"},
    {1232, "reminderrecord_delay"},
    {1233, "reminderrecord_interest_amount"},
    {1273, "reminder_recipient"},
    {1289, "reminder_recipient_vat_number"},
    {1274, "reminder_pending_amount"},
    {1279, "reminder_delayed_amount"},
    {1275, "reminder_interest_amount"},
    {1276, "reminder_total_amount"},
    {1278, "reminder_requested_payment_date"},
    {1277, "reminder_currency"},
    {1473, "accountingnote_debited"},
    {1474, "accountingnote_credited"},
    {1479, "accountingnote_csv_debited"},
    {1480, "accountingnote_csv_credited"},
    {1476, "accountingnote_paid_amount"},
    {1475, "accountingnote_remaining_amount"},
    {1477, "accountingnote_recipient"},
    {1493, "accountingnote_recipient_vat_number"},
    {1478, "accountingnote_currency"},
    {1481, "accountingnote_title"},
    {1429, "invoicecycle_document_alias"},
    {1427, "invoicecycle_currency"},
    {1428, "invoicecycle_customer_count"},
    {1587, "inventorydocumentdata_order_serial_no"},
    {1615, "gdnrecord_net_amount"},
    {1616, "gdnrecord_tax_amount"},
    {1617, "gdnrecord_gross_amount"},
    {1663, "gdn_recipient"},
    {1685, "gdn_recipient_vat_number"},
    {1664, "gdn_issuer"},
    {1669, "gdn_recipient_name"},
    {1670, "gdn_recipient_address"},
    {1671, "gdn_recipient_nip"},
    {1666, "gdn_tax_amount"},
    {1665, "gdn_net_value"},
    {1667, "gdn_gross_value"},
    {1668, "gdn_currency"},
    {1684, "gdn_serial_no"},
    {524, "receipt_gdn"},
    {566, "margininvoice_gdn"},
    {306, "regularinvoice_gdn"},
    {1713, "grn_supplier"},
    {1726, "grn_supplier_vat_number"},
    {1714, "grn_supplier_name"},
    {1715, "grn_supplier_address"},
    {1716, "grn_supplier_nip"},
    {1717, "grn_issuer"},
    {772, "rrinvoice_grn"},
    {1572, "stockitemevent_customer_name"},
    {1786, "fiscalreceiptrecord_gross_amount"},
    {1766, "fiscalreceipt_datetime"},
    {1764, "fiscalreceipt_tax_amount"},
    {1763, "fiscalreceipt_gross_value"},
    {1767, "fiscalreceipt_invoice"},
    {1765, "fiscalreceipt_products"},
    {2253, "supply_products"},
    {2254, "supply_progress"},
    {2295, "pricelist_size"},
    {156, "sessions_has_opened_objects"},
    {1520, "stockitem_min_inventory_value"},
    {1521, "stockitem_min_total_value"},
    {1522, "stockitem_min_available_value"},
};

// The row of the name; the row count when the list has none.
constexpr std::size_t IndexOfComputedField(std::string_view name)
{
    // Goes from the first row on and stops at the first equal name, so if a name stood twice, the
    // later row could not be reached by name. For "customer_receiver_address" row 0 differs and
    // row 1 matches, which gives 1; for "customer_vat_number" the result is 8.
    for (std::size_t i = 0; i < std::size(ComputedFieldNames); ++i)
        if (ComputedFieldNames[i].Name == name)
            return i;
    // One past the last row, so not a valid index. A caller has to compare the result with the row
    // count before it reads the array. Row 0 is a real field, which is why 0 cannot stand for "not
    // found".
    return std::size(ComputedFieldNames);
}

// The id of a named computed field, a constant: a name the list lacks does not compile.
template <Gxdataspace::TColumnName Name> constexpr std::uint32_t ComputedFieldId()
{
    // Declared constexpr so that the search must run in the compiler and the index can be used in
    // the assertion below. This works because the name is a template argument; an ordinary
    // function parameter would not be a constant here.
    constexpr std::size_t index = IndexOfComputedField(Name.View());
    // For an unknown name the index equals the row count and the condition is false, so a misspelt
    // name ends in this message. It also keeps the access below inside the array.
    static_assert(index < std::size(ComputedFieldNames), "no such computed field");
    // Traced for "customer_vat_number": the index is 8, the assertion holds, and row 8 gives 2550.
    return ComputedFieldNames[index].Id;
}

} // namespace Fieldnames
