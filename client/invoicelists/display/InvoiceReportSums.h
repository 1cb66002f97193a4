#pragma once

#include "client/invoicelists/display/InvoiceSumBans.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the invoices list adds to its reports, free of Qt: the report title's key by view, and the
// sums line under the rows: a reported currency column gets the sum of the report's rows, a number
// that several shown rows carry counted once (TInvoiceSumBans, built once over the shown rows for
// every summed column), formatted with two decimals and thousands grouped; other reported columns
// get an empty cell. Rows of more than one currency get no sums line. Any thread.
namespace Clientinvoicelists {

// The key in [INVOICESLISTWND] of the view kind's report title; the all-documents title's for a
// kind outside the list.
const char* InvoiceReportTitleKey(std::uint32_t viewKind);

struct TReportColumn
{
    std::uint32_t id = 0;
    std::uint32_t type = 0;
};

// The cells of the sums line for the reported columns (in result order), over rows (the report's,
// in display order) and shown (every shown row); none when the rows have more than one currency.
std::optional<std::vector<std::string>> InvoiceReportSumsLine(std::span<Datacore::TSelectRecord* const> rows,
                                                              std::span<Datacore::TSelectRecord* const> shown,
                                                              const std::vector<TReportColumn>& columns,
                                                              TInvoiceSumBans& bans,
                                                              const Velmocommons::TFormatSettings& format);

// The same line for a list whose rows are each counted, its currency in currencyColumn (0: the
// invoices list's).
std::optional<std::vector<std::string>> ReportSumsLine(std::span<Datacore::TSelectRecord* const> rows,
                                                       const std::vector<TReportColumn>& columns,
                                                       std::uint32_t currencyColumn,
                                                       const Velmocommons::TFormatSettings& format);

} // namespace Clientinvoicelists
