// Generated from the catalog's tables; edit the tables, not this file.
#include "server/catalog/generated/BusinessTypeTables.h"

namespace Gxserverdatabase {

namespace {

// The SQL types come with the business schema scripts; these columns give ids and names.
constexpr Kvschema::TColumnDef CustomersColumns[] = {
    {421, "id", "", ""},
    {422, "name", "", ""},
    {423, "address", "", ""},
    {424, "nip", "", ""},
    {425, "phone", "", ""},
    {426, "fax", "", ""},
    {427, "email", "", ""},
    {428, "website", "", ""},
    {429, "account", "", ""},
    {430, "regon", "", ""},
    {431, "krs", "", ""},
    {432, "pesel", "", ""},
    {433, "id_no", "", ""},
    {434, "id_issuer", "", ""},
    {435, "id_date", "", ""},
    {436, "category", "", ""},
    {437, "discount", "", ""},
    {438, "remarks", "", ""},
    {439, "relation", "", ""},
    {440, "price_list", "", ""},
    {441, "active", "", ""},
    {442, "nip_type", "", ""},
    {443, "eori", "", ""},
    {444, "correspondence_address", "", ""},
    {445, "taxpayer_status", "", ""},
    {446, "country", "", ""},
    {447, "correspondence_country", "", ""},
    {448, "local_government_unit", "", ""},
    {449, "vat_group", "", ""},
    {450, "customer_no", "", ""},
    {451, "purchaser_id", "", ""},
    {452, "bdo", "", ""},
    {453, "legacy_account", "", ""},
    {454, "gln", "", ""},
    {455, "correspondence_gln", "", ""},
};
// Ids 51 and 52 here are column numbers. Tables also uses 51 and 52, as table numbers for
// tb_remittanceforms and tb_paymentreceipts, so the two series overlap and a bare number does not
// tell which kind it is.
constexpr Kvschema::TColumnDef CustomersdiritemsColumns[] = {
    {51, "id", "", ""},
    {52, "object", "", ""},
};
// The stock item ids run from 1511 to 1519, and the next id used in this file is 1531, in
// StocksColumns. The table's own number is 74 although it stands third in Tables, so neither
// series follows the order of the file.
constexpr Kvschema::TColumnDef StockitemsColumns[] = {
    {1511, "id", "", ""},
    {1512, "product_id", "", ""},
    {1513, "quantity", "", ""},
    {1514, "stock", "", ""},
    {1515, "purchase_price", "", ""},
    {1516, "purchase_price_resolution", "", ""},
    {1517, "min_inventory", "", ""},
    {1518, "min_total", "", ""},
    {1519, "min_available", "", ""},
};
// These ids begin at 461, shortly after the customers end at 455. CustomersColumns can therefore
// take only 456 to 460 before it would run into the product ids, and a column id must stay unique
// across the tables.
constexpr Kvschema::TColumnDef ProductsColumns[] = {
    {461, "id", "", ""},
    {462, "name", "", ""},
    {463, "symbol", "", ""},
    {464, "unit_type", "", ""},
    {465, "discount", "", ""},
    {466, "net_price", "", ""},
    {467, "gross_price", "", ""},
    {468, "tax_rate", "", ""},
    {469, "calc_by", "", ""},
    {470, "price_resolution", "", ""},
    {471, "fiscal", "", ""},
    {472, "fiscal_name", "", ""},
    {473, "ean", "", ""},
    {474, "producers_code", "", ""},
    {475, "remarks", "", ""},
    {476, "dictionary_ref", "", ""},
    {477, "bloz", "", ""},
    {478, "active", "", ""},
    {479, "groups", "", ""},
    {480, "pkwiu", "", ""},
    {481, "cn", "", ""},
    {482, "pkob", "", ""},
    {483, "excise_per_unit", "", ""},
    {484, "attachment_15", "", ""},
    {485, "own_code", "", ""},
    {486, "excise_rate", "", ""},
    {487, "declared_excise_in_price", "", ""},
};
// The two names are the same as in CustomersdiritemsColumns, so only the ids (2271 and 2272
// against 51 and 52) tell the columns of the two tables apart.
constexpr Kvschema::TColumnDef ProductsdiritemsColumns[] = {
    {2271, "id", "", ""},
    {2272, "object", "", ""},
};
// The ids run without a gap here, so position equals id minus 1791: exchange_rate is 1805 and sits
// at index 14. That shortcut does not carry over to other arrays, as BasicinvoicedataColumns
// shows.
constexpr Kvschema::TColumnDef BasicdocumentdataColumns[] = {
    {1791, "id", "", ""},
    {1792, "document_type", "", ""},
    {1793, "serial_no", "", ""},
    {1794, "hide_serial_no", "", ""},
    {1795, "date_of_issue", "", ""},
    {1796, "place_of_issue", "", ""},
    {1797, "agreement", "", ""},
    {1798, "printed_by", "", ""},
    {1799, "duplicate", "", ""},
    {1800, "duplicate_date", "", ""},
    {1801, "remarks", "", ""},
    {1802, "base_currency", "", ""},
    {1803, "recalc_between_currencies", "", ""},
    {1804, "recalc_currency", "", ""},
    {1805, "exchange_rate", "", ""},
    {1806, "denominator", "", ""},
    {1807, "exchange_rate_date", "", ""},
    {1808, "currency_recalc_mode", "", ""},
    {1809, "language", "", ""},
    {1810, "issuer", "", ""},
    {1811, "recipient", "", ""},
    {1812, "undefined_recipient", "", ""},
    {1813, "print_with_parent", "", ""},
    {1814, "use_actual_issuers", "", ""},
    {1815, "render_currency_recalc", "", ""},
    {1816, "language_2", "", ""},
    {1817, "use_language_2", "", ""},
    {1818, "exchange_rate_table_no", "", ""},
    {1819, "currency_recalc_visibility", "", ""},
};
// This array is not sorted by id: 1872 and 1873 stand between 1868 and 1869. Id 1872 is at index
// 18, while 1872 minus 1851 gives 21, which is 1870, exemption_title_description. Search by id
// instead of computing a position or using a binary search. From 1874 on, at index 23, id and
// position agree again.
constexpr Kvschema::TColumnDef BasicinvoicedataColumns[] = {
    {1851, "id", "", ""},
    {1852, "kp", "", ""},
    {1853, "kw", "", ""},
    {1854, "remittance", "", ""},
    {1855, "territoriality", "", ""},
    {1856, "discount", "", ""},
    {1857, "discount_type", "", ""},
    {1858, "vat_date", "", ""},
    {1859, "store_payment_information", "", ""},
    {1860, "calculation_mode", "", ""},
    {1861, "stocks_updated", "", ""},
    {1862, "inventory_parent_id", "", ""},
    {1863, "inventory_parent_type", "", ""},
    {1864, "reverse_charge", "", ""},
    {1865, "simplified", "", ""},
    {1866, "exempted", "", ""},
    {1867, "order_id", "", ""},
    {1868, "scope", "", ""},
    {1872, "price_list", "", ""},
    {1873, "price_list_relation", "", ""},
    {1869, "exemption_title", "", ""},
    {1870, "exemption_title_description", "", ""},
    {1871, "eu_transaction_rate", "", ""},
    {1874, "split_payment", "", ""},
    {1875, "order_specification_mode", "", ""},
    {1876, "render_order_specification", "", ""},
    {1877, "invoice_chain_mode", "", ""},
    {1878, "render_invoice_chain", "", ""},
    {1879, "product_groups", "", ""},
    {1880, "render_product_groups", "", ""},
    {1881, "procedures", "", ""},
    {1882, "render_procedures", "", ""},
    {1883, "taxated_by_customer", "", ""},
    {1884, "oss", "", ""},
    {1885, "isg", "", ""},
    {1886, "fp", "", ""},
    {1887, "tp", "", ""},
    {1888, "excise_refund", "", ""},
    {1889, "legacy_procedures", "", ""},
    {1890, "legacy_product_groups", "", ""},
    {1891, "ksef_no", "", ""},
    {1892, "ksef_footer", "", ""},
    {1893, "ksef_status", "", ""},
    {1894, "ksef_ref_no", "", ""},
    {1895, "ksef_session_ref_no", "", ""},
    {1896, "ksef_invoicing_date", "", ""},
    {1897, "ksef_invoice_hash", "", ""},
    {1898, "ksef_upo_hash", "", ""},
    {1899, "ksef_upo", "", ""},
    {1900, "ksef_status_code", "", ""},
    {1901, "ksef_status_creation_time", "", ""},
    {1902, "ksef_status_update_time", "", ""},
    {1903, "ksef_render_qrs", "", ""},
    {1904, "ksef_seller_nip", "", ""},
    {1905, "ksef_date_of_issue", "", ""},
    {1906, "ksef_mode", "", ""},
    {1907, "ksef_context_type", "", ""},
    {1908, "ksef_context_id", "", ""},
    {1909, "ksef_cert2_serial_no", "", ""},
    {1910, "ksef_offline_content", "", ""},
    {1911, "ksef_offline_link2_sign", "", ""},
    {1912, "ksef_offline", "", ""},
    {1913, "ksef_offline_original_hash", "", ""},
    {1914, "legacy_exempted_dates", "", ""},
    {1915, "render_ksef_additional_descriptions", "", ""},
    {1916, "export_transaction_rate", "", ""},
};
// Several rows share a source line here and are read across, so date is the fourth column, 2794.
// The ids lie far above those of the arrays around this one (1916 before, 1921 after), because
// numbers do not follow the order of declaration.
constexpr Kvschema::TColumnDef PaymenttermsColumns[] = {
    {2791, "id", "", ""},   {2792, "timing", "", ""}, {2793, "counter", "", ""},
    {2794, "date", "", ""}, {2795, "mode", "", ""},
};
// A row holds a number, a name and two empty strings, and nothing that links it to another table.
// That payment_terms resembles tb_paymentterms is visible only in the name, so the compiler will
// not notice if one of them changes without the other.
constexpr Kvschema::TColumnDef SaledocumentdataColumns[] = {
    {1921, "id", "", ""},
    {1922, "date_of_sale", "", ""},
    {1923, "continuous_sale", "", ""},
    {1924, "payment_terms", "", ""},
    {1925, "delayed_ownership_transfer", "", ""},
    {1926, "periodical_sale", "", ""},
    {1927, "date_of_sale_end", "", ""},
};
// The names id, invoice, product, quantity and options come back in the same order in
// MargininvoicerecordsColumns, DailyrecordsColumns and OrderspecificationitemsColumns. A name
// alone is therefore ambiguous: quantity is 214, 574, 584 or 2464 depending on the table.
constexpr Kvschema::TColumnDef ReginvoicerecordsColumns[] = {
    {211, "id", "", ""},       {212, "invoice", "", ""}, {213, "product", "", ""},
    {214, "quantity", "", ""}, {215, "options", "", ""},
};
// A table with a single column still gets its own array, because its row in Tables needs one to
// name. A C++ array cannot have zero elements, so the id row is also the least an array can hold.
constexpr Kvschema::TColumnDef RegularinvoicedataColumns[] = {
    {251, "id", "", ""},
};
// Ids 231 to 234 fit between the invoice records, which end at 215, and the regular invoice data
// at 251, so either neighbour can grow only until it meets this block.
constexpr Kvschema::TColumnDef ProductquantitiesColumns[] = {
    {231, "id", "", ""},
    {232, "is_decimal", "", ""},
    {233, "value", "", ""},
    {234, "resolution", "", ""},
};
// Column numbers and table numbers do not rise together. This table has column 271 and number 28,
// while RegularinvoicedataColumns has the lower column id 251 and the higher table number 29.
constexpr Kvschema::TColumnDef RegularinvoicesColumns[] = {
    {271, "id", "", ""},
};
// There is no plain name column here, unlike in CustomersColumns and ProductsColumns; the names
// carry a language suffix instead. The 24 and 59 at the end of two names belong to the column
// names and are not ids.
constexpr Kvschema::TColumnDef CurrenciesColumns[] = {
    {321, "id", "", ""},
    {322, "name_pl", "", ""},
    {323, "name_pl_plural_24", "", ""},
    {324, "name_pl_plural_59", "", ""},
    {325, "name_en", "", ""},
    {326, "iso", "", ""},
    {327, "sign", "", ""},
    {328, "nbp_table", "", ""},
    {329, "denominator", "", ""},
    {330, "current_rate", "", ""},
    {331, "rate_date", "", ""},
    {332, "current_table_no", "", ""},
};
// Tables lists this table, number 33, before tb_receipts, number 32. Sorting the rows by number
// would change the registration order.
constexpr Kvschema::TColumnDef ReceiptdataColumns[] = {
    {681, "id", "", ""},
};
constexpr Kvschema::TColumnDef ReceiptsColumns[] = {
    {501, "id", "", ""},
};
// Ids 2561 to 2564 are far from the 501 and 681 of the other two receipt tables, so related tables
// cannot be found by looking for nearby ids.
constexpr Kvschema::TColumnDef ReceiptrecordsColumns[] = {
    {2561, "id", "", ""},
    {2562, "receipt", "", ""},
    {2563, "product", "", ""},
    {2564, "quantity", "", ""},
};
// This table is registered before its data table, while tb_regularinvoices comes after
// tb_regularinvoicedata. Code that walks Tables cannot count on either order for such a pair.
constexpr Kvschema::TColumnDef MargininvoicesColumns[] = {
    {541, "id", "", ""},
};
// Ids 531 to 533 are lower than the 541 of MargininvoicesColumns although this array comes later.
// The name procedure occurs again as 2666 in InvoiceitemoptionsColumns, where it is a different
// column.
constexpr Kvschema::TColumnDef MargininvoicedataColumns[] = {
    {531, "id", "", ""},
    {532, "flag_zero_rate", "", ""},
    {533, "procedure", "", ""},
};
// The last id is 575 and DailyrecordsColumns starts at 581, so 576 to 580 are the only numbers
// left before the two blocks would meet.
constexpr Kvschema::TColumnDef MargininvoicerecordsColumns[] = {
    {571, "id", "", ""},       {572, "invoice", "", ""}, {573, "product", "", ""},
    {574, "quantity", "", ""}, {575, "options", "", ""},
};
constexpr Kvschema::TColumnDef DailyreportsColumns[] = {
    {601, "id", "", ""},
};
// The name date_of_sale also appears as 1922 in SaledocumentdataColumns and 2664 in
// InvoiceitemoptionsColumns. A query that joins these tables has to qualify the name with its
// table.
constexpr Kvschema::TColumnDef DailyreportdataColumns[] = {
    {621, "id", "", ""},
    {622, "date_of_sale", "", ""},
    {623, "type", "", ""},
};
// The second column is called invoice here too, although the table is tb_dailyrecords. This keeps
// the five names in line with ReginvoicerecordsColumns, so a lookup for a column named after the
// report finds nothing.
constexpr Kvschema::TColumnDef DailyrecordsColumns[] = {
    {581, "id", "", ""},       {582, "invoice", "", ""}, {583, "product", "", ""},
    {584, "quantity", "", ""}, {585, "options", "", ""},
};
// Apart from id, the names carry the prefix ci_, which keeps them distinct from columns of the
// other document tables: ci_date_of_sale is 644 and date_of_sale is 1922. Without the prefix the
// two would share one name in a join.
constexpr Kvschema::TColumnDef CrtdocumentdataColumns[] = {
    {641, "id", "", ""},
    {642, "ci_serial_no", "", ""},
    {643, "ci_date_of_issue", "", ""},
    {644, "ci_date_of_sale", "", ""},
    {645, "ci_continuous_sale", "", ""},
    {646, "ci_seller", "", ""},
    {647, "ci_purchaser", "", ""},
    {648, "ci_type", "", ""},
    {649, "ci_periodical_sale", "", ""},
    {650, "ci_date_of_sale_end", "", ""},
    {651, "ci_ksef_no", "", ""},
    {652, "ci_margin_procedure", "", ""},
};
constexpr Kvschema::TColumnDef CrtnotedataColumns[] = {
    {671, "id", "", ""},
    {672, "incorrect_data", "", ""},
    {673, "corrected_data", "", ""},
};
// Id 691 lies ten above the 681 of ReceiptdataColumns, while the note data starts at 671.
// Closeness of ids does not group tables by subject.
constexpr Kvschema::TColumnDef CrtnotesColumns[] = {
    {691, "id", "", ""},
};
// The three rrinvoice tables are registered as 45, 47, 46, so the records come before the data
// table even though their number is higher.
constexpr Kvschema::TColumnDef RrinvoicesColumns[] = {
    {731, "id", "", ""},
};
// Unlike ReginvoicerecordsColumns this array has no options column. Code that handles both kinds
// of record must look the column up and cope with its absence instead of reading a fifth entry,
// which would lie past the end.
constexpr Kvschema::TColumnDef RrinvoicerecordsColumns[] = {
    {1941, "id", "", ""},
    {1942, "invoice", "", ""},
    {1943, "product", "", ""},
    {1944, "quantity", "", ""},
};
constexpr Kvschema::TColumnDef RrinvoicedataColumns[] = {
    {711, "id", "", ""},
    {712, "compensate_fund", "", ""},
    {713, "fund", "", ""},
    {714, "fund_compensation_method", "", ""},
    {715, "fund_net_percent", "", ""},
    {716, "fund_per_unit_rate", "", ""},
    {717, "approximate_fund_amount", "", ""},
};
// From here on, Tables lists the numbers 55 to 58 ahead of 49 to 52. The product column comes
// last, at 1106, whereas in the other record arrays with both names product stands ahead of
// quantity.
constexpr Kvschema::TColumnDef CrtsubrecordsColumns[] = {
    {1101, "id", "", ""},         {1102, "net_value", "", ""}, {1103, "gross_value", "", ""},
    {1104, "tax_amount", "", ""}, {1105, "quantity", "", ""},  {1106, "product", "", ""},
};
// There is no product or quantity column in this array, although its name ends like those of the
// other record arrays; CrtsubrecordsColumns has them. Shared record code therefore cannot treat
// this table like tb_reginvoicerecords.
constexpr Kvschema::TColumnDef CrtinvoicerecordsColumns[] = {
    {1121, "id", "", ""},    {1122, "name", "", ""},    {1123, "title", "", ""},   {1124, "before", "", ""},
    {1125, "after", "", ""}, {1126, "invoice", "", ""}, {1127, "options", "", ""},
};
// The ids end at 1153 and CrtinvoicesColumns takes 1161, so seven numbers, 1154 to 1160, remain
// between the two tables.
constexpr Kvschema::TColumnDef CrtinvoicedataColumns[] = {
    {1141, "id", "", ""},
    {1142, "settlement", "", ""},
    {1143, "crt_reason", "", ""},
    {1144, "crt_type", "", ""},
    {1145, "crt_mode", "", ""},
    {1146, "crt_serial_no", "", ""},
    {1147, "adjust_issuer", "", ""},
    {1148, "adjust_recipient", "", ""},
    {1149, "adjust_records", "", ""},
    {1150, "legacy_layout", "", ""},
    {1151, "crt_mode_other_date", "", ""},
    {1152, "crt_margin_procedure", "", ""},
    {1153, "crt_values_mode", "", ""},
};
constexpr Kvschema::TColumnDef CrtinvoicesColumns[] = {
    {1161, "id", "", ""},
};
// Three value columns are each followed directly by a column with the same name plus _from_parent:
// remitter 782 and 783, recipient 784 and 785, amount 786 and 787. A column put between the two
// halves of a pair would break that order.
constexpr Kvschema::TColumnDef PaymentdocumentdataColumns[] = {
    {781, "id", "", ""},
    {782, "remitter", "", ""},
    {783, "remitter_from_parent", "", ""},
    {784, "recipient", "", ""},
    {785, "recipient_from_parent", "", ""},
    {786, "amount", "", ""},
    {787, "amount_from_parent", "", ""},
};
// Names here differ from those of PaymentdocumentdataColumns even where they sound alike:
// remitters_account is 803, while remitter is 782 in the other table. Neither array repeats a
// column of the other except id.
constexpr Kvschema::TColumnDef RemittanceformdataColumns[] = {
    {801, "id", "", ""},
    {802, "payment_mode", "", ""},
    {803, "remitters_account", "", ""},
    {804, "recipients_account", "", ""},
    {805, "transaction_type", "", ""},
    {806, "purpose", "", ""},
};
constexpr Kvschema::TColumnDef RemittanceformsColumns[] = {
    {821, "id", "", ""},
};
constexpr Kvschema::TColumnDef PaymentreceiptsColumns[] = {
    {841, "id", "", ""},
};
// Rows are read across the line, three at a time, so amount is the fifth column with id 1195. The
// table is number 59 but follows number 52 in Tables, because 55 to 58 were listed earlier.
constexpr Kvschema::TColumnDef PaymentsColumns[] = {
    {1191, "id", "", ""},           {1192, "document_id", "", ""}, {1193, "document_type", "", ""},
    {1194, "date", "", ""},         {1195, "amount", "", ""},      {1196, "remarks", "", ""},
    {1197, "payment_mode", "", ""}, {1198, "on_invoice", "", ""},  {1199, "downpayment", "", ""},
};
// The first five names match InterestnoterecordsColumns, but the arrays part after that. At index
// 7 this one has paid_amount and the other has payment_date, so values must be matched by id or
// name and never by position.
constexpr Kvschema::TColumnDef ReminderrecordsColumns[] = {
    {1221, "id", "", ""},
    {1222, "document_id", "", ""},
    {1223, "document_type", "", ""},
    {1224, "document_seq_no", "", ""},
    {1225, "document_date", "", ""},
    {1226, "total_amount", "", ""},
    {1227, "payment_maturity", "", ""},
    {1228, "paid_amount", "", ""},
    {1229, "interest_rate", "", ""},
    {1230, "reminder", "", ""},
};
constexpr Kvschema::TColumnDef RemindersColumns[] = {
    {1271, "id", "", ""},
};
// Ids 1251 to 1253 come before the 1271 of RemindersColumns, while Tables registers tb_reminders
// first.
constexpr Kvschema::TColumnDef ReminderdataColumns[] = {
    {1251, "id", "", ""},
    {1252, "appointed_date", "", ""},
    {1253, "requested_payment_date_mode", "", ""},
};
// The names timing, counter and date are shared with PaymenttermsColumns, which has mode as a
// fifth column. Code written for both tables must not expect mode here.
constexpr Kvschema::TColumnDef AppointeddatesColumns[] = {
    {1291, "id", "", ""},
    {1292, "timing", "", ""},
    {1293, "counter", "", ""},
    {1294, "date", "", ""},
};
// The column that names the owning note is interest_note, 1320, where ReminderrecordsColumns has
// reminder, 1230. Both stand last, at index 9, but under different names.
constexpr Kvschema::TColumnDef InterestnoterecordsColumns[] = {
    {1311, "id", "", ""},
    {1312, "document_id", "", ""},
    {1313, "document_type", "", ""},
    {1314, "document_seq_no", "", ""},
    {1315, "document_date", "", ""},
    {1316, "amount", "", ""},
    {1317, "payment_maturity", "", ""},
    {1318, "payment_date", "", ""},
    {1319, "interest_rate", "", ""},
    {1320, "interest_note", "", ""},
};
// AccountingnotedataColumns has the same three names in the same order. The separate ids, 1341 to
// 1343 here and 1451 to 1453 there, are what keep the columns apart.
constexpr Kvschema::TColumnDef InterestnotedataColumns[] = {
    {1341, "id", "", ""},
    {1342, "payment_terms", "", ""},
    {1343, "store_payment_information", "", ""},
};
constexpr Kvschema::TColumnDef InterestnotesColumns[] = {
    {1361, "id", "", ""},
};
// The name interest_rate is used in three arrays, as 1382 here, 1229 in the reminder records and
// 1319 in the interest note records, so a search by name needs the table as well.
constexpr Kvschema::TColumnDef VindicationdocumentdataColumns[] = {
    {1381, "id", "", ""},        {1382, "interest_rate", "", ""}, {1383, "interest_mode", "", ""},
    {1384, "fore_text", "", ""}, {1385, "after_text", "", ""},
};
constexpr Kvschema::TColumnDef InvoicecyclesColumns[] = {
    {1421, "id", "", ""},
    {1422, "description", "", ""},
    {1423, "regular_template", "", ""},
    {1424, "margin_template", "", ""},
    {1425, "receipt_template", "", ""},
    {1426, "document_type", "", ""},
};
// The table has an id column of its own besides customer and cycle. Nothing in these rows marks
// the pair as unique, so duplicate assignments cannot be ruled out from this table description.
constexpr Kvschema::TColumnDef CustomertocycleassignmentsColumns[] = {
    {1441, "id", "", ""},
    {1442, "customer", "", ""},
    {1443, "cycle", "", ""},
};
constexpr Kvschema::TColumnDef AccountingnotedataColumns[] = {
    {1451, "id", "", ""},
    {1452, "payment_terms", "", ""},
    {1453, "store_payment_information", "", ""},
};
constexpr Kvschema::TColumnDef AccountingnotesColumns[] = {
    {1471, "id", "", ""},
};
// Id 1505 is the last one here and StockitemsColumns starts at 1511, which leaves 1506 to 1510
// between them. StockitemsColumns is declared near the top of the file, so the limit is easy to
// miss.
constexpr Kvschema::TColumnDef AccountingnoterecordsColumns[] = {
    {1501, "id", "", ""},     {1502, "title", "", ""}, {1503, "debit", "", ""},
    {1504, "credit", "", ""}, {1505, "note", "", ""},
};
constexpr Kvschema::TColumnDef StocksColumns[] = {
    {1531, "id", "", ""},
    {1532, "name", "", ""},
    {1533, "description", "", ""},
};
// A price column is followed directly by its resolution column: purchase_price 1560 and 1561,
// sale_price 1562 and 1563. StockitemsColumns (1515, 1516) and SupplyitemsColumns (2236, 2237)
// keep the same order for the purchase price.
constexpr Kvschema::TColumnDef StockitemeventsColumns[] = {
    {1551, "id", "", ""},
    {1552, "stock_item", "", ""},
    {1553, "time", "", ""},
    {1554, "description", "", ""},
    {1555, "document_type", "", ""},
    {1556, "document_id", "", ""},
    {1557, "quantity_change", "", ""},
    {1558, "updated_quantity", "", ""},
    {1559, "stock_pointer", "", ""},
    {1560, "purchase_price", "", ""},
    {1561, "purchase_price_resolution", "", ""},
    {1562, "sale_price", "", ""},
    {1563, "sale_price_resolution", "", ""},
    {1564, "order_id", "", ""},
    {1565, "supply", "", ""},
    {1566, "used_quantity_change", "", ""},
    {1567, "supply_source_id", "", ""},
    {1568, "supply_source_type", "", ""},
};
// Rows are laid out two to a line, so order_id and supply are the fifth and sixth columns.
// StockitemeventsColumns uses the same two names with ids 1564 and 1565.
constexpr Kvschema::TColumnDef InventorydocumentdataColumns[] = {
    {1581, "id", "", ""},       {1582, "stock", "", ""},
    {1583, "accepted", "", ""}, {1584, "referential_document", "", ""},
    {1585, "order_id", "", ""}, {1586, "supply", "", ""},
};
// Here note comes second, before product and quantity. GrnsimplerecordsColumns has the same four
// names with note last, so copying by position between them would put a note into the product
// column.
constexpr Kvschema::TColumnDef GdnrecordsColumns[] = {
    {1611, "id", "", ""},
    {1612, "note", "", ""},
    {1613, "product", "", ""},
    {1614, "quantity", "", ""},
};
// In this array discount_type, 1632, comes before discount, 1633. BasicinvoicedataColumns and
// OrderdataColumns have them the other way round, so reading the two by position would swap them.
constexpr Kvschema::TColumnDef GdndataColumns[] = {
    {1631, "id", "", ""},         {1632, "discount_type", "", ""},
    {1633, "discount", "", ""},   {1634, "calculation_mode", "", ""},
    {1635, "price_list", "", ""}, {1636, "price_list_relation", "", ""},
};
constexpr Kvschema::TColumnDef GdnsColumns[] = {
    {1661, "id", "", ""},
};
// These ids start at 1731, above the 1691 of GrndataColumns and the 1711 of GrnsColumns, although
// the records are registered before both.
constexpr Kvschema::TColumnDef GrnsimplerecordsColumns[] = {
    {1731, "id", "", ""},
    {1732, "product", "", ""},
    {1733, "quantity", "", ""},
    {1734, "note", "", ""},
};
constexpr Kvschema::TColumnDef GrndataColumns[] = {
    {1691, "id", "", ""},
    {1692, "include_purchase_prices", "", ""},
};
constexpr Kvschema::TColumnDef GrnsColumns[] = {
    {1711, "id", "", ""},
};
// The invoice is named by invoice_id and invoice_object_type, not by the document_id and
// document_type used in tables such as tb_payments. A generic search for document_id skips this
// table.
constexpr Kvschema::TColumnDef FiscalreceiptdataColumns[] = {
    {1751, "id", "", ""},
    {1752, "printed", "", ""},
    {1753, "invoice_id", "", ""},
    {1754, "invoice_object_type", "", ""},
    {1755, "payment_mode", "", ""},
    {1756, "time", "", ""},
    {1757, "ordinal_number", "", ""},
};
// Taking 1761 leaves FiscalreceiptdataColumns, which ends at 1757, only the numbers 1758 to 1760
// before this table.
constexpr Kvschema::TColumnDef FiscalreceiptsColumns[] = {
    {1761, "id", "", ""},
};
// The names repeat those of ReceiptrecordsColumns in the same order. The column receipt is 1782
// here and 2562 there, and the two tables have numbers 87 and 34.
constexpr Kvschema::TColumnDef FiscalreceiptrecordsColumns[] = {
    {1781, "id", "", ""},
    {1782, "receipt", "", ""},
    {1783, "product", "", ""},
    {1784, "quantity", "", ""},
};
// Between the previous block in the id series, which ends at 1944, and 1981 lie 1961 to 1966.
// Those numbers are not free: CoreTableColumns uses them for table 1.
constexpr Kvschema::TColumnDef DocumenttranslationsColumns[] = {
    {1981, "id", "", ""},        {1982, "code", "", ""},        {1983, "contents", "", ""},
    {1984, "parent_id", "", ""}, {1985, "parent_type", "", ""},
};
// The parent pair is listed as parent_type, then parent_id, the reverse of
// DocumenttranslationsColumns. The gap before 2031 also holds 2001, which CoreTableColumns gives
// to table 6.
constexpr Kvschema::TColumnDef DesignerimagesColumns[] = {
    {2031, "id", "", ""},          {2032, "image", "", ""},       {2033, "thumb", "", ""},
    {2034, "parent_type", "", ""}, {2035, "parent_id", "", ""},   {2036, "designer_type", "", ""},
    {2037, "image_type", "", ""},  {2038, "control_sum", "", ""}, {2039, "filename", "", ""},
};
constexpr Kvschema::TColumnDef InterestratesColumns[] = {
    {2051, "id", "", ""},
    {2052, "first_day", "", ""},
    {2053, "rate", "", ""},
};
constexpr Kvschema::TColumnDef ActualissuersColumns[] = {
    {2061, "id", "", ""},
    {2062, "document_id", "", ""},
    {2063, "issuer", "", ""},
};
// Besides recipient, 2083, there is a separate customer column, 2082. ActualissuersColumns has
// document_id instead, so the two arrays are not mirror images in spite of their names.
constexpr Kvschema::TColumnDef ActualrecipientsColumns[] = {
    {2081, "id", "", ""},   {2082, "customer", "", ""}, {2083, "recipient", "", ""},
    {2084, "type", "", ""}, {2085, "use", "", ""},
};
constexpr Kvschema::TColumnDef OrderitemsColumns[] = {
    {2101, "id", "", ""},
    {2102, "order_id", "", ""},
    {2103, "status", "", ""},
    {2104, "product", "", ""},
    {2105, "quantity", "", ""},
    {2106, "dispatched_qty", "", ""},
    {2107, "completion_date", "", ""},
    {2108, "options", "", ""},
};
// Rows run across the line: order_id is the fifth column, 2135, and processed the last, 2138.
// OrderitemsColumns has order_id second, so the shared names do not share positions.
constexpr Kvschema::TColumnDef MaterialsColumns[] = {
    {2131, "id", "", ""},       {2132, "type", "", ""},      {2133, "owner", "", ""},
    {2134, "status", "", ""},   {2135, "order_id", "", ""},  {2136, "product", "", ""},
    {2137, "quantity", "", ""}, {2138, "processed", "", ""},
};
// Many names also occur in BasicinvoicedataColumns, but the order differs. Here
// legacy_product_groups, 2181, precedes legacy_procedures, 2182; there legacy_procedures, 1889,
// comes first and legacy_product_groups, 1890, second. Carrying values from an order to an invoice
// has to pair the names, because walking both arrays in step would exchange these two.
constexpr Kvschema::TColumnDef OrderdataColumns[] = {
    {2151, "id", "", ""},
    {2152, "status", "", ""},
    {2153, "type", "", ""},
    {2154, "completion_date", "", ""},
    {2155, "territoriality", "", ""},
    {2156, "discount", "", ""},
    {2157, "discount_type", "", ""},
    {2158, "calculation_mode", "", ""},
    {2159, "reverse_charge", "", ""},
    {2160, "delayed_ownership_transfer", "", ""},
    {2161, "payment_terms", "", ""},
    {2162, "production_remarks", "", ""},
    {2163, "management_remarks", "", ""},
    {2164, "price_list", "", ""},
    {2165, "price_list_relation", "", ""},
    {2166, "customer_assistant", "", ""},
    {2167, "exemption_title", "", ""},
    {2168, "exemption_title_description", "", ""},
    {2169, "eu_transaction_rate", "", ""},
    {2170, "exempted", "", ""},
    {2171, "split_payment", "", ""},
    {2172, "product_groups", "", ""},
    {2173, "render_product_groups", "", ""},
    {2174, "procedures", "", ""},
    {2175, "render_procedures", "", ""},
    {2176, "taxated_by_customer", "", ""},
    {2177, "oss", "", ""},
    {2178, "isg", "", ""},
    {2179, "fp", "", ""},
    {2180, "tp", "", ""},
    {2181, "legacy_product_groups", "", ""},
    {2182, "legacy_procedures", "", ""},
    {2183, "export_transaction_rate", "", ""},
};
// With 2191 used here, OrderdataColumns can grow from 2183 only up to 2190 before it collides with
// this table.
constexpr Kvschema::TColumnDef OrdersColumns[] = {
    {2191, "id", "", ""},
};
// This table, number 98, is registered before tb_supplydata, number 97, although its ids start at
// 2231 and those of the data table at 2221.
constexpr Kvschema::TColumnDef SupplyitemsColumns[] = {
    {2231, "id", "", ""},
    {2232, "supply", "", ""},
    {2233, "product", "", ""},
    {2234, "quantity", "", ""},
    {2235, "accepted_quantity", "", ""},
    {2236, "purchase_price", "", ""},
    {2237, "purchase_price_resolution", "", ""},
};
constexpr Kvschema::TColumnDef SupplydataColumns[] = {
    {2221, "id", "", ""},
    {2222, "planned_delivery", "", ""},
    {2223, "status", "", ""},
};
constexpr Kvschema::TColumnDef SuppliesColumns[] = {
    {2251, "id", "", ""},
};
// As with the customer and cycle assignments, the table has its own id, and the rows do not say
// whether a supplier and a product may be paired twice.
constexpr Kvschema::TColumnDef ProducttosupplierassignmentsColumns[] = {
    {2281, "id", "", ""},
    {2282, "supplier", "", ""},
    {2283, "product", "", ""},
};
constexpr Kvschema::TColumnDef PricelistsColumns[] = {
    {2291, "id", "", ""},
    {2292, "name", "", ""},
    {2293, "description", "", ""},
    {2294, "type", "", ""},
};
// The price columns net_price, gross_price, calc_by and price_resolution repeat names from
// ProductsColumns, but tax_rate is absent here. In ProductsColumns it stands between gross_price
// and calc_by, so the two runs do not line up by position.
constexpr Kvschema::TColumnDef PricelistitemsColumns[] = {
    {2311, "id", "", ""},          {2312, "product", "", ""}, {2313, "net_price", "", ""},
    {2314, "gross_price", "", ""}, {2315, "calc_by", "", ""}, {2316, "price_resolution", "", ""},
    {2317, "price_list", "", ""},
};
constexpr Kvschema::TColumnDef DispatchqueueitemsColumns[] = {
    {2331, "id", "", ""},
    {2332, "stock_item", "", ""},
    {2333, "ordering_index", "", ""},
    {2334, "stock_pointer", "", ""},
    {2335, "used_quantity", "", ""},
};
// A column named customer_assistant exists as 2166 in OrderdataColumns and as 1966 in
// CoreTableColumns. Neither row refers to this table, so any link between them has to be kept
// outside these arrays.
constexpr Kvschema::TColumnDef CustomerassistantsColumns[] = {
    {2351, "id", "", ""},
    {2352, "full_name", "", ""},
    {2353, "active", "", ""},
};
// The column accepted, 2364, also exists as 1583 in InventorydocumentdataColumns, and remarks
// occurs in several tables. Both are separate columns that happen to share a name.
constexpr Kvschema::TColumnDef StocktakingdataColumns[] = {
    {2361, "id", "", ""},       {2362, "inventory", "", ""},        {2363, "description", "", ""},
    {2364, "accepted", "", ""}, {2365, "acceptation_time", "", ""}, {2366, "remarks", "", ""},
};
constexpr Kvschema::TColumnDef StocktakingitemsColumns[] = {
    {2381, "id", "", ""},
    {2382, "stock_item", "", ""},
    {2383, "actual_quantity", "", ""},
    {2384, "accepted_inventory_quantity", "", ""},
    {2385, "stock_taking", "", ""},
};
constexpr Kvschema::TColumnDef StocktakingsColumns[] = {
    {2401, "id", "", ""},
};
// SupplyitemtoproductlinksColumns has exactly the same names. One array cannot serve both tables,
// because a column id belongs to one table: dictionary_ref is 2422 here and 2442 there.
constexpr Kvschema::TColumnDef OrderitemtoproductlinksColumns[] = {
    {2421, "id", "", ""},
    {2422, "dictionary_ref", "", ""},
};
constexpr Kvschema::TColumnDef SupplyitemtoproductlinksColumns[] = {
    {2441, "id", "", ""},
    {2442, "dictionary_ref", "", ""},
};
// This table comes before tb_orderspecificationitems in Tables although both its number, 112
// against 111, and its first id, 2481 against 2461, are higher.
constexpr Kvschema::TColumnDef InvoicechainitemsColumns[] = {
    {2481, "id", "", ""},      {2482, "seq_no", "", ""},  {2483, "date_of_issue", "", ""},
    {2484, "invoice", "", ""}, {2485, "ksef_no", "", ""},
};
constexpr Kvschema::TColumnDef OrderspecificationitemsColumns[] = {
    {2461, "id", "", ""},       {2462, "invoice", "", ""}, {2463, "product", "", ""},
    {2464, "quantity", "", ""}, {2465, "options", "", ""},
};
// The array has both parent_type, 2506, and document_type, 2507. They are two columns, so code
// that fills or filters one of them has not dealt with the other.
constexpr Kvschema::TColumnDef CustomfieldsColumns[] = {
    {2501, "id", "", ""},
    {2502, "name", "", ""},
    {2503, "value", "", ""},
    {2504, "category", "", ""},
    {2505, "parent_id", "", ""},
    {2506, "parent_type", "", ""},
    {2507, "document_type", "", ""},
    {2508, "language", "", ""},
    {2509, "position", "", ""},
};
// The second row describes a column whose name is literally column, id 2522. Values have two
// places, varchar_value and text_value, and a reader of this table has to consider both.
constexpr Kvschema::TColumnDef TranslatedvaluesColumns[] = {
    {2521, "id", "", ""},          {2522, "column", "", ""},
    {2523, "language", "", ""},    {2524, "varchar_value", "", ""},
    {2525, "text_value", "", ""},  {2526, "max_length", "", ""},
    {2527, "text_mode", "", ""},   {2528, "parent_id", "", ""},
    {2529, "parent_type", "", ""},
};
// The names pl, en, de and nl are whole column names, not suffixes as in CurrenciesColumns. Adding
// a language means adding a column, and with it a new id after 2586.
constexpr Kvschema::TColumnDef CountriesColumns[] = {
    {2581, "id", "", ""}, {2582, "value", "", ""}, {2583, "pl", "", ""},
    {2584, "en", "", ""}, {2585, "de", "", ""},    {2586, "nl", "", ""},
};
constexpr Kvschema::TColumnDef ThirdpartiesColumns[] = {
    {2601, "id", "", ""},        {2602, "role", "", ""},
    {2603, "use", "", ""},       {2604, "role_description", "", ""},
    {2605, "share", "", ""},     {2606, "entity", "", ""},
    {2607, "parent_id", "", ""}, {2608, "parent_type", "", ""},
    {2609, "print", "", ""},
};
constexpr Kvschema::TColumnDef AuthorizedpartiesColumns[] = {
    {2621, "id", "", ""},        {2622, "entity", "", ""},      {2623, "role", "", ""},
    {2624, "parent_id", "", ""}, {2625, "parent_type", "", ""}, {2626, "print", "", ""},
};
// The backticks in 2646 are part of the stored name: default is a reserved word in SQL, and MySQL
// quotes identifiers this way. Comparing it with plain default fails, and adding quotes again
// would double them. The array has parent_id but no parent_type.
constexpr Kvschema::TColumnDef KsefadditionaldescriptionsColumns[] = {
    {2641, "id", "", ""},        {2642, "invoice_item_no", "", ""},   {2643, "key", "", ""},
    {2644, "value", "", ""},     {2645, "ksef_invoice_type", "", ""}, {2646, "`default`", "", ""},
    {2647, "parent_id", "", ""},
};
// Like the additional descriptions, this table has parent_id without parent_type, whereas
// SettlementsColumns has both. Code that handles parents generically cannot assume that the type
// column is present.
constexpr Kvschema::TColumnDef InvoiceitemoptionsColumns[] = {
    {2661, "id", "", ""},
    {2662, "parent_id", "", ""},
    {2663, "uu_id", "", ""},
    {2664, "date_of_sale", "", ""},
    {2665, "declared_excise_amount", "", ""},
    {2666, "procedure", "", ""},
    {2667, "custom_procedure", "", ""},
    {2668, "custom_group", "", ""},
    {2669, "nmt_accompanying_document", "", ""},
};
constexpr Kvschema::TColumnDef SettlementsColumns[] = {
    {2681, "id", "", ""},        {2682, "amount", "", ""},      {2683, "reason", "", ""},
    {2684, "parent_id", "", ""}, {2685, "parent_type", "", ""},
};
// One flat table holds three prefixed groups after the common columns 2731 to 2739: land_ from
// 2740 to 2746, vessel_ with 2747 and 2748, and air_ with 2749 and 2750. Since type, 2733, and
// land_type, 2746, are separate columns, the prefix must not be dropped.
constexpr Kvschema::TColumnDef NewmeansoftransportColumns[] = {
    {2731, "id", "", ""},
    {2732, "product", "", ""},
    {2733, "type", "", ""},
    {2734, "commision_date", "", ""},
    {2735, "brand", "", ""},
    {2736, "model", "", ""},
    {2737, "color", "", ""},
    {2738, "registration_number", "", ""},
    {2739, "production_year", "", ""},
    {2740, "land_mileage", "", ""},
    {2741, "land_identifier_type", "", ""},
    {2742, "land_vin", "", ""},
    {2743, "land_body_number", "", ""},
    {2744, "land_chassis_number", "", ""},
    {2745, "land_frame_number", "", ""},
    {2746, "land_type", "", ""},
    {2747, "vessel_use_hours", "", ""},
    {2748, "vessel_hull_number", "", ""},
    {2749, "air_use_hours", "", ""},
    {2750, "air_manufacture_number", "", ""},
};
// Id 2817 carries its backticks in the name, as 2646 does, so a lookup must include them. Id 2821
// is the highest column number in this file, but lower numbers that look unused may still be taken
// in CoreTableColumns.
constexpr Kvschema::TColumnDef BankaccountsColumns[] = {
    {2811, "id", "", ""},          {2812, "number", "", ""},
    {2813, "swift", "", ""},       {2814, "banks_own_account", "", ""},
    {2815, "bank_name", "", ""},   {2816, "description", "", ""},
    {2817, "`default`", "", ""},   {2818, "render", "", ""},
    {2819, "ksef", "", ""},        {2820, "parent_id", "", ""},
    {2821, "parent_type", "", ""},
};

// In field registration order.
constexpr Kvschema::TTypeTable Tables[] = {
    {16, 16, "tb_customers", CustomersColumns},
    {18, 18, "tb_customersdiritems", CustomersdiritemsColumns},
    {74, 74, "tb_stockitems", StockitemsColumns},
    {17, 17, "tb_products", ProductsColumns},
    {19, 19, "tb_productsdiritems", ProductsdiritemsColumns},
    {20, 20, "tb_basicdocumentdata", BasicdocumentdataColumns},
    {22, 22, "tb_basicinvoicedata", BasicinvoicedataColumns},
    {24, 24, "tb_paymentterms", PaymenttermsColumns},
    {25, 25, "tb_saledocumentdata", SaledocumentdataColumns},
    {27, 27, "tb_reginvoicerecords", ReginvoicerecordsColumns},
    {29, 29, "tb_regularinvoicedata", RegularinvoicedataColumns},
    {30, 30, "tb_productquantities", ProductquantitiesColumns},
    {28, 28, "tb_regularinvoices", RegularinvoicesColumns},
    {31, 31, "tb_currencies", CurrenciesColumns},
    {33, 33, "tb_receiptdata", ReceiptdataColumns},
    {32, 32, "tb_receipts", ReceiptsColumns},
    {34, 34, "tb_receiptrecords", ReceiptrecordsColumns},
    {35, 35, "tb_margininvoices", MargininvoicesColumns},
    {36, 36, "tb_margininvoicedata", MargininvoicedataColumns},
    {37, 37, "tb_margininvoicerecords", MargininvoicerecordsColumns},
    {38, 38, "tb_dailyreports", DailyreportsColumns},
    {39, 39, "tb_dailyreportdata", DailyreportdataColumns},
    {40, 40, "tb_dailyrecords", DailyrecordsColumns},
    {42, 42, "tb_crtdocumentdata", CrtdocumentdataColumns},
    {43, 43, "tb_crtnotedata", CrtnotedataColumns},
    {44, 44, "tb_crtnotes", CrtnotesColumns},
    {45, 45, "tb_rrinvoices", RrinvoicesColumns},
    {47, 47, "tb_rrinvoicerecords", RrinvoicerecordsColumns},
    {46, 46, "tb_rrinvoicedata", RrinvoicedataColumns},
    {55, 55, "tb_crtsubrecords", CrtsubrecordsColumns},
    {56, 56, "tb_crtinvoicerecords", CrtinvoicerecordsColumns},
    {57, 57, "tb_crtinvoicedata", CrtinvoicedataColumns},
    {58, 58, "tb_crtinvoices", CrtinvoicesColumns},
    {49, 49, "tb_paymentdocumentdata", PaymentdocumentdataColumns},
    {50, 50, "tb_remittanceformdata", RemittanceformdataColumns},
    {51, 51, "tb_remittanceforms", RemittanceformsColumns},
    {52, 52, "tb_paymentreceipts", PaymentreceiptsColumns},
    {59, 59, "tb_payments", PaymentsColumns},
    {60, 60, "tb_reminderrecords", ReminderrecordsColumns},
    {61, 61, "tb_reminders", RemindersColumns},
    {62, 62, "tb_reminderdata", ReminderdataColumns},
    {63, 63, "tb_appointeddates", AppointeddatesColumns},
    {64, 64, "tb_interestnoterecords", InterestnoterecordsColumns},
    {65, 65, "tb_interestnotedata", InterestnotedataColumns},
    {66, 66, "tb_interestnotes", InterestnotesColumns},
    {67, 67, "tb_vindicationdocumentdata", VindicationdocumentdataColumns},
    {69, 69, "tb_invoicecycles", InvoicecyclesColumns},
    {70, 70, "tb_customertocycleassignments", CustomertocycleassignmentsColumns},
    {71, 71, "tb_accountingnotedata", AccountingnotedataColumns},
    {72, 72, "tb_accountingnotes", AccountingnotesColumns},
    {73, 73, "tb_accountingnoterecords", AccountingnoterecordsColumns},
    {75, 75, "tb_stocks", StocksColumns},
    {76, 76, "tb_stockitemevents", StockitemeventsColumns},
    {77, 77, "tb_inventorydocumentdata", InventorydocumentdataColumns},
    {79, 79, "tb_gdnrecords", GdnrecordsColumns},
    {80, 80, "tb_gdndata", GdndataColumns},
    {81, 81, "tb_gdns", GdnsColumns},
    {82, 82, "tb_grnsimplerecords", GrnsimplerecordsColumns},
    {83, 83, "tb_grndata", GrndataColumns},
    {84, 84, "tb_grns", GrnsColumns},
    {85, 85, "tb_fiscalreceiptdata", FiscalreceiptdataColumns},
    {86, 86, "tb_fiscalreceipts", FiscalreceiptsColumns},
    {87, 87, "tb_fiscalreceiptrecords", FiscalreceiptrecordsColumns},
    {88, 88, "tb_documenttranslations", DocumenttranslationsColumns},
    {89, 89, "tb_designerimages", DesignerimagesColumns},
    {90, 90, "tb_interestrates", InterestratesColumns},
    {91, 91, "tb_actualissuers", ActualissuersColumns},
    {92, 92, "tb_actualrecipients", ActualrecipientsColumns},
    {93, 93, "tb_orderitems", OrderitemsColumns},
    {94, 94, "tb_materials", MaterialsColumns},
    {95, 95, "tb_orderdata", OrderdataColumns},
    {96, 96, "tb_orders", OrdersColumns},
    {98, 98, "tb_supplyitems", SupplyitemsColumns},
    {97, 97, "tb_supplydata", SupplydataColumns},
    {99, 99, "tb_supplies", SuppliesColumns},
    {100, 100, "tb_producttosupplierassignments", ProducttosupplierassignmentsColumns},
    {101, 101, "tb_pricelists", PricelistsColumns},
    {102, 102, "tb_pricelistitems", PricelistitemsColumns},
    {103, 103, "tb_dispatchqueueitems", DispatchqueueitemsColumns},
    {105, 105, "tb_customerassistants", CustomerassistantsColumns},
    {106, 106, "tb_stocktakingdata", StocktakingdataColumns},
    {107, 107, "tb_stocktakingitems", StocktakingitemsColumns},
    {108, 108, "tb_stocktakings", StocktakingsColumns},
    {109, 109, "tb_orderitemtoproductlinks", OrderitemtoproductlinksColumns},
    {110, 110, "tb_supplyitemtoproductlinks", SupplyitemtoproductlinksColumns},
    {112, 112, "tb_invoicechainitems", InvoicechainitemsColumns},
    {111, 111, "tb_orderspecificationitems", OrderspecificationitemsColumns},
    {113, 113, "tb_customfields", CustomfieldsColumns},
    {114, 114, "tb_translatedvalues", TranslatedvaluesColumns},
    {115, 115, "tb_countries", CountriesColumns},
    {116, 116, "tb_thirdparties", ThirdpartiesColumns},
    {117, 117, "tb_authorizedparties", AuthorizedpartiesColumns},
    {118, 118, "tb_ksefadditionaldescriptions", KsefadditionaldescriptionsColumns},
    {119, 119, "tb_invoiceitemoptions", InvoiceitemoptionsColumns},
    {120, 120, "tb_settlements", SettlementsColumns},
    {121, 121, "tb_newmeansoftransport", NewmeansoftransportColumns},
    {122, 122, "tb_bankaccounts", BankaccountsColumns},
};

// These columns belong to tables 1 and 6, which have no row in Tables, where the lowest number is
// 16. The first value is the table and the second the column id, drawn from the same series as the
// arrays above, so 1961 to 1966 and 2001 must not be given to another column. There is no id row
// here, because the list adds single columns and does not describe a whole table.
constexpr TCoreTableColumn CoreTableColumns[] = {
    {1, 1961, "actions"},
    {1, 1962, "departments"},
    {1, 1963, "custom_settings_scope"},
    {1, 1964, "custom_settings"},
    {1, 1965, "provide_objects_history"},
    {1, 1966, "customer_assistant"},
    {6, 2001, "global_settings"},
};

} // namespace

// The tables of numbers 1 and 6 are not in this result; their columns come from
// BusinessColumnsOfCoreTables, and a caller that wants every column listed here needs both
// functions.
std::span<const Kvschema::TTypeTable> BusinessTypeTables()
{
    // The span refers to a constexpr array with static storage, so nothing is copied and the view
    // stays valid for the whole run. An index is not a table number: the first four rows are 16,
    // 18, 74 and 17. Callers must read the number from the row.
    return Tables;
}

// The result is a flat list, not one entry per table, so a caller has to group the rows by their
// first value: six rows go to table 1 and one to table 6.
std::span<const TCoreTableColumn> BusinessColumnsOfCoreTables()
{
    // The length of the span is taken from the array, so a row added there reaches callers without
    // a count to update. As with the other function, the caller gets a read-only view and owns
    // nothing.
    return CoreTableColumns;
}

} // namespace Gxserverdatabase
