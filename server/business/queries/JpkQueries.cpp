// The invoice selections of the JPK files: query 109 (JPK_FA) and query 116 (JPK_V7), each a
// union of the document kinds ticked, restricted by a chosen date and the currency.
#include "server/business/queries/QueryBuild.h"
#include "server/business/queries/QueryFamilies.h"
#include "server/business/queries/SalesQueryTexts.h"
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/schema/CoreSchemaTables.h"

#include <array>

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoiceData;
using Gxdataspace::TCustomer;
using Gxdataspace::TSaleDocumentData;

namespace {

// Labels of the value columns; SwitchC: the correcting invoices come first and name them.
#define KV_JPK_VALUES(net, tax, gross)                                                                               \
    TQueryColumn{ComputedFieldId<"regularinvoice_net_value">(), "REGULARINVOICE_NET_VALUE", 4, net, Always, SwitchC},                                         \
        TQueryColumn{ComputedFieldId<"regularinvoice_tax_amount">(), "REGULARINVOICE_TAX_AMOUNT", 4, tax, Always, SwitchC},                                    \
        TQueryColumn{ComputedFieldId<"regularinvoice_gross_value">(), "REGULARINVOICE_GROSS_VALUE", 4, gross, Always, SwitchC},                                 \
        TQueryColumn{ComputedFieldId<"crtinvoice_net_value">(), "CRTINVOICE_NET_VALUE", 4, net, SwitchC},                                                \
        TQueryColumn{ComputedFieldId<"crtinvoice_tax_amount">(), "CRTINVOICE_TAX_AMOUNT", 4, tax, SwitchC},                                               \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ComputedFieldId<"crtinvoice_gross_value">(), "CRTINVOICE_GROSS_VALUE", 4, gross, SwitchC                                                           \
    }
// No text here contains "|", so each serves all branches of a query. Both column lists can share
// it because every branch has tb_basicdocumentdata among its tables. The last column has no comma
// after it, as the place of use adds one.
#define KV_JPK_CURRENCY_COLUMNS                                                                                      \
    TQueryColumn{ColumnId<TBasicDocumentData, "base_currency">(), "BASICDOCUMENTDATA_BASE_CURRENCY", 3, "tb_basicdocumentdata.base_currency"},                 \
        TQueryColumn{ColumnId<TBasicDocumentData, "recalc_currency">(), "BASICDOCUMENTDATA_RECALC_CURRENCY", 3, "tb_basicdocumentdata.recalc_currency"},         \
        TQueryColumn{ColumnId<TBasicDocumentData, "recalc_between_currencies">(), "BASICDOCUMENTDATA_RECALC_BETWEEN_CURRENCIES", 1,                                        \
                     "tb_basicdocumentdata.recalc_between_currencies"},                                              \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ListColumnId<"BASICINVOICE_CURRENCY">(), "BASICINVOICE_CURRENCY", 12, "{1826}"                                                                 \
    }
#define KV_DOCUMENT_TYPE_ALIAS "DOCUMENTTYPEALIAS(tb_basicdocumentdata.document_type)"

// Branches: regular invoices, margin invoices, correcting invoices.
constexpr TQueryColumn JpkFaColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objid"), "", 3, "tb_regularinvoices.id|tb_margininvoices.id|tb_crtinvoices.id"},
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "28|35|58"},
    {ColumnId<TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"},
    {ColumnId<TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"},
    {ColumnId<TSaleDocumentData, "date_of_sale">(), "SALEDOCUMENTDATA_DATE_OF_SALE", 8, "{1928}|{1928}|-2209161600"},
    {ColumnId<TBasicInvoiceData, "vat_date">(), "BASICINVOICEDATA_VAT_DATE", 8, "tb_basicinvoicedata.vat_date"},
    {ColumnId<TBasicDocumentData, "document_type">(), "BASICDOCUMENTDATA_DOCUMENT_TYPE", 12, KV_DOCUMENT_TYPE_ALIAS},
    {ListColumnId<"BASICINVOICE_JPK_INVOICE_TYPE">(), "BASICINVOICE_JPK_INVOICE_TYPE", 12,
     "JPKINVOICETYPEALIAS(JPKINVOICETYPE(tb_basicdocumentdata.document_type, tb_basicinvoicedata.scope, {N9}))"},
    {ColumnId<TBasicDocumentData, "recipient">(), "BASICDOCUMENTDATA_RECIPIENT", 6, "{293}|{557}|{1179}"},
    {ColumnId<TCustomer, "nip">(), "CUSTOMER_NIP", 6, "{295}|{559}|{1181}"},
    KV_JPK_VALUES("{273}|{543}|{1163}", "{274}|0|{1164}", "{275}|{543}|{1165}"),
    KV_JPK_CURRENCY_COLUMNS,
};

// Branches: regular invoices, margin invoices, correcting invoices, daily reports, RR invoices.
constexpr TQueryColumn JpkV7Columns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objid"), "", 3, "tb_regularinvoices.id|tb_margininvoices.id|tb_crtinvoices.id|tb_dailyreports.id|tb_rrinvoices.id"},
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "28|35|58|38|45"},
    {ColumnId<TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"},
    {ColumnId<TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"},
    {ColumnId<TSaleDocumentData, "date_of_sale">(), "SALEDOCUMENTDATA_DATE_OF_SALE", 8,
     "{1928}|{1928}|-2209161600|tb_dailyreportdata.date_of_sale|-2209161600"},
    {ColumnId<TBasicInvoiceData, "vat_date">(), "BASICINVOICEDATA_VAT_DATE", 8,
     "tb_basicinvoicedata.vat_date|tb_basicinvoicedata.vat_date|tb_basicinvoicedata.vat_date|"
     "tb_basicinvoicedata.vat_date|tb_basicdocumentdata.date_of_issue"},
    {ColumnId<TBasicDocumentData, "document_type">(), "BASICDOCUMENTDATA_DOCUMENT_TYPE", 12, KV_DOCUMENT_TYPE_ALIAS},
    {ColumnId<TBasicDocumentData, "recipient">(), "BASICDOCUMENTDATA_RECIPIENT", 6, "{293}|{557}|{1179}|''|{759}"},
    {ColumnId<TCustomer, "nip">(), "CUSTOMER_NIP", 6, "{295}|{559}|{1181}|''|{761}"},
    {ColumnId<TBasicInvoiceData, "territoriality">(), "BASICINVOICEDATA_TERRITORIALITY", 12,
     "TRANSACTIONALIAS(tb_basicinvoicedata.territoriality, {L})|TRANSACTIONALIAS(0, {L})|"
     "TRANSACTIONALIAS(tb_basicinvoicedata.territoriality, {L})|TRANSACTIONALIAS(0, {L})|TRANSACTIONALIAS(0, {L})"},
    {ColumnId<TBasicInvoiceData, "procedures">(), "BASICINVOICEDATA_PROCEDURES", 12, "{2713}|{2713}|{2713}|{2713}|''"},
    {ColumnId<TBasicInvoiceData, "product_groups">(), "BASICINVOICEDATA_PRODUCT_GROUPS", 12,
     "PRODUCTGROUPSALIAS(tb_basicinvoicedata.product_groups)|PRODUCTGROUPSALIAS(tb_basicinvoicedata.product_groups)|"
     "PRODUCTGROUPSALIAS(tb_basicinvoicedata.product_groups)|PRODUCTGROUPSALIAS(tb_basicinvoicedata.product_groups)|"
     "''"},
    KV_JPK_VALUES("{273}|{543}|{1163}|{603}|{735}", "{274}|0|{1164}|{604}|{736}", "{275}|{543}|{1165}|{605}|{737}"),
    KV_JPK_CURRENCY_COLUMNS,
    {ListColumnId<"BASICINVOICE_FISCAL_RECEIPT">(), "BASICINVOICE_FISCAL_RECEIPT", 1, "{279}|0|0|0|0"},
    {ColumnId<TBasicInvoiceData, "ksef_status">(), "BASICINVOICEDATA_KSEF_STATUS", 12, KV_KSEF_STATUS},
};

// The table name must be a string literal, since the parts are joined by the compiler. A branch
// may append further tables, as the RR invoices do with tb_rrinvoicedata.
#define KV_JPK_SALE_FROM(table) table ", tb_basicdocumentdata, tb_basicinvoicedata, tb_saledocumentdata"
// Ends in AND, so a further condition has to follow at once; each use adds the join of its kind's
// own data table.
#define KV_JPK_HEAD_JOINS(table)                                                                                     \
    "tb_basicdocumentdata.id = " table ".basic_document_data AND tb_basicinvoicedata.id = " table                  \
    ".basic_invoice_data AND "
#define KV_JPK_SALE_JOINS(table) KV_JPK_HEAD_JOINS(table) "tb_saledocumentdata.id = " table ".sale_document_data"
#define KV_JPK_CRT_FROM "tb_crtinvoices, tb_basicdocumentdata, tb_basicinvoicedata, tb_crtdocumentdata"
#define KV_JPK_CRT_JOINS KV_JPK_HEAD_JOINS("tb_crtinvoices") "tb_crtdocumentdata.id = tb_crtinvoices.crt_document_data"
// Filled from the one list that PrepareJpk builds, so the branches using it share the same codes:
// with parameters 2 and 6 ticked in the JPK_V7 query, regular invoices and daily reports both test
// IN (1,10).
#define KV_KINDS " AND tb_basicdocumentdata.document_type IN ({kinds})"
// An always true term for branches asked for by a single parameter, where the choice of the branch
// already settles the kind.
#define KV_NO_KINDS " AND 1"
// The filter must be empty or start with " AND". Nothing separates it from {B} either, which is
// why the branch value made in PrepareJpk starts with " AND" as well.
#define KV_JPK_TAIL(filter) " AND NOT tb_basicdocumentdata.duplicate AND " KV_NUMBERED filter "{B}"
// Used by the JPK_V7 branches except RR invoices, which filter on printed_by instead; the JPK_FA
// branches pass an empty filter.
#define KV_NOT_OSS " AND tb_basicinvoicedata.oss = 0"

// The position of a branch ties three tables together: the parts between "|" in JpkFaColumns, this
// list and JpkFaBranches. Moving an entry in one of them means moving it in all.
constexpr TQueryBranch JpkFaFrom[] = {
    {KV_JPK_SALE_FROM("tb_regularinvoices"), KV_JPK_SALE_JOINS("tb_regularinvoices") KV_KINDS KV_JPK_TAIL("")},
    {KV_JPK_SALE_FROM("tb_margininvoices"), KV_JPK_SALE_JOINS("tb_margininvoices") KV_NO_KINDS KV_JPK_TAIL("")},
    {KV_JPK_CRT_FROM, KV_JPK_CRT_JOINS KV_NO_KINDS KV_JPK_TAIL("")},
};
// Must keep the order of JpkV7Columns and JpkV7Branches. Its third entry is the correcting
// invoices, as in JpkFaFrom, because both queries share CrtInvoiceBranch. Daily reports take their
// sale date from tb_dailyreportdata, so they join that table in place of tb_saledocumentdata.
constexpr TQueryBranch JpkV7From[] = {
    {KV_JPK_SALE_FROM("tb_regularinvoices"), KV_JPK_SALE_JOINS("tb_regularinvoices") KV_KINDS KV_JPK_TAIL(KV_NOT_OSS)},
    {KV_JPK_SALE_FROM("tb_margininvoices"),
     KV_JPK_SALE_JOINS("tb_margininvoices") KV_NO_KINDS KV_JPK_TAIL(KV_NOT_OSS)},
    {KV_JPK_CRT_FROM, KV_JPK_CRT_JOINS KV_NO_KINDS KV_JPK_TAIL(KV_NOT_OSS)},
    {"tb_dailyreports, tb_basicdocumentdata, tb_basicinvoicedata, tb_dailyreportdata",
     KV_JPK_HEAD_JOINS("tb_dailyreports") "tb_dailyreportdata.id = tb_dailyreports.daily_report_data" KV_KINDS
         KV_JPK_TAIL(KV_NOT_OSS)},
    {KV_JPK_SALE_FROM("tb_rrinvoices") ", tb_rrinvoicedata",
     KV_JPK_SALE_JOINS("tb_rrinvoices") " AND tb_rrinvoicedata.id = tb_rrinvoices.rr_invoice_data" KV_KINDS
         KV_JPK_TAIL(" AND tb_basicdocumentdata.printed_by = 0")},
};

constexpr const char* IssueDate = "tb_basicdocumentdata.date_of_issue";
constexpr const char* VatDate = "tb_basicinvoicedata.vat_date";

// A branch of a JPK query: when it is present and which date column each date kind (1, 2, 3) uses.
struct TJpkBranch
{
    // One ticked bit is enough. Bit(2) | Bit(3) | Bit(7) is 4 + 8 + 128 = 140, and parameter 3
    // alone, bit 8, already brings the branch in.
    std::uint32_t Flags; // bits of the parameters that ask for it
    // Indexed by the date kind less 1. Where the kind's sale date column shows only a constant,
    // the second entry is the issue date, so that choosing the sale date still restricts the
    // branch.
    std::array<const char*, 3> DateColumns;
};

// A kind flag: its parameter and the document kind code it adds to the kind list.
struct TJpkKind
{
    std::size_t Parameter;
    std::int32_t Code;
};

// The parameter must be below 32, the width of the mask.
constexpr std::uint32_t Bit(std::size_t parameter)
{
    return std::uint32_t{1} << parameter;
}

// Parameter positions and kind codes are separate numberings: parameter 4 stands for code 5, and
// parameter 5 for code 9.
constexpr TJpkKind JpkFaKinds[] = {{2, 1}, {3, 2}, {4, 5}, {5, 9}};
constexpr TJpkBranch JpkFaBranches[] = {
    {Bit(2) | Bit(3), {IssueDate, "{1928}", VatDate}},
    {Bit(5), {IssueDate, "{1928}", VatDate}},
    {Bit(4), {IssueDate, IssueDate, VatDate}},
};
constexpr TJpkKind JpkV7Kinds[] = {{2, 1}, {3, 2}, {4, 5}, {5, 9}, {6, 10}, {7, 8}, {8, 3}};
// Seven kinds share five branches, as parameters 2, 3 and 7 all read the regular invoices' table
// and are told apart by the kind list. Every parameter in JpkV7Kinds needs its bit in some entry
// here, or ticking it would select nothing.
constexpr TJpkBranch JpkV7Branches[] = {
    {Bit(2) | Bit(3) | Bit(7), {IssueDate, "{1928}", VatDate}},
    {Bit(5), {IssueDate, "{1928}", VatDate}},
    {Bit(4), {IssueDate, IssueDate, VatDate}},
    {Bit(6), {IssueDate, "tb_dailyreportdata.date_of_sale", VatDate}},
    {Bit(8), {IssueDate, IssueDate, IssueDate}},
};
// Holds for both queries, whose first three branches come in the same order.
constexpr std::size_t CrtInvoiceBranch = 2;
// Positions up to 9 are read: the date kind of JPK_V7 is parameter 9, and a JPK_FA column uses
// {N9}.
constexpr std::size_t JpkParameterCount = 10;

// Turns the request's parameters into the branches to run and the condition of each. It returns
// false when there is nothing to run: too few parameters or no kind ticked. The caller's currency
// text must be a complete condition, as it is placed after an AND.
bool PrepareJpk(TQueryBuild& build, std::span<const TJpkKind> kinds, std::span<const TJpkBranch> branches,
                std::size_t dateKindParameter, const std::string& currency)
{
    if (build.Params.Count() < JpkParameterCount) {
        return false;
    }
    std::uint32_t ticked = 0;
    std::string kindList;
    // For JPK_V7 with parameters 2, 4 and 8 ticked, the mask becomes 4 + 16 + 256 = 276 and the
    // list "1,5,3".
    for (const TJpkKind& kind : kinds) {
        if (build.Params.Flag(kind.Parameter)) {
            ticked |= Bit(kind.Parameter);
            kindList += (kindList.empty() ? "" : ",") + std::to_string(kind.Code);
        }
    }
    // The list is empty only when nothing is ticked; then no branch is chosen either, so an empty
    // IN () is not put to use.
    build.Values["kinds"] = kindList;
    const std::int32_t dateKind = build.Params.Number(dateKindParameter);
    const auto [from, to] = build.Params.DateRange(0);
    for (std::size_t branch = 0; branch < branches.size(); ++branch) {
        if ((branches[branch].Flags & ticked) == 0) {
            continue;
        }
        // Branches are added in ascending order, which the label choice after the loop relies on.
        build.Branches.push_back(branch);
        // Remains as it is when the date kind lies outside 1 to 3, so the branch is then not
        // restricted by date.
        std::string date = " AND 1";
        if (dateKind >= 1 && dateKind <= 3) {
            const std::string column = branches[branch].DateColumns[static_cast<std::size_t>(dateKind - 1)];
            // Both ends of the range are included. Date kind 2 on the daily reports gives
            // tb_dailyreportdata.date_of_sale >= from AND tb_dailyreportdata.date_of_sale <= to.
            date = " AND " + column + " >= " + std::to_string(from) + " AND " + column + " <= " + std::to_string(to);
        }
        build.BranchValues[branch] = date + " AND " + currency;
    }
    // A union takes its column names from its first SELECT, so the labels follow the first chosen
    // branch. Parameters 4 and 6 of JPK_V7 give branches 2 and 3, hence the correcting invoices'
    // labels; 3 and 4 give 0 and 2, hence the regular ones. The emptiness test comes first because
    // front() on an empty list is undefined.
    build.Set(SwitchC, !build.Branches.empty() && build.Branches.front() == CrtInvoiceBranch);
    return !build.Branches.empty();
}

// Parameter 7 takes precedence over 8, which serves both as the test and as the currency compared.
// With neither set, the condition stays "1" and lets every currency through.
bool PrepareJpkFa(TQueryBuild& build)
{
    std::string currency = "1";
    if (build.Params.Flag(7)) {
        currency = "{1827}";
    } else if (build.Params.Flag(8)) {
        currency = "tb_basicdocumentdata.base_currency == {N8}";
    }
    return PrepareJpk(build, JpkFaKinds, JpkFaBranches, 6, currency);
}

// The currency condition is fixed here, since parameters 7 and 8 are kind flags in this query. For
// the same reason the date kind sits at 9, not at 6 as in JPK_FA.
bool PrepareJpkV7(TQueryBuild& build)
{
    return PrepareJpk(build, JpkV7Kinds, JpkV7Branches, 9, "{1827}");
}

using Q = Protocol::TPredefinedQuery;

// Each row must pair columns and branches with the function that prepares the same query, because
// the branch numbers it picks index both.
constexpr TQueryDefinition Definitions[] = {
    {Q::JpkFaInvoices, JpkFaColumns, JpkFaFrom, -1, Always, PrepareJpkFa},
    {Q::JpkV7Invoices, JpkV7Columns, JpkV7From, -1, Always, PrepareJpkV7},
};

} // namespace

// The span points at a constant array that lives as long as the program, so a caller may keep it.
std::span<const TQueryDefinition> JpkQueries()
{
    return Definitions;
}

} // namespace Gxserver
