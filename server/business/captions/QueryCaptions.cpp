#include "server/business/captions/QueryCaptions.h"

namespace Gxserver {

namespace {

constexpr TCodeCaption CsvListQueries[] = {
    {18, "QRY_CUSTOMERS_CSVLIST"},       {19, "QRY_PRODUCTS_CSVLIST"},
    {46, "QRY_VAT_CSVLIST"},             {47, "QRY_VAT_MP_CSVLIST"},
    {48, "QRY_PROFORMA_CSVLIST"},        {49, "QRY_INTERNAL_CSVLIST"},
    {50, "QRY_VAT_RR_CSVLIST"},          {51, "QRY_MARGIN_CSVLIST"},
    {52, "QRY_RECEIPT_CSVLIST"},         {53, "QRY_CRT_CSVLIST"},
    {54, "QRY_NOTE_CSVLIST"},            {55, "QRY_DAILY_CSVLIST"},
    {62, "QRY_KP_CSVLIST"},              {63, "QRY_KW_CSVLIST"},
    {64, "QRY_REMITTANCES_CSVLIST"},     {70, "QRY_REMINDERS_CSVLIST"},
    {71, "QRY_DEMANDS_CSVLIST"},         {72, "QRY_INTERESTNOTES_CSVLIST"},
    {77, "QRY_ACCOUNTINGNOTES_CSVLIST"}, {88, "QRY_GDNS_CSVLIST"},
    {89, "QRY_GRNS_CSVLIST"},            {90, "QRY_GDN_CRTS_CSVLIST"},
    {91, "QRY_GRN_CRTS_CSVLIST"},        {94, "QRY_FISCALRECEIPTS_CSVLIST"},
    {101, "QRY_ORDERS_CSVLIST"},
};

} // namespace

const TCaptionTable QueryCaptions{"QUERYALIASES", CsvListQueries};

std::string QueryAlias(Velmocommons::TShellIndex shell, std::int64_t queryId)
{
    return CodeCaption(QueryCaptions, queryId, shell);
}

std::string ObjectAlias(std::int64_t)
{
    return {};
}

} // namespace Gxserver
