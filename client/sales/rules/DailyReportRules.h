#pragma once

#include "client/sales/rules/InvoiceChecks.h"

#include <cstdint>

namespace Gxdataspace {
class TDailyReport;
} // namespace Gxdataspace

// What the daily report window decides, free of Qt: the report type of its two buttons (1 a
// detailed list, 2 the summary only), what shows for a duplicate, the product groups a picked
// product brings, what Esc does and the checks before a save (the number, then the seller's and
// the rows' blanks).
// Pure functions, any thread.
namespace Clientsales {

inline constexpr std::uint32_t DailyReportDetailed = 1;
inline constexpr std::uint32_t DailyReportSummary = 2;

std::uint32_t DailyReportTypeOf(bool detailedChecked);
// Any type but the summary shows as the detailed list.
bool DailyReportShowsDetailed(std::uint32_t type);

struct TDailyReportControls
{
    // The duplicate's date and the number search that picks the copied report.
    bool duplicateShown = false;
};

TDailyReportControls DailyReportControlsOf(bool duplicate);

// The groups of a report after a product was picked into its rows: a kind with product groups that
// keeps them on the document (legacy) gains the product's; otherwise the rows give them on save.
std::uint32_t DailyReportGroupsAfterPick(std::uint32_t kind, bool legacyGroups, std::uint32_t reportGroups,
                                         std::uint32_t productGroups);

// Esc ends a cell edit of the items grid first; otherwise it closes the window (asking before typed
// work is lost), also from the grid.
bool DailyReportEscCloses(bool cellEditing);

Clientsales::TInvoiceCheckFacts DailyReportCheckFacts(const Gxdataspace::TDailyReport& report);

} // namespace Clientsales
