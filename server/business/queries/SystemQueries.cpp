// Administration and dictionary lists: users, sessions, login history, memo dictionaries,
// customers, products, stock items, currencies, price lists, customer assistants, invoice cycles,
// interest rates and countries.
#include "server/business/queries/ListViewCheck.h"
#include "server/business/queries/QueryBuild.h"
#include "server/business/queries/QueryFamilies.h"
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/cycles/InvoiceCycle.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/dictionaries/InterestRate.h"
#include "shared/datamodel/parties/Country.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/protocol/DictionaryListViews.h"
#include "shared/protocol/StockListViews.h"
#include "shared/schema/CoreSchemaTables.h"

namespace Gxserver {

using Gxdataspace::TCountry;
using Gxdataspace::TCurrency;
using Gxdataspace::TCustomer;
using Gxdataspace::TCustomerAssistant;
using Gxdataspace::TInterestRate;
using Gxdataspace::TInvoiceCycleBase;
using Gxdataspace::TPriceList;
using Gxdataspace::TProduct;
using Gxdataspace::TStockItem;
using Gxdataspace::TSystemUser;

namespace {

// A column row holds an id, a heading key, a numeric kind and the SQL text to select, then
// optionally a switch that brings the column in and another that takes it out. The tb_ names in
// the SQL text must come from the branch table paired with it in Definitions, here MemoFrom. A
// name from some other table still compiles and fails only when the SQL is run.
constexpr TQueryColumn MemoColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::MemoDicts, "id"), "", 3, "tb_memodicts.id"},
    {Kvschema::ColumnId(Kvschema::Core::MemoDicts, "dictid"), "", 3, "tb_memodicts.dictid"},
    {Kvschema::ColumnId(Kvschema::Core::MemoDicts, "value"), "", 10, "tb_memodicts.value"},
};
// A branch is a FROM text followed by a WHERE text. The dictid column is selected next to the
// value, so entries of different dictionaries can be told apart in the result.
constexpr TQueryBranch MemoFrom[] = {{"tb_memodicts", ""}};

// The CASE texts override what is stored: with privileges = 1 the comparison yields 1, so
// departments become 63 and actions become 2 whatever the row holds. With privileges = 2 the
// comparison yields 0, no WHEN matches and the stored numbers go to the alias function. The
// assistant's name is read from a second table, which UserFrom has to join.
constexpr TQueryColumn UserColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Users, "id"), "", 3, "tb_users.id"},
    {Kvschema::ColumnId(Kvschema::Core::Users, "name"), "USER_NAME", 6, "tb_users.name"},
    {Kvschema::ColumnId(Kvschema::Core::Users, "login"), "USER_LOGIN", 6, "tb_users.login"},
    {Kvschema::ColumnId(Kvschema::Core::Users, "signature"), "USER_SIGNATURE", 6, "tb_users.signature"},
    {Kvschema::ColumnId(Kvschema::Core::Users, "privileges"), "USER_PRIVILEGES", 12, "USERTYPEALIAS(tb_users.privileges, {L})"},
    {ColumnId<TSystemUser, "departments">(), "USER_DEPARTMENTS", 12,
     "USERDEPARTMENTSALIAS(CASE tb_users.privileges = 1 WHEN 1 THEN 63 ELSE tb_users.departments END, {L})"},
    {ColumnId<TSystemUser, "actions">(), "USER_ACTIONS", 12,
     "USERACTIONSALIAS(CASE tb_users.privileges = 1 WHEN 1 THEN 2 ELSE tb_users.actions END, {L})"},
    {ColumnId<TCustomerAssistant, "full_name">(), "USER_CUSTOMER_ASSISTANT", 6, "tb_customerassistants.full_name"},
    {ColumnId<TSystemUser, "provide_objects_history">(), "USER_PROVIDE_OBJECTS_HISTORY", 1, "tb_users.provide_objects_history"},
    {Kvschema::ColumnId(Kvschema::Core::Users, "active"), "USER_ACTIVE", 1, "tb_users.active"},
};
// The LEFT JOIN keeps users who have no customer assistant; their assistant name is NULL. An inner
// join would drop those users from the list.
constexpr TQueryBranch UserFrom[] = {
    {"tb_users LEFT JOIN tb_customerassistants ON tb_users.customer_assistant = tb_customerassistants.id", ""}};

// The name and login carry the column ids of the users table although the list is about sessions,
// because their values are read from tb_users. The row's own id is that of the session, so one
// user with two sessions appears twice.
constexpr TQueryColumn SessionColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Sessions, "id"), "", 3, "tb_sessions.id"},
    {Kvschema::ColumnId(Kvschema::Core::Users, "name"), "SESSIONS_USER", 6, "tb_users.name"},
    {Kvschema::ColumnId(Kvschema::Core::Users, "login"), "SESSIONS_LOGIN", 12, "tb_users.login"},
    {Kvschema::ColumnId(Kvschema::Core::Sessions, "lastaccess"), "SESSIONS_LAST_ACCESS", 7, "tb_sessions.lastaccess"},
    {ComputedFieldId<"sessions_has_opened_objects">(), "SESSIONS_HAS_OPENED_OBJECTS", 1, "{156}"},
};
// A session is listed while its last access plus the timeout has not passed. With lastaccess 1000
// and timeout 600 it still shows at 1600 and is gone at 1601. The query only hides older sessions
// and changes nothing in the table. Both names in braces are filled by PrepareSessions.
constexpr TQueryBranch SessionFrom[] = {
    {"tb_sessions LEFT JOIN tb_users ON tb_sessions.user = tb_users.id", "tb_sessions.lastaccess + {timeout} >= {now}"}};

// Supplies the two numbers that the WHERE text of SessionFrom compares with. They are written into
// the SQL as plain digits, so one moment applies to the whole result instead of being worked out
// again per row.
bool PrepareSessions(TQueryBuild& build)
{
    // The key has to match the name in braces in SessionFrom letter for letter; the compiler does
    // not check the pair.
    build.Values["timeout"] = std::to_string(build.Context.SessionTimeout);
    build.Values["now"] = std::to_string(build.Context.Now);
    return true;
}

// The user and event columns keep the ids of the history fields but show readable text: the joined
// user's name, and the event passed through SYSEVENTVALUE. Code that needs the stored numbers will
// not find them in this result.
constexpr TQueryColumn HistoryColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::History, "id"), "", 3, "tb_history.id"},
    {Kvschema::ColumnId(Kvschema::Core::History, "user"), "HISTORY_USER", 6, "tb_users.name"},
    {Kvschema::ColumnId(Kvschema::Core::History, "event"), "HISTORY_EVENT", 12, "SYSEVENTVALUE(tb_sysevents.id, {L})"},
    {Kvschema::ColumnId(Kvschema::Core::History, "time"), "HISTORY_TIME", 7, "tb_history.time"},
    {Kvschema::ColumnId(Kvschema::Core::History, "ip"), "HISTORY_IP", 6, "tb_history.ip"},
};
// Both joins are LEFT joins, so a history entry stays in the list even when its user or event has
// no matching row. The whole WHERE text is the single placeholder {range}, so the value put there
// must be a complete condition without a leading AND.
constexpr TQueryBranch HistoryFrom[] = {{"tb_history LEFT JOIN tb_users ON tb_history.user = tb_users.id LEFT JOIN "
                                         "tb_sysevents ON tb_history.event = tb_sysevents.id",
                                         "{range}"}};

// The end date counts up to its last second.
bool PrepareLoginHistory(TQueryBuild& build)
{
    // The entry is created before the test below, so {range} has a value even when no dates were
    // given.
    std::string& range = build.Values["range"];
    // The end date at index 1 decides whether there is a filter at all. A start date given alone
    // does not narrow the list.
    if (build.Params.Has(1)) {
        // The argument is the index of the first of two neighbouring parameters: the start date is
        // parameter 0 and the end date parameter 1.
        const auto [from, to] = build.Params.DateRange(0);
        // Both ends are inclusive, so the end moves from the first second of its day to the last.
        // An end date that begins at 86400 gives <= 172799, and an entry at 172800 belongs to the
        // next day. PrepareStockEvents reaches the same result by adding 86400 and comparing with
        // < instead.
        range = "tb_history.time >= " + std::to_string(from) + " AND tb_history.time <= " + std::to_string(to + 86399);
    }
    return true;
}

// Customers. SwitchA: the PESEL column; SwitchB: payer and receiver; SwitchC: the directory's own
// columns.
constexpr TQueryColumn CustomerColumns[] = {
    {ColumnId<TCustomer, "id">(), "CUSTOMER_ID", 3, "tb_customers.id"},
    {ColumnId<TCustomer, "name">(), "CUSTOMER_NAME", 6, "tb_customers.name"},
    {ColumnId<TCustomer, "address">(), "CUSTOMER_ADDRESS", 10, "tb_customers.address"},
    {ColumnId<TCustomer, "country">(), "CUSTOMER_COUNTRY", 12, "tb_countries.value"},
    {ComputedFieldId<"customer_vat_number">(), "CUSTOMER_VAT_NUMBER", 6, "{2550}"},
    {ColumnId<TCustomer, "pesel">(), "CUSTOMER_PESEL", 6, "tb_customers.pesel", SwitchA},
    {ComputedFieldId<"customer_payer_name">(), "CUSTOMER_PAYER_NAME", 6, "{2545}", SwitchB},
    {ComputedFieldId<"customer_receiver_name">(), "CUSTOMER_RECEIVER_NAME", 6, "{2541}", SwitchB},
    {ListColumnId<"CUSTOMER_RELATION">(), "CUSTOMER_RELATION", 12, "CUSTOMERRELATIONALIAS(tb_customers.relation, {L})", SwitchC},
    {ColumnId<TCustomer, "price_list">(), "CUSTOMER_PRICE_LIST", 12, "tb_pricelists.name"},
    {ColumnId<TCustomer, "active">(), "CUSTOMER_ACTIVE", 1, "tb_customers.active", SwitchC},
};
// The rows come from the directory items, with the customer, country and price list attached by
// LEFT joins. A customer with no country or price list therefore stays listed, with NULL in that
// column. It is a macro so that it can stand in a constexpr table next to other string literals.
#define KV_CUSTOMER_DIRECTORY                                                                                        \
    "tb_customersdiritems LEFT JOIN tb_customers ON tb_customersdiritems.object = tb_customers.id LEFT JOIN "       \
    "tb_countries ON tb_countries.id = tb_customers.country LEFT JOIN tb_pricelists ON tb_pricelists.id = "         \
    "tb_customers.price_list"
// Needed because of the LEFT JOIN above: a directory item whose customer no longer exists would
// otherwise give a row of NULLs. It also provides a first condition, so the optional ones after it
// can start with AND.
#define KV_CUSTOMER_EXISTS "EXISTS (SELECT * FROM tb_customers WHERE tb_customers.id = tb_customersdiritems.object)"
// No space stands before {nip}, because the text PrepareCustomers puts there brings its own
// leading " AND ". Inactive customers are listed too, and the directory shows the active column to
// mark them.
constexpr TQueryBranch CustomerDirectoryFrom[] = {{KV_CUSTOMER_DIRECTORY, KV_CUSTOMER_EXISTS "{nip}"}};
// The picker offers active customers only and can also narrow them by relation. PrepareCustomers
// sets the relation text for the directory as well, but only this WHERE text has a place for it.
constexpr TQueryBranch CustomerPickerFrom[] = {
    {KV_CUSTOMER_DIRECTORY, KV_CUSTOMER_EXISTS " AND tb_customers.active{relation}{nip}"}};

// Shared by the directory and the picker. It turns parameters into column switches and into
// optional conditions, on top of the switches the definition starts with. Parameter 0 asks for
// payer and receiver, 1 is a relation mask, 2 a tax number and 3 asks for the PESEL column.
bool PrepareCustomers(TQueryBuild& build)
{
    // Parameter 0 brings in the PESEL column along with payer and receiver, while parameter 3
    // brings in PESEL alone. With 0 off and 3 on, SwitchA is on and SwitchB is off.
    build.Set(SwitchA, build.Params.Flag(0) || build.Params.Flag(3));
    build.Set(SwitchB, build.Params.Flag(0));
    // The & test keeps a customer who shares at least one bit with the parameter: a mask of 2
    // accepts relations 2 and 3 but not 1. The text put in still contains {N1}, so placeholders
    // inside a filled-in value have to be expanded as well.
    build.Values["relation"] = build.Params.Flag(1) ? " AND (tb_customers.relation & {N1})" : "";
    // The condition is added only when a number was typed. COMPARENIPS compares it with the
    // trimmed stored number, and a row is kept only on a result of 1.
    build.Values["nip"] = build.Params.Text(2).empty() ? "" : " AND COMPARENIPS({T2}, TRIM(tb_customers.nip)) == 1";
    return true;
}

// No column depends on a switch, so an export has the same columns in the same order every time.
// The tax number is taken straight from tb_customers.nip, unlike the lists, which show the
// computed customer_vat_number. Payer and receiver are split into name, address, number and a use
// flag.
constexpr TQueryColumn CustomerExportColumns[] = {
    {ColumnId<TCustomer, "id">(), "CUSTOMER_ID", 3, "tb_customers.id"},
    {ColumnId<TCustomer, "name">(), "CUSTOMER_NAME", 6, "tb_customers.name"},
    {ColumnId<TCustomer, "address">(), "CUSTOMER_ADDRESS", 10, "tb_customers.address"},
    {ColumnId<TCustomer, "nip">(), "CUSTOMER_NIP", 6, "tb_customers.nip"},
    {ColumnId<TCustomer, "pesel">(), "CUSTOMER_PESEL", 6, "tb_customers.pesel"},
    {ColumnId<TCustomer, "account">(), "CUSTOMER_ACCOUNT", 6, "tb_customers.account"},
    {ColumnId<TCustomer, "id_no">(), "CUSTOMER_ID_NO", 6, "tb_customers.id_no"},
    {ColumnId<TCustomer, "id_issuer">(), "CUSTOMER_ID_ISSUER", 6, "tb_customers.id_issuer"},
    {ColumnId<TCustomer, "id_date">(), "CUSTOMER_ID_DATE", 8, "tb_customers.id_date"},
    {ColumnId<TCustomer, "discount">(), "CUSTOMER_DISCOUNT", 4, "tb_customers.discount"},
    {ColumnId<TCustomer, "phone">(), "CUSTOMER_PHONE", 6, "tb_customers.phone"},
    {ColumnId<TCustomer, "fax">(), "CUSTOMER_FAX", 6, "tb_customers.fax"},
    {ColumnId<TCustomer, "email">(), "CUSTOMER_EMAIL", 6, "tb_customers.email"},
    {ColumnId<TCustomer, "website">(), "CUSTOMER_WEBSITE", 6, "tb_customers.website"},
    {ColumnId<TCustomer, "remarks">(), "CUSTOMER_REMARKS", 10, "tb_customers.remarks"},
    {ComputedFieldId<"customer_receiver_name">(), "CUSTOMER_RECEIVER_NAME", 6, "{2541}"},
    {ComputedFieldId<"customer_receiver_address">(), "CUSTOMER_RECEIVER_ADDRESS", 10, "{2542}"},
    {ComputedFieldId<"customer_receiver_nip">(), "CUSTOMER_RECEIVER_NIP", 6, "{2543}"},
    {ComputedFieldId<"customer_receiver_use">(), "CUSTOMER_RECEIVER_USE", 1, "{2544}"},
    {ComputedFieldId<"customer_payer_name">(), "CUSTOMER_PAYER_NAME", 6, "{2545}"},
    {ComputedFieldId<"customer_payer_address">(), "CUSTOMER_PAYER_ADDRESS", 10, "{2546}"},
    {ComputedFieldId<"customer_payer_nip">(), "CUSTOMER_PAYER_NIP", 6, "{2547}"},
    {ComputedFieldId<"customer_payer_use">(), "CUSTOMER_PAYER_USE", 1, "{2548}"},
    {ColumnId<TCustomer, "active">(), "CUSTOMER_ACTIVE", 1, "tb_customers.active"},
};
// Countries and price lists are not joined, since no export column reads them directly. A new
// column taken from either table needs its join added here. Inactive customers are exported too
// and are marked by the last column.
constexpr TQueryBranch CustomerExportFrom[] = {
    {"tb_customersdiritems LEFT JOIN tb_customers ON tb_customersdiritems.object = tb_customers.id",
     KV_CUSTOMER_EXISTS}};

// Products. SwitchA: fiscal products (fiscal name); SwitchB: the picker's columns; SwitchC: the
// directory's own columns.
constexpr TQueryColumn ProductColumns[] = {
    {ColumnId<TProduct, "id">(), "PRODUCT_ID", 3, "tb_products.id"},
    {ColumnId<TProduct, "name">(), "PRODUCT_NAME", 6, "tb_products.name", Always, SwitchA},
    {ColumnId<TProduct, "name">(), "PRODUCT_NAME_EAN", 6, "tb_products.fiscal_name", SwitchA},
    {ColumnId<TProduct, "ean">(), "PRODUCT_EAN", 6, "tb_products.ean"},
    {ColumnId<TProduct, "symbol">(), "PRODUCT_SYMBOL", 12, "tb_products.symbol"},
    {ColumnId<TProduct, "groups">(), "PRODUCT_GROUPS", 12, "PRODUCTGROUPSALIAS(tb_products.groups)"},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 12, "tb_products.unit_type"},
    {ColumnId<TProduct, "discount">(), "PRODUCT_DISCOUNT", 4, "tb_products.discount"},
    {ColumnId<TProduct, "net_price">(), "PRODUCT_NET_PRICE", 5, "tb_products.net_price"},
    {ColumnId<TStockItem, "purchase_price">(), "STOCKITEM_PURCHASE_PRICE", 5, "tb_stockitems.purchase_price", SwitchC},
    {ColumnId<TStockItem, "purchase_price_resolution">(), "", 2, "tb_stockitems.purchase_price_resolution", SwitchC},
    {ComputedFieldId<"stockitem_min_inventory_value">(), "STOCKITEM_MIN_INVENTORY_VALUE", 4, "{1520}", SwitchC},
    {ComputedFieldId<"stockitem_min_total_value">(), "STOCKITEM_MIN_TOTAL_VALUE", 4, "{1521}", SwitchC},
    {ComputedFieldId<"stockitem_min_available_value">(), "STOCKITEM_MIN_AVAILABLE_VALUE", 4, "{1522}", SwitchC},
    {ColumnId<TProduct, "tax_rate">(), "PRODUCT_TAX_RATE", 4, "tb_products.tax_rate"},
    {ColumnId<TProduct, "gross_price">(), "PRODUCT_GROSS_PRICE", 5, "tb_products.gross_price"},
    {ColumnId<TProduct, "price_resolution">(), "", 2, "tb_products.price_resolution"},
    {ComputedFieldId<"product_stock_item">(), "PRODUCT_STOCK_MANAGED", 3, "{489}"},
    {ComputedFieldId<"product_stock_quantity">(), "PRODUCT_STOCK_QUANTITY", 4, "{490}"},
    {ComputedFieldId<"product_quantity_in_supplies">(), "PRODUCT_QUANTITY_IN_SUPPLIES", 4, "{496}"},
    {ComputedFieldId<"product_total_quantity">(), "PRODUCT_TOTAL_QUANTITY", 4, "{497}"},
    {ComputedFieldId<"product_ordered_quantity">(), "PRODUCT_ORDERED_QUANTITY", 4, "{498}", SwitchC},
    {ComputedFieldId<"product_available_quantity">(), "PRODUCT_AVAILABLE_QUANTITY", 4, "{499}"},
    {ColumnId<TProduct, "fiscal">(), "PRODUCT_FISCAL", 1, "tb_products.fiscal"},
    {ComputedFieldId<"product_suppliers">(), "PRODUCT_SUPPLIERS", 10, "{495}"},
    {ColumnId<TProduct, "active">(), "PRODUCT_ACTIVE", 1, "tb_products.active", SwitchC},
    {ComputedFieldId<"product_name_ean">(), "PRODUCT_NAME_EAN", 6, "{500}", SwitchB},
};
// Joining the stock item with a LEFT JOIN keeps products that have none; the columns read from
// tb_stockitems are then NULL. The join goes by product_id, so the result has one row for each
// stock item that points to the product.
#define KV_PRODUCT_DIRECTORY                                                                                         \
    "tb_productsdiritems LEFT JOIN tb_products ON tb_productsdiritems.object = tb_products.id LEFT JOIN "           \
    "tb_stockitems ON tb_stockitems.product_id = tb_products.id"
// Drops directory items whose product row is missing. Use it with KV_PRODUCT_DIRECTORY, which
// starts from the directory items.
#define KV_PRODUCT_EXISTS "EXISTS (SELECT * FROM tb_products WHERE tb_productsdiritems.object = tb_products.id)"
// The same link tested from the other side: it keeps products that have a directory item. Being an
// EXISTS test and not a join, it does not repeat a product that several items point to. Use it
// with KV_PRODUCT_STOCK, which starts from tb_products.
#define KV_PRODUCT_LISTED "EXISTS (SELECT * FROM tb_productsdiritems WHERE tb_productsdiritems.object = tb_products.id)"
// Starts from the products themselves and leaves tb_productsdiritems out, so that table can be
// named only inside a subquery such as KV_PRODUCT_LISTED.
#define KV_PRODUCT_STOCK "tb_products LEFT JOIN tb_stockitems ON tb_stockitems.product_id = tb_products.id"
// Has a place for {scope} but none for {fiscal}, which is why PrepareStockScope is enough for the
// directory.
constexpr TQueryBranch ProductDirectoryFrom[] = {{KV_PRODUCT_DIRECTORY, KV_PRODUCT_EXISTS "{scope}"}};
// Only active products can be picked. The two placeholders stand side by side without a space
// because their values start with " AND ".
constexpr TQueryBranch ProductPickerFrom[] = {
    {KV_PRODUCT_DIRECTORY, KV_PRODUCT_EXISTS " AND tb_products.active{fiscal}{scope}"}};

// P0 2: products under stock management only, 3: products without.
void SetStockScope(TQueryBuild& build)
{
    // Values other than 2 and 3 add no condition, so a parameter of 1 lists products with and
    // without stock management.
    const std::int32_t scope = build.Params.Number(0);
    // The brackets around {489} matter, since the number stands for a longer SQL expression and
    // the comparison must apply to its whole result. It is the same expression that fills the
    // product_stock_item column, so the filter and the column agree.
    build.Values["scope"] = scope == 2 ? " AND ({489}) != 0" : scope == 3 ? " AND ({489}) == 0" : "";
}

// Used by both pickers. Parameter 0 sets the stock scope and parameter 1 limits the choice to
// fiscal products. In the document picker the switch changes nothing, as none of
// DocumentProductColumns depends on SwitchA; there only the condition has an effect.
bool PrepareProducts(TQueryBuild& build)
{
    SetStockScope(build);
    // In ProductColumns the switch swaps two rows that share the id of the product's name:
    // tb_products.name goes out and tb_products.fiscal_name comes in. Exactly one of them is
    // present, so the id stays unique in the result.
    build.Set(SwitchA, build.Params.Flag(1));
    // Must follow the same parameter as the switch above. Otherwise the fiscal name would be shown
    // for products that are not fiscal.
    build.Values["fiscal"] = build.Params.Flag(1) ? " AND tb_products.fiscal" : "";
    return true;
}

// A step of its own for the product directory, which leaves SwitchA off and so shows the ordinary
// name.
bool PrepareStockScope(TQueryBuild& build)
{
    SetStockScope(build);
    return true;
}

// A shorter set than ProductColumns for choosing products on a document. The gross price is given
// under the heading PRODUCT_PRICE, and price_resolution goes with it as a separate column. The
// stock quantities use the same numbered expressions as the product lists, so both show the same
// figures.
constexpr TQueryColumn DocumentProductColumns[] = {
    {ColumnId<TProduct, "id">(), "PRODUCT_ID", 3, "tb_products.id"},
    {ColumnId<TProduct, "name">(), "PRODUCT_NAME", 6, "tb_products.name"},
    {ColumnId<TProduct, "ean">(), "PRODUCT_EAN", 6, "tb_products.ean"},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 12, "tb_products.unit_type"},
    {ColumnId<TProduct, "gross_price">(), "PRODUCT_PRICE", 5, "tb_products.gross_price"},
    {ColumnId<TProduct, "price_resolution">(), "", 2, "tb_products.price_resolution"},
    {ComputedFieldId<"product_stock_item">(), "PRODUCT_STOCK_MANAGED", 3, "{489}"},
    {ComputedFieldId<"product_stock_quantity">(), "PRODUCT_STOCK_QUANTITY", 4, "{490}"},
    {ComputedFieldId<"product_quantity_in_supplies">(), "PRODUCT_QUANTITY_IN_SUPPLIES", 4, "{496}"},
    {ComputedFieldId<"product_total_quantity">(), "PRODUCT_TOTAL_QUANTITY", 4, "{497}"},
    {ComputedFieldId<"product_available_quantity">(), "PRODUCT_AVAILABLE_QUANTITY", 4, "{499}"},
    {ComputedFieldId<"product_suppliers">(), "PRODUCT_SUPPLIERS", 10, "{495}"},
    {ComputedFieldId<"product_name_ean">(), "PRODUCT_NAME_EAN", 6, "{500}"},
};
// P1 1: fiscal products only, as the picker asks for a fiscal receipt.
constexpr TQueryBranch DocumentProductFrom[] = {
    {KV_PRODUCT_STOCK, KV_PRODUCT_LISTED " AND tb_products.active{fiscal}{scope}"}};

// Net price, tax rate and gross price come from the expressions {493}, {492} and {494}, while
// ProductColumns reads the stored fields directly. A change to how prices are read therefore has
// to be considered in both tables.
constexpr TQueryColumn ProductExportColumns[] = {
    {ColumnId<TProduct, "id">(), "PRODUCT_ID", 3, "tb_products.id"},
    {ColumnId<TProduct, "name">(), "PRODUCT_NAME", 6, "tb_products.name"},
    {ColumnId<TProduct, "fiscal_name">(), "PRODUCT_FISCAL_NAME", 6, "tb_products.fiscal_name"},
    {ColumnId<TProduct, "symbol">(), "PRODUCT_SYMBOL", 12, "tb_products.symbol"},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 12, "tb_products.unit_type"},
    {ColumnId<TProduct, "discount">(), "PRODUCT_DISCOUNT", 4, "tb_products.discount"},
    {ColumnId<TProduct, "net_price">(), "PRODUCT_NET_PRICE", 5, "{493}"},
    {ColumnId<TProduct, "tax_rate">(), "PRODUCT_TAX_RATE", 4, "{492}"},
    {ColumnId<TProduct, "gross_price">(), "PRODUCT_GROSS_PRICE", 5, "{494}"},
    {ColumnId<TProduct, "fiscal">(), "PRODUCT_FISCAL", 1, "tb_products.fiscal"},
    {ComputedFieldId<"product_suppliers">(), "PRODUCT_SUPPLIERS", 10, "{495}"},
    {ColumnId<TProduct, "ean">(), "PRODUCT_EAN", 6, "tb_products.ean"},
    {ColumnId<TProduct, "producers_code">(), "PRODUCT_PRODUCERS_CODE", 6, "tb_products.producers_code"},
    {ColumnId<TProduct, "bloz">(), "PRODUCT_BLOZ", 6, "tb_products.bloz"},
    {ColumnId<TProduct, "active">(), "PRODUCT_ACTIVE", 1, "tb_products.active"},
    {ColumnId<TProduct, "remarks">(), "PRODUCT_REMARKS", 10, "tb_products.remarks"},
};
// Inactive products are exported too and marked by the active column. KV_PRODUCT_LISTED still
// limits the export to products that have a directory item.
constexpr TQueryBranch ProductExportFrom[] = {{KV_PRODUCT_STOCK, KV_PRODUCT_LISTED}};

// The row's id is that of the stock item, not of the product; the remaining columns describe the
// product. Code that acts on a picked row must treat the id accordingly.
constexpr TQueryColumn StockItemColumns[] = {
    {ColumnId<TStockItem, "id">(), "", 3, "tb_stockitems.id"},
    {ColumnId<TProduct, "name">(), "PRODUCT_NAME", 6, "tb_products.name"},
    {ColumnId<TProduct, "ean">(), "PRODUCT_EAN", 6, "tb_products.ean"},
    {ComputedFieldId<"product_name_ean">(), "PRODUCT_NAME_EAN", 6, "{500}"},
    {ColumnId<TProduct, "symbol">(), "PRODUCT_SYMBOL", 12, "tb_products.symbol"},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 12, "tb_products.unit_type"},
    {ComputedFieldId<"product_stock_quantity">(), "PRODUCT_STOCK_QUANTITY", 4, "{490}"},
    {ColumnId<TProduct, "fiscal">(), "PRODUCT_FISCAL", 1, "tb_products.fiscal"},
};
// Starting from tb_stockitems means that a product without a stock item cannot appear here,
// whereas the product lists start from the other side and keep it.
constexpr TQueryBranch StockItemFrom[] = {
    {"tb_stockitems LEFT JOIN tb_products ON tb_stockitems.product_id = tb_products.id", ""}};

// SwitchA: the current rates instead of the rate table.
constexpr TQueryColumn CurrencyColumns[] = {
    {ColumnId<TCurrency, "id">(), "CURRENCY_ID", 3, "tb_currencies.id"},
    {ColumnId<TCurrency, "name_pl">(), "CURRENCY_NAME_PL", 6, "tb_currencies.name_pl"},
    {ColumnId<TCurrency, "name_en">(), "CURRENCY_NAME_EN", 6, "tb_currencies.name_en"},
    {ColumnId<TCurrency, "iso">(), "CURRENCY_ISO", 12, "tb_currencies.iso"},
    {ColumnId<TCurrency, "nbp_table">(), "CURRENCY_TABLE", 12, "tb_currencies.nbp_table", Always, SwitchA},
    {ColumnId<TCurrency, "current_rate">(), "CURRENCY_CURRENT_RATE", 4, "tb_currencies.current_rate", SwitchA},
    {ColumnId<TCurrency, "rate_date">(), "CURRENCY_RATE_DATE", 8, "tb_currencies.rate_date", SwitchA},
    {ColumnId<TCurrency, "current_table_no">(), "CURRENCY_CURRENT_TABLE_NO", 12, "tb_currencies.current_table_no", SwitchA},
};
// Serves both currency queries. They differ only in SwitchA, which replaces the table column with
// the current rate, its date and its table number.
constexpr TQueryBranch CurrencyFrom[] = {{"tb_currencies", ""}};

// Only the id and description are stored fields read directly; the document, currency and customer
// count are computed by numbered expressions for each cycle.
constexpr TQueryColumn InvoiceCycleColumns[] = {
    {ColumnId<TInvoiceCycleBase, "id">(), "", 3, "tb_invoicecycles.id"},
    {ColumnId<TInvoiceCycleBase, "description">(), "INVOICECYCLE_DESCRIPTION", 6, "tb_invoicecycles.description"},
    {ComputedFieldId<"invoicecycle_document_alias">(), "INVOICECYCLE_DOCUMENT_ALIAS", 12, "{1429}"},
    {ComputedFieldId<"invoicecycle_currency">(), "INVOICECYCLE_CURRENCY", 12, "{1427}"},
    {ComputedFieldId<"invoicecycle_customer_count">(), "INVOICECYCLE_CUSTOMER_COUNT", 12, "{1428}"},
};
constexpr TQueryBranch InvoiceCycleFrom[] = {{"tb_invoicecycles", ""}};

// Returns nothing but ids, so whoever needs a rate's details has to load the object by its id.
constexpr TQueryColumn InterestRateColumns[] = {{ColumnId<TInterestRate, "id">(), "", 3, "tb_interestrates.id"}};
constexpr TQueryBranch InterestRateFrom[] = {{"tb_interestrates", ""}};

// SwitchA: names only.
constexpr TQueryColumn PriceListColumns[] = {
    {ColumnId<TPriceList, "id">(), "", 3, "tb_pricelists.id"},
    {ColumnId<TPriceList, "name">(), "PRICELIST_NAME", 6, "tb_pricelists.name"},
    {ColumnId<TPriceList, "type">(), "PRICELIST_TYPE", 12, "PRICELISTTYPEALIAS(tb_pricelists.type, {L})", Always, SwitchA},
    {ComputedFieldId<"pricelist_size">(), "PRICELIST_SIZE", 3, "{2295}", Always, SwitchA},
};
// {type} is the whole WHERE text, so its value must not begin with AND, unlike the optional
// conditions of the customer and product lists.
constexpr TQueryBranch PriceListFrom[] = {{"tb_pricelists", "{type}"}};

// Used by the price list view and its picker, which share columns and branch.
bool PreparePriceLists(TQueryBuild& build)
{
    // With a type given, {N0} inside the text is replaced by that same parameter: 2 leads to
    // tb_pricelists.type = 2.
    build.Values["type"] = build.Params.Flag(0) ? "tb_pricelists.type = {N0}" : "";
    return true;
}

// Kept apart from PriceListFrom because the PriceListNames query has no prepare step, so nothing
// would fill a {type} placeholder.
constexpr TQueryBranch PriceListNameFrom[] = {{"tb_pricelists", ""}};

// SwitchA: active assistants only.
constexpr TQueryColumn AssistantColumns[] = {
    {ColumnId<TCustomerAssistant, "id">(), "", 3, "tb_customerassistants.id"},
    {ColumnId<TCustomerAssistant, "full_name">(), "CUSTOMERASSISTANT_FULL_NAME", 6, "tb_customerassistants.full_name"},
    {ColumnId<TCustomerAssistant, "active">(), "CUSTOMERASSISTANT_ACTIVE", 1, "tb_customerassistants.active", Always, SwitchA},
};
constexpr TQueryBranch AssistantFrom[] = {{"tb_customerassistants", ""}};
// This condition does the filtering; SwitchA only removes the active column, which would hold 1 in
// every row. A query for active assistants needs both.
constexpr TQueryBranch ActiveAssistantFrom[] = {{"tb_customerassistants", "tb_customerassistants.active == 1"}};

// The columns are taken as variable arguments because the preprocessor splits at commas inside
// braces; __VA_ARGS__ puts the pieces together again. At least one column must be passed, and the
// id column is always placed first.
#define KV_COUNTRY_COLUMNS(name, ...)                                                                                \
    constexpr TQueryColumn name[] = {{ColumnId<TCountry, "id">(), "", 3, "tb_countries.id"}, __VA_ARGS__};
// The macro ends with its own semicolon, so its uses have none. The tables differ only in which
// name fields follow the id.
KV_COUNTRY_COLUMNS(CountryValueColumns, {ColumnId<TCountry, "value">(), "", 12, "tb_countries.value"})
KV_COUNTRY_COLUMNS(CountryAllColumns, {ColumnId<TCountry, "value">(), "", 12, "tb_countries.value"}, {ColumnId<TCountry, "pl">(), "", 12, "tb_countries.pl"},
                   {ColumnId<TCountry, "en">(), "", 12, "tb_countries.en"}, {ColumnId<TCountry, "de">(), "", 12, "tb_countries.de"},
                   {ColumnId<TCountry, "nl">(), "", 12, "tb_countries.nl"})
KV_COUNTRY_COLUMNS(CountryPlColumns, {ColumnId<TCountry, "pl">(), "", 12, "tb_countries.pl"})
KV_COUNTRY_COLUMNS(CountryEnColumns, {ColumnId<TCountry, "en">(), "", 12, "tb_countries.en"})
KV_COUNTRY_COLUMNS(CountryDeColumns, {ColumnId<TCountry, "de">(), "", 12, "tb_countries.de"})
KV_COUNTRY_COLUMNS(CountryNlColumns, {ColumnId<TCountry, "nl">(), "", 12, "tb_countries.nl"})
constexpr TQueryBranch CountryFrom[] = {{"tb_countries", ""}};

using Q = Protocol::TPredefinedQuery;

// An entry ties a query id to its columns and branches, optionally followed by a number, the
// starting switches and a prepare step. A branch with a named placeholder such as {scope} or
// {range} needs a prepare step that fills that name, so change the two together. Shared column
// tables get their shape here: CustomerColumns serves the directory with SwitchC on and the picker
// without it.
constexpr TQueryDefinition Definitions[] = {
    {Q::ReadyTexts, MemoColumns, MemoFrom},
    {Q::Users, UserColumns, UserFrom},
    {Q::Sessions, SessionColumns, SessionFrom, -1, Always, PrepareSessions},
    {Q::LoginHistory, HistoryColumns, HistoryFrom, -1, Always, PrepareLoginHistory},
    {Q::CustomerDirectory, CustomerColumns, CustomerDirectoryFrom, -1, SwitchC, PrepareCustomers},
    {Q::ProductDirectory, ProductColumns, ProductDirectoryFrom, -1, SwitchC, PrepareStockScope},
    {Q::CustomersExport, CustomerExportColumns, CustomerExportFrom},
    {Q::ProductsExport, ProductExportColumns, ProductExportFrom},
    {Q::Currencies, CurrencyColumns, CurrencyFrom},
    {Q::CurrentRates, CurrencyColumns, CurrencyFrom, -1, SwitchA},
    {Q::CustomerPicker, CustomerColumns, CustomerPickerFrom, -1, Always, PrepareCustomers},
    {Q::ProductPicker, ProductColumns, ProductPickerFrom, -1, SwitchB, PrepareProducts},
    {Q::DocumentProductPicker, DocumentProductColumns, DocumentProductFrom, -1, Always, PrepareProducts},
    {Q::InvoiceCycles, InvoiceCycleColumns, InvoiceCycleFrom},
    {Q::InterestRates, InterestRateColumns, InterestRateFrom},
    {Q::PriceLists, PriceListColumns, PriceListFrom, -1, Always, PreparePriceLists},
    {Q::PriceListPicker, PriceListColumns, PriceListFrom, -1, Always, PreparePriceLists},
    {Q::PriceListNames, PriceListColumns, PriceListNameFrom, -1, SwitchA},
    {Q::CustomerAssistants, AssistantColumns, AssistantFrom},
    {Q::ActiveCustomerAssistants, AssistantColumns, ActiveAssistantFrom, -1, SwitchA},
    {Q::StockItems, StockItemColumns, StockItemFrom},
    {Q::CountriesStoredName, CountryValueColumns, CountryFrom},
    {Q::CountriesAllNames, CountryAllColumns, CountryFrom},
    {Q::CountriesPolish, CountryPlColumns, CountryFrom},
    {Q::CountriesEnglish, CountryEnColumns, CountryFrom},
    {Q::CountriesGerman, CountryDeColumns, CountryFrom},
    {Q::CountriesDutch, CountryNlColumns, CountryFrom},
};

// The dictionaries' lists size their columns from the shared view table.
static_assert(ViewsMatchQueries(Definitions, Protocol::ListViews::Dictionaries),
              "a dictionary list's view and its query disagree on the columns");
// Only the listed views are compared, and only at compile time. The SQL texts themselves are plain
// strings to the compiler, so a mistyped table name passes.
static_assert(ViewsMatchQueries(Definitions, Protocol::StockListViews::SystemViews),
              "the stock items pick's view and its query disagree on the columns");
// InvoiceCycles is a single view and not an array, so it is wrapped in a span of length 1 to suit
// the check.
static_assert(ViewsMatchQueries(Definitions, std::span(&Protocol::ListViews::InvoiceCycles, 1)),
              "the cycles list's view and its query disagree on the columns");

} // namespace

// The way out of the unnamed namespace, which keeps Definitions from clashing with the table of
// the same name in the warehouse queries.
std::span<const TQueryDefinition> SystemQueries()
{
    // The span points into a constexpr array with static storage, so nothing is copied and it
    // stays valid while the program runs.
    return Definitions;
}

} // namespace Gxserver
