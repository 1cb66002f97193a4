/*
 * Ties the ids of the CSV list queries to caption keys and looks a caption up in the shell the
 * caller names. An id outside the table gives an empty caption. A new row also needs a text for
 * its key in section QUERYALIASES in both languages, and it raises the count of 25 that the tests
 * expect.
 */
#include "server/business/captions/QueryCaptions.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

namespace Gxserver {

namespace {

using enum Protocol::TPredefinedQuery;
using Protocol::Code;

// Rows stand in ascending order of query id, from 18 to 101. The code is the only link between a
// query and its key: id 77 leads to QRY_ACCOUNTINGNOTES_CSVLIST, which reads "Accounting notes" in
// the English shell.
constexpr TCodeCaption CsvListQueries[] = {
    {Code(CustomersExport), "QRY_CUSTOMERS_CSVLIST"},
    {Code(ProductsExport), "QRY_PRODUCTS_CSVLIST"},
    {Code(VatInvoicesExport), "QRY_VAT_CSVLIST"},
    {Code(VatMpInvoicesExport), "QRY_VAT_MP_CSVLIST"},
    {Code(ProformaInvoicesExport), "QRY_PROFORMA_CSVLIST"},
    {Code(InternalInvoicesExport), "QRY_INTERNAL_CSVLIST"},
    {Code(VatRrInvoicesExport), "QRY_VAT_RR_CSVLIST"},
    {Code(MarginInvoicesExport), "QRY_MARGIN_CSVLIST"},
    {Code(ReceiptsExport), "QRY_RECEIPT_CSVLIST"},
    {Code(CorrectingInvoicesExport), "QRY_CRT_CSVLIST"},
    {Code(CorrectingNotesExport), "QRY_NOTE_CSVLIST"},
    {Code(DailyReportsExport), "QRY_DAILY_CSVLIST"},
    {Code(IncomingPaymentReceiptsExport), "QRY_KP_CSVLIST"},
    {Code(OutgoingPaymentReceiptsExport), "QRY_KW_CSVLIST"},
    {Code(RemittanceFormsExport), "QRY_REMITTANCES_CSVLIST"},
    {Code(RemindersExport), "QRY_REMINDERS_CSVLIST"},
    {Code(DemandsExport), "QRY_DEMANDS_CSVLIST"},
    {Code(InterestNotesExport), "QRY_INTERESTNOTES_CSVLIST"},
    {Code(AccountingNotesExport), "QRY_ACCOUNTINGNOTES_CSVLIST"},
    {Code(GoodsDispatchedNotesExport), "QRY_GDNS_CSVLIST"},
    {Code(GoodsReceivedNotesExport), "QRY_GRNS_CSVLIST"},
    {Code(GoodsDispatchedCorrectionsExport), "QRY_GDN_CRTS_CSVLIST"},
    {Code(GoodsReceivedCorrectionsExport), "QRY_GRN_CRTS_CSVLIST"},
    {Code(FiscalReceiptsExport), "QRY_FISCALRECEIPTS_CSVLIST"},
    {Code(OrdersExport), "QRY_ORDERS_CSVLIST"},
};

} // namespace

const TCaptionTable QueryCaptions{"QUERYALIASES", CsvListQueries};

std::string QueryAlias(Velmocommons::TShellIndex shell, std::int64_t queryId)
{
    return CodeCaption(QueryCaptions, queryId, shell);
}

// The parameter has no name because the answer does not depend on it.
std::string ObjectAlias(std::int64_t)
{
    return {};
}

} // namespace Gxserver
