/*
 * Builds the sums line of a report and picks the key of its title. Both public sums functions run
 * through SumsLine and differ in the currency column and in whether bans keep a shared number from
 * being added twice. SumsLine first checks for a single currency, then works out once which rows
 * count, and finally adds up each currency column over those rows and formats it. The cells come
 * out in the order of the reported columns.
 */
#include "client/invoicelists/display/InvoiceReportSums.h"

#include "client/commons/reports/ExportTexts.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Clientinvoicelists {

namespace {

// The rows that add to the sums: with bans, each shared number's first row only. The rows of one
// result carry the same columns, so one pass serves every summed column.
std::vector<char> CountedRows(std::span<Datacore::TSelectRecord* const> rows, TInvoiceSumBans* bans)
{
    std::vector<char> counted(rows.size(), 1);
    // Without bans every row counts.
    if (bans == nullptr) {
        return counted;
    }
    // Counts marks a number as taken, so the marks must be cleared before each pass. For rows
    // numbered A, B, A the result is 1, 1, 0: the order of rows decides which one is counted.
    bans->StartColumn();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        counted[i] = bans->Counts(*rows[i]) ? 1 : 0;
    }
    return counted;
}

// The column's sum over the counted rows; a cell that is no number adds nothing.
double ColumnSum(std::span<Datacore::TSelectRecord* const> rows, int index, const std::vector<char>& counted)
{
    double sum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Datacore::TSelectField* field = rows[i]->GetField(index);
        if (field == nullptr || counted[i] == 0) {
            continue;
        }
        // Caught per cell, so one unreadable text leaves the rest of the sum intact.
        try {
            sum += Velmocommons::SqlTextToFloat(field->GetText());
        } catch (const std::exception&) {
        }
    }
    return sum;
}

// The sums line over the rows; rebuild readies the bans once, before the first summed column.
template <typename TRebuild>
std::optional<std::vector<std::string>> SumsLine(std::span<Datacore::TSelectRecord* const> rows,
                                                 const std::vector<TReportColumn>& columns,
                                                 std::uint32_t currencyColumn, TInvoiceSumBans* bans,
                                                 TRebuild rebuild, const Velmocommons::TFormatSettings& format)
{
    // An empty report also ends here, because HasSingleCurrency is false without rows.
    if (!HasSingleCurrency(rows, currencyColumn)) {
        return std::nullopt;
    }
    std::vector<std::string> cells;
    std::optional<std::vector<char>> counted;
    for (const TReportColumn& column : columns) {
        // The empty cell keeps the line aligned with the columns.
        if (column.type != Clientcommons::ColumnTypeCurrency || rows.empty()) {
            cells.emplace_back();
            continue;
        }
        // Put off until a currency column turns up, so a report without one never rebuilds the
        // bans. The rebuild must precede CountedRows, which queries them.
        if (!counted) {
            rebuild();
            counted = CountedRows(rows, bans);
        }
        // The first row's index serves all rows, so they must come from one result. A column the
        // result lacks yields a formatted zero, not an empty cell.
        const int index = rows.front()->GetOwner()->IndexOfColumn(column.id);
        const double sum = index < 0 ? 0 : ColumnSum(rows, index, *counted);
        cells.push_back(
            Velmocommons::CurrencyToLocalText(Velmocommons::Currency::FromDouble(sum), 2, format));
    }
    return cells;
}

} // namespace

const char* InvoiceReportTitleKey(std::uint32_t viewKind)
{
    // The position is the view kind: 3 gives "ReportTitleVATRR", 10 the last key, and 11 falls
    // back to "ReportTitle".
    static constexpr const char* Keys[] = {"ReportTitle",         "ReportTitleVAT",     "ReportTitleVATMP",
                                           "ReportTitleVATRR",    "ReportTitleNote",    "ReportTitleCrt",
                                           "ReportTitleProforma", "ReportTitleReceipt", "ReportTitleInternal",
                                           "ReportTitleMargin",   "ReportTitleDaily"};
    return viewKind < std::size(Keys) ? Keys[viewKind] : Keys[0];
}

std::optional<std::vector<std::string>> InvoiceReportSumsLine(std::span<Datacore::TSelectRecord* const> rows,
                                                              std::span<Datacore::TSelectRecord* const> shown,
                                                              const std::vector<TReportColumn>& columns,
                                                              TInvoiceSumBans& bans,
                                                              const Velmocommons::TFormatSettings& format)
{
    // The bans cover all shown rows while the sum runs over the reported ones. If only the second
    // of two rows sharing a number is reported, it still counts, as the first one asked about.
    return SumsLine(rows, columns, 0, &bans, [&] { bans.Rebuild(shown); }, format);
}

std::optional<std::vector<std::string>> ReportSumsLine(std::span<Datacore::TSelectRecord* const> rows,
                                                       const std::vector<TReportColumn>& columns,
                                                       std::uint32_t currencyColumn,
                                                       const Velmocommons::TFormatSettings& format)
{
    // Null bans go with a rebuild that does nothing.
    return SumsLine(rows, columns, currencyColumn, nullptr, [] {}, format);
}

} // namespace Clientinvoicelists
