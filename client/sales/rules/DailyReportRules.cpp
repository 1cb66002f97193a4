/*
 * Holds the daily report window's decisions as stateless functions: they take plain values or the
 * report, return a result and leave applying it to the caller.
 */
#include "client/sales/rules/DailyReportRules.h"

#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"

namespace Clientsales {

std::uint32_t DailyReportTypeOf(bool detailedChecked)
{
    return detailedChecked ? DailyReportDetailed : DailyReportSummary;
}

bool DailyReportShowsDetailed(std::uint32_t type)
{
    // Types such as 0 or 3 show as detailed too; reading the buttons back through
    // DailyReportTypeOf then gives 1.
    return type != DailyReportSummary;
}

TDailyReportControls DailyReportControlsOf(bool duplicate)
{
    return {.duplicateShown = duplicate};
}

std::uint32_t DailyReportGroupsAfterPick(std::uint32_t kind, bool legacyGroups, std::uint32_t reportGroups,
                                         std::uint32_t productGroups)
{
    if (!legacyGroups || !Gxdataspace::DocumentTypeHasProceduresAndProductGroups(kind))
        return reportGroups;
    // Adds bits and clears none: report groups 1 with product groups 4 give 5, and picking the
    // same product again changes nothing.
    return reportGroups | productGroups;
}

bool DailyReportEscCloses(bool cellEditing)
{
    return !cellEditing;
}

Clientsales::TInvoiceCheckFacts DailyReportCheckFacts(const Gxdataspace::TDailyReport& report)
{
    // A report has no purchaser: only the number, the seller and the rows can lack data.
    constexpr std::uint32_t checked = Gxdataspace::TDailyReport::MissingSerialNo |
                                      Gxdataspace::TDailyReport::MissingSellerData |
                                      Gxdataspace::TDailyReport::MissingRowData;
    Clientsales::TInvoiceCheckFacts facts;
    // The mask drops the other flags, so a gap outside these three never reaches the invoice
    // checks.
    facts.missingDataFlags = report.GetMissingDataFlags() & checked;
    return facts;
}

} // namespace Clientsales
