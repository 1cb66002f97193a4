/*
 * Builds lists of SQL INSERT statements as text and leaves running them to the caller. Each
 * statement numbers its rows with a counter n, and rows that belong together find each other by
 * computing the same id from n, so no id is ever read back. GxDocumentFixtureSql starts with the
 * dictionary rows and then adds, kind by kind, the shared header rows, the kind's own part, the
 * main rows and, where the kind has them, the items. The id formulas are therefore a contract
 * between the helpers: a changed offset or multiplier has to change wherever the same id is
 * referred to.
 */
#pragma once

// A realistic business database for tests and benchmarks of the list queries: customers,
// products with stock, and documents of every kind (each with its own copies of its parties) with their header rows, items, payments and
// links, spread over the year 2024, every tenth one without a number (a draft). Plain SQL on the
// business schema; the ids of each kind start at a block of their own (kind number x 10000).
#include <string>
#include <vector>

namespace ServerTest {

// The inserts of count rows: values may use n (1 to count).
inline std::string InsertRows(const std::string& table, const std::string& columns, const std::string& values,
                              int count)
{
    // The recursive query yields n = 1, 2, 3 for a count of 3. The WHERE in its first SELECT
    // matters for a count of 0: without it the row n = 1 would still be produced and inserted. All
    // arguments go into the SQL as they stand, so text values must bring their own quotes.
    return "WITH RECURSIVE seq(n) AS (SELECT 1 WHERE " + std::to_string(count) +
           " > 0 UNION ALL SELECT n + 1 FROM seq WHERE n < " + std::to_string(count) + ") INSERT INTO " + table +
           " (" + columns + ") SELECT " + values + " FROM seq";
}

// First id of a document kind's rows.
inline int KindBase(int kind)
{
    // Kind 1 gets the ids from 10001 and kind 2 those from 20001, since n starts at 1. Several
    // kinds share tables such as tb_basicdocumentdata, and the blocks keep their primary keys
    // apart there.
    return kind * 10000;
}

// The issue date of document n: a day of 2024.
inline const char* FixtureDate()
{
    // 2024 has 366 days, and 37 shares no factor with 366, so 366 successive documents get 366
    // different days in scattered order. For n = 10 the day offset is 370 % 366 = 4, which is 5
    // January. The expression is in brackets so that callers can append further arithmetic to it.
    return "(1704067200 + ((n * 37) % 366) * 86400)";
}

// The shared header rows of count documents of one kind: document data, invoice data, sale data
// and payment terms, ids base + n.
inline std::vector<std::string> DocumentHeadSql(int kind, int type, int count)
{
    // A piece of SQL, not a number: for kind 3 it reads "30000 + n". The same text serves as the
    // id in all the header tables, which lets a main row link to each of them with one value.
    const std::string id = std::to_string(KindBase(kind)) + " + n";
    const std::string date = FixtureDate();
    // Each document owns its copies of the issuer and the recipient.
    const std::string issuer = "2000000 + " + id;
    // The offsets of 2000000 and 3000000 keep the copies clear of each other and of the dictionary
    // customers 1 to 20. A recipient repeats the name, address and tax number of dictionary
    // customer 1 + n % 20: document 25 gives customer 6, "Klient 6" with the number 5250000016,
    // just as DictionarySql writes it.
    const std::string recipient = "3000000 + " + id;
    // For type 6 and n = 7 the serial number is "6/7/2024", while n = 10 leaves it empty. Where n
    // is divisible by 7 the invoice data names an order of block 60: n = 7 gives 600008. Those
    // order ids run from 600001 to 600010, so a count of at least 10 is needed for all of them to
    // exist. Payment falls due 14 days after the issue date. All six tables are filled for each
    // kind, including kinds whose main rows link to only some of them.
    return {
        InsertRows("tb_customers", "id, name, address, nip, active",
                   issuer + ", 'Sprzedawca sp. z o.o.', 'ul. Krótka 1, Kraków', '6760000000', 1", count),
        InsertRows("tb_customers", "id, name, address, nip, active",
                   recipient + ", 'Klient ' || (1 + n % 20) || ' sp. z o.o.', 'ul. Długa ' || (1 + n % 20) || "
                               "', Kraków', '52500000' || (11 + n % 20), 1",
                   count),
        InsertRows("tb_basicdocumentdata",
                   "id, document_type, serial_no, date_of_issue, duplicate, printed_by, base_currency, "
                   "recalc_currency, recalc_between_currencies, exchange_rate, recipient, issuer, agreement, remarks",
                   id + ", " + std::to_string(type) + ", CASE WHEN n % 10 = 0 THEN '' ELSE '" + std::to_string(type) +
                       "/' || n || '/2024' END, " + date + ", 0, 0, 1, 1, 0, 1.0, " + recipient + ", " + issuer +
                       ", 'umowa ' || n, 'uwagi'",
                   count),
        InsertRows("tb_basicinvoicedata",
                   "id, vat_date, store_payment_information, scope, ksef_status, order_id, oss, territoriality, "
                   "product_groups, procedures, reverse_charge, simplified",
                   id + ", " + date + ", 1, 0, 0, CASE WHEN n % 7 = 0 THEN " + std::to_string(KindBase(60)) +
                       " + 1 + n % 10 ELSE 0 END, 0, 0, 0, 0, 0, 0",
                   count),
        InsertRows("tb_saledocumentdata", "id, date_of_sale, payment_terms", id + ", " + date + ", " + id, count),
        InsertRows("tb_paymentterms", "id, mode, date, timing, counter", id + ", 1 + n % 3, " + date + " + 14 * 86400, 0, 14",
                   count),
    };
}

// The main rows of a kind: its table with the columns that link it to the header rows (each
// holding base + n), and extra columns with their values.
inline std::string DocumentRowsSql(int kind, const std::string& table, const std::string& links, int count,
                                   const std::string& extraColumns = {}, const std::string& extraValues = {})
{
    // Used both as the row's own id and as the value of each link column, because the header and
    // part rows of document n carry this same id.
    const std::string id = std::to_string(KindBase(kind)) + " + n";
    std::string columns = "id";
    std::string values = id;
    std::string rest = links;
    // Takes one column name per round. The links "a,b" for kind 7 end as the columns "id, a, b"
    // with the value "70000 + n" three times. Names are not trimmed, and an empty list leaves just
    // the id.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        columns += ", " + rest.substr(0, comma);
        values += ", " + id;
        // The check for npos ends the loop after the last name. Without it npos + 1 would wrap
        // round to 0, substr would return the whole rest again and the loop would never finish.
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    // The extra values are used only together with extra columns, and both lists must have the
    // same number of entries in the same order.
    if (!extraColumns.empty()) {
        columns += ", " + extraColumns;
        values += ", " + extraValues;
    }
    return InsertRows(table, columns, values, count);
}

// Three item rows for each document, each with a quantity row of its own.
inline std::vector<std::string> DocumentItemsSql(int kind, const std::string& table, const std::string& owner,
                                                 int count)
{
    const std::string base = std::to_string(KindBase(kind));
    // The factor of 10 gives items a block of 100000 ids per kind, wide enough for three items for
    // each of 9999 documents. Kind 2 starts at 200001 and reaches at most 229997, well below kind
    // 3 at 300001.
    const std::string item = base + " * 10 + n";
    // The integer division (n + 2) / 3 gives 1 for n = 1 to 3 and 2 for n = 4 to 6, which makes
    // three items per document. For kind 2 and n = 4 the item 200004 belongs to document 20002,
    // has product 5 and uses quantity row 200004 with the value 5. Products stay within 1 to 30,
    // the range that DictionarySql creates.
    return {InsertRows("tb_productquantities", "id, is_decimal, value, resolution", item + ", 0, 1 + n % 5, 0",
                       count * 3),
            InsertRows(table, "id, " + owner + ", product, quantity",
                       item + ", " + base + " + (n + 2) / 3, 1 + n % 30, " + item, count * 3)};
}

// Rows of default values, ids base + n, for a part that the kind's rows link to.
inline std::string PartRowsSql(int kind, const std::string& table, int count)
{
    // Names only the id column, so the table's schema must supply a default or accept null for the
    // others.
    return InsertRows(table, "id", std::to_string(KindBase(kind)) + " + n", count);
}

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Customers and products (with stock items for every other product) and the directories.
inline std::vector<std::string> DictionarySql()
{
    // The row counts here are fixed and other formulas rely on them: n % 20 picks a customer and n
    // % 30 a product. Stock item n holds product 2 * n, so 15 items cover the even products 2 to
    // 30, and quantity rows 1 to 15 belong to them. Gross prices follow from the 23 percent tax:
    // product 3 costs 30.0 net and 36.9 gross. The 200 stock events lie twelve hours apart and
    // rotate over the 15 items.
    return {
        InsertRows("tb_customers", "id, name, address, nip, pesel, active, relation, discount, country, price_list",
                   "n, 'Klient ' || n || ' sp. z o.o.', 'ul. Długa ' || n || ', Kraków', '52500000' || (10 + n), "
                   "'', 1, 1 + n % 3, 0.0, 1, 0",
                   20),
        InsertRows("tb_customersdiritems", "id, object", "n, n", 20),
        InsertRows("tb_products",
                   "id, name, symbol, unit_type, discount, net_price, gross_price, tax_rate, price_resolution, "
                   "fiscal, fiscal_name, ean, active, groups, dictionary_ref",
                   "n, 'Towar ' || n, 'T' || n, 'szt.', 0.0, 10.0 * n, 12.3 * n, 23.0, 2, n % 3 != 0, 'TOWAR' || n, "
                   "'590' || (1000 + n), 1, 0, n",
                   30),
        InsertRows("tb_productsdiritems", "id, object", "n, n", 30),
        InsertRows("tb_productquantities", "id, is_decimal, value, resolution", "n, 0, 5 * n, 0", 15),
        InsertRows("tb_stockitems", "id, product_id, quantity, purchase_price, purchase_price_resolution",
                   "n, 2 * n, n, 8.0 * n, 2", 15),
        InsertRows("tb_stockitemevents", "id, stock_item, time, description, document_type, document_id",
                   "n, 1 + n % 15, 1704067200 + n * 43200, 'zdarzenie ' || n, 1, 0", 200),
        InsertRows("tb_pricelists", "id, name, description, type", "n, 'Cennik ' || n, '', 1 + n % 2", 4),
        InsertRows("tb_invoicecycles", "id, description, document_type", "n, 'Abonament ' || n, 1", 3),
        InsertRows("tb_memodicts", "id, dictid, value", "n, 1 + n % 3, 'Notatka ' || n", 6),
    };
}

// count documents of every kind (at most 9999: the id blocks of the kinds must not meet).
inline std::vector<std::string> GxDocumentFixtureSql(int count)
{
    // With a count of 0 just the dictionary rows and the three customer assistants are inserted.
    // The list is not sorted by dependency throughout: invoice heads can name orders of block 60,
    // whose rows come near the end.
    std::vector<std::string> sql = DictionarySql();
    // Written without spaces after the commas, because DocumentRowsSql takes the names exactly as
    // they stand. Callers append the kind's own link column with a leading comma.
    const std::string sale = "basic_document_data,basic_invoice_data,sale_document_data";
    // Regular invoices of four kinds, each a block of its own.
    const int regularKinds[][2] = {{1, 1}, {2, 2}, {3, 6}, {4, 8}};
    // The first number selects the id block and the second is stored as document_type. They need
    // not agree: block 3 holds type 6. All four kinds go into the same tables, so only the blocks
    // keep them from colliding.
    for (const auto& [kind, type] : regularKinds) {
        Append(sql, DocumentHeadSql(kind, type, count));
        sql.push_back(PartRowsSql(kind, "tb_regularinvoicedata", count));
        sql.push_back(DocumentRowsSql(kind, "tb_regularinvoices", sale + ",regular_invoice_data", count));
        Append(sql, DocumentItemsSql(kind, "tb_reginvoicerecords", "invoice", count));
    }
    Append(sql, DocumentHeadSql(5, 3, count));
    // Written out instead of using PartRowsSql because fund needs a value, which alternates
    // between 101 for odd n and 100 for even n.
    sql.push_back(InsertRows("tb_rrinvoicedata", "id, fund", std::to_string(KindBase(5)) + " + n, 100 + n % 2", count));
    sql.push_back(DocumentRowsSql(5, "tb_rrinvoices", sale + ",rr_invoice_data", count));
    Append(sql, DocumentItemsSql(5, "tb_rrinvoicerecords", "invoice", count));
    Append(sql, DocumentHeadSql(6, 9, count));
    sql.push_back(PartRowsSql(6, "tb_margininvoicedata", count));
    sql.push_back(DocumentRowsSql(6, "tb_margininvoices", sale + ",margin_invoice_data", count));
    Append(sql, DocumentItemsSql(6, "tb_margininvoicerecords", "invoice", count));
    Append(sql, DocumentHeadSql(7, 4, count));
    sql.push_back(PartRowsSql(7, "tb_receiptdata", count));
    sql.push_back(DocumentRowsSql(7, "tb_receipts", sale + ",receipt_data", count));
    // The last table names its owner column "receipt" where the invoice tables use "invoice",
    // hence the parameter.
    Append(sql, DocumentItemsSql(7, "tb_receiptrecords", "receipt", count));
    // Correcting invoices: each item points at the corrected state of its line.
    Append(sql, DocumentHeadSql(8, 5, count));
    // The corrected number "1/n/2024" is the one DocumentHeadSql gives to document n of type 1,
    // except at every tenth n, where that document has no number.
    sql.push_back(InsertRows("tb_crtdocumentdata", "id, ci_serial_no, ci_date_of_sale",
                             std::to_string(KindBase(8)) + " + n, '1/' || n || '/2024', 1704067200", count));
    sql.push_back(PartRowsSql(8, "tb_crtinvoicedata", count));
    sql.push_back(DocumentRowsSql(8, "tb_crtinvoices",
                                  "basic_document_data,basic_invoice_data,crt_document_data,crt_invoice_data", count));
    sql.push_back(InsertRows("tb_crtsubrecords", "id, product, quantity, net_value, gross_value, tax_amount",
                             std::to_string(KindBase(8)) + " * 10 + n, 1 + n % 30, 1.0, 10.0, 12.3, 2.3", count * 3));
    // A record and its tb_crtsubrecords row share one id: for n = 4 record 800004 belongs to
    // invoice 80002 and its after column points at subrecord 800004. The before column is 0, which
    // matches no subrecord made here.
    sql.push_back(InsertRows("tb_crtinvoicerecords", "id, invoice, name, title, before, after",
                             std::to_string(KindBase(8)) + " * 10 + n, " + std::to_string(KindBase(8)) +
                                 " + (n + 2) / 3, 'Towar ' || n, 'korekta ceny', 0, " +
                                 std::to_string(KindBase(8)) + " * 10 + n",
                             count * 3));
    Append(sql, DocumentHeadSql(9, 7, count));
    // Shares this table with block 8. The sale date is not listed, so it takes the schema's
    // default.
    sql.push_back(InsertRows("tb_crtdocumentdata", "id, ci_serial_no", std::to_string(KindBase(9)) + " + n, '2/' || n", count));
    sql.push_back(InsertRows("tb_crtnotedata", "id, incorrect_data, corrected_data",
                             std::to_string(KindBase(9)) + " + n, 'było', 'jest'", count));
    sql.push_back(DocumentRowsSql(9, "tb_crtnotes", "basic_document_data,basic_invoice_data,crt_document_data,crt_note_data",
                                  count));
    Append(sql, DocumentHeadSql(10, 10, count));
    // A report links no sale_document_data and carries its date of sale here instead. The same
    // date expression and the same n make it equal to the issue date.
    sql.push_back(InsertRows("tb_dailyreportdata", "id, date_of_sale, type",
                             std::to_string(KindBase(10)) + " + n, " + FixtureDate() + ", 0", count));
    sql.push_back(DocumentRowsSql(10, "tb_dailyreports", "basic_document_data,basic_invoice_data,daily_report_data", count));
    Append(sql, DocumentItemsSql(10, "tb_dailyrecords", "invoice", count));
    // Cash receipts in and out pay VAT invoices; remittance forms too.
    const int paymentKinds[][2] = {{11, 11}, {12, 12}};
    for (const auto& [kind, type] : paymentKinds) {
        Append(sql, DocumentHeadSql(kind, type, count));
        sql.push_back(InsertRows("tb_paymentdocumentdata", "id, amount",
                                 std::to_string(KindBase(kind)) + " + n, 100.0 + n", count));
        // Receipt n of both kinds points at invoice n of block 1: for n = 4 the receipts 110004
        // and 120004 both name invoice 10004, each with an amount of 104.0.
        sql.push_back(DocumentRowsSql(kind, "tb_paymentreceipts", "basic_document_data,payment_document_data", count,
                                      "payment_receipt_invoice", std::to_string(KindBase(1)) + " + n"));
    }
    Append(sql, DocumentHeadSql(13, 13, count));
    sql.push_back(InsertRows("tb_paymentdocumentdata", "id, amount", std::to_string(KindBase(13)) + " + n, 50.0 + n", count));
    sql.push_back(InsertRows("tb_remittanceformdata", "id, payment_mode, purpose, remitters_account, recipients_account",
                             std::to_string(KindBase(13)) + " + n, 1, 1, '11', '22'", count));
    sql.push_back(DocumentRowsSql(13, "tb_remittanceforms", "basic_document_data,payment_document_data,remittance_form_data",
                                  count, "remittance_form_invoice", std::to_string(KindBase(1)) + " + n"));
    // One payment for each document of block 1, dated 30 days after its issue and so 16 days after
    // the due date from DocumentHeadSql. The latest ones fall in January 2025.
    sql.push_back(InsertRows("tb_payments", "document_id, document_type, date, amount",
                             std::to_string(KindBase(1)) + " + n, 22, " + FixtureDate() + " + 30 * 86400, 10.0", count));
    const int reminderKinds[][2] = {{14, 14}, {15, 15}};
    for (const auto& [kind, type] : reminderKinds) {
        Append(sql, DocumentHeadSql(kind, type, count));
        sql.push_back(PartRowsSql(kind, "tb_vindicationdocumentdata", count));
        sql.push_back(PartRowsSql(kind, "tb_reminderdata", count));
        sql.push_back(DocumentRowsSql(kind, "tb_reminders", "basic_document_data,vindication_document_data,reminder_data",
                                      count));
        // Two records per reminder, as (n + 1) / 2 gives 1 for n = 1 and 2, and 2 for n = 3 and 4.
        // Each has 80.0 of its 100.0 still open and was due on 15 January 2024, 14 days after the
        // document date.
        sql.push_back(InsertRows("tb_reminderrecords",
                                 "id, reminder, document_seq_no, document_date, total_amount, paid_amount, "
                                 "payment_maturity, interest_rate",
                                 std::to_string(KindBase(kind)) + " * 10 + n, " + std::to_string(KindBase(kind)) +
                                     " + (n + 1) / 2, 'FV/' || n, 1704067200, 100.0, 20.0, 1705276800, 11.25",
                                 count * 2));
    }
    Append(sql, DocumentHeadSql(16, 16, count));
    // The note links no sale data, so its part names the payment terms itself, using the row that
    // DocumentHeadSql has just added under the same id.
    sql.push_back(InsertRows("tb_interestnotedata", "id, payment_terms, store_payment_information",
                             std::to_string(KindBase(16)) + " + n, " + std::to_string(KindBase(16)) + " + n, 1", count));
    sql.push_back(PartRowsSql(16, "tb_vindicationdocumentdata", count));
    sql.push_back(DocumentRowsSql(16, "tb_interestnotes", "basic_document_data,vindication_document_data,interest_note_data",
                                  count));
    // Each record was due on 15 January 2024 and paid on 31 January, 16 days late.
    sql.push_back(InsertRows("tb_interestnoterecords",
                             "id, interest_note, document_seq_no, document_date, amount, payment_maturity, payment_date, "
                             "interest_rate",
                             std::to_string(KindBase(16)) + " * 10 + n, " + std::to_string(KindBase(16)) +
                                 " + (n + 1) / 2, 'FV/' || n, 1704067200, 100.0, 1705276800, 1706659200, 11.25",
                             count * 2));
    Append(sql, DocumentHeadSql(17, 17, count));
    sql.push_back(InsertRows("tb_accountingnotedata", "id, payment_terms, store_payment_information",
                             std::to_string(KindBase(17)) + " + n, " + std::to_string(KindBase(17)) + " + n, 1", count));
    sql.push_back(DocumentRowsSql(17, "tb_accountingnotes", "basic_document_data,accounting_note_data", count));
    // Two records per note, each with a debit of 10.0, so a note adds up to 20.0 on the debit side
    // and nothing on the credit side.
    sql.push_back(InsertRows("tb_accountingnoterecords", "id, note, title, debit, credit",
                             std::to_string(KindBase(17)) + " * 10 + n, " + std::to_string(KindBase(17)) +
                                 " + (n + 1) / 2, 'pozycja ' || n, 10.0, 0.0",
                             count * 2));
    // Goods notes and their corrections.
    const struct
    {
        // Selects the id block through KindBase. Two entries that write to the same table need
        // different values here.
        int kind;
        int type;
        const char* table;
        const char* records;
    } notes[] = {{18, 18, "tb_gdns", "tb_gdnrecords"},
                 {19, 19, "tb_gdns", "tb_gdnrecords"},
                 {20, 20, "tb_grns", "tb_grnsimplerecords"},
                 {21, 21, "tb_grns", "tb_grnsimplerecords"}};
    for (const auto& note : notes) {
        Append(sql, DocumentHeadSql(note.kind, note.type, count));
        // Notes with an odd n are accepted and those with an even n are not, so both states occur
        // from a count of 2 on.
        sql.push_back(InsertRows("tb_inventorydocumentdata", "id, stock, accepted, order_id",
                                 std::to_string(KindBase(note.kind)) + " + n, 1, n % 2, 0", count));
        sql.push_back(DocumentRowsSql(note.kind, note.table, "basic_document_data,inventory_document_data", count));
        Append(sql, DocumentItemsSql(note.kind, note.records, "note", count));
    }
    Append(sql, DocumentHeadSql(22, 22, count));
    sql.push_back(InsertRows("tb_fiscalreceiptdata", "id, printed, payment_mode, time, ordinal_number",
                             std::to_string(KindBase(22)) + " + n, 1, 1, 36000, n", count));
    sql.push_back(DocumentRowsSql(22, "tb_fiscalreceipts", sale + ",fiscal_receipt_data", count));
    Append(sql, DocumentItemsSql(22, "tb_fiscalreceiptrecords", "receipt", count));
    // Orders (the invoices of every seventh number come from one), supplies and stocktakings.
    Append(sql, DocumentHeadSql(60, 23, count));
    // The number of assistants does not depend on count. Orders pick one with n % 4, so every
    // fourth order gets 0 and has no assistant, and assistant 2 is the inactive one.
    sql.push_back(InsertRows("tb_customerassistants", "id, full_name, active", "n, 'Opiekun ' || n, n % 2", 3));
    sql.push_back(InsertRows("tb_orderdata", "id, status, type, completion_date, payment_terms, customer_assistant",
                             std::to_string(KindBase(60)) + " + n, 8, 1, 1706659200, " + std::to_string(KindBase(60)) +
                                 " + n, n % 4",
                             count));
    sql.push_back(DocumentRowsSql(60, "tb_orders", "basic_document_data,order_data", count));
    // Written out instead of using DocumentItemsSql, since order items also fill status and
    // dispatched_qty. The ids follow the same scheme, with a quantity of 2 ordered and 1.0
    // dispatched for each item.
    sql.push_back(InsertRows("tb_productquantities", "id, is_decimal, value, resolution",
                             std::to_string(KindBase(60)) + " * 10 + n, 0, 2, 0", count * 3));
    sql.push_back(InsertRows("tb_orderitems", "id, order_id, status, product, quantity, dispatched_qty",
                             std::to_string(KindBase(60)) + " * 10 + n, " + std::to_string(KindBase(60)) +
                                 " + (n + 2) / 3, 1, 1 + n % 30, " + std::to_string(KindBase(60)) + " * 10 + n, 1.0",
                             count * 3));
    Append(sql, DocumentHeadSql(61, 24, count));
    sql.push_back(InsertRows("tb_supplydata", "id, planned_delivery, status",
                             std::to_string(KindBase(61)) + " + n, 1706659200, 2", count));
    sql.push_back(DocumentRowsSql(61, "tb_supplies", "basic_document_data,supply_data", count));
    sql.push_back(InsertRows("tb_productquantities", "id, is_decimal, value, resolution",
                             std::to_string(KindBase(61)) + " * 10 + n, 0, 4, 0", count));
    // A supply has a single item, so the owner is simply 610000 + n and both inserts run to count,
    // not count * 3. Of the quantity of 4, 1.0 is accepted.
    sql.push_back(InsertRows("tb_supplyitems", "id, supply, product, quantity, accepted_quantity",
                             std::to_string(KindBase(61)) + " * 10 + n, " + std::to_string(KindBase(61)) +
                                 " + n, 1 + n % 30, " + std::to_string(KindBase(61)) + " * 10 + n, 1.0",
                             count));
    Append(sql, DocumentHeadSql(62, 25, count));
    // The acceptance time is filled in for all rows, including those with an even n that are not
    // accepted. Stocktakings get no item rows.
    sql.push_back(InsertRows("tb_stocktakingdata", "id, description, accepted, acceptation_time",
                             std::to_string(KindBase(62)) + " + n, 'remanent ' || n, n % 2, 1706659200", count));
    sql.push_back(DocumentRowsSql(62, "tb_stocktakings", "basic_document_data,stock_taking_data", count));
    return sql;
}

} // namespace ServerTest
