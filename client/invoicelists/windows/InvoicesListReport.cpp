/*
 * Titles the report by the list's view kind and adds the optional sums line. The kind is asked
 * through FViewKind for each title, so a change of view needs no new report object. The sums are
 * made from the frame's records, not from the rows passed in.
 */
#include "client/invoicelists/windows/InvoicesListReport.h"

#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/display/InvoiceReportSums.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <utility>

namespace Clientinvoicelists {

TInvoicesListReport::TInvoicesListReport(const Velmocommons::TSelectResultFrame& frame,
                                         std::function<std::uint32_t()> viewKind)
    : TListReport(frame), FViewKind(std::move(viewKind))
{
}

std::string TInvoicesListReport::ReportTitle(const std::string&) const
{
    return Velmocommons::GTL_LngStr("INVOICESLISTWND", InvoiceReportTitleKey(FViewKind()));
}

bool TInvoicesListReport::AppendReportExtras(std::vector<std::string>& fields,
                                             const std::vector<const Datacore::TSelectRecord*>&,
                                             const TColumns& columns, Docoutput::TTableScriptType)
{
    // False means that no line was added, and fields is then left untouched.
    if (!Choice().AmountsSummary) {
        return false;
    }
    const Velmocommons::TSelectResultFrame& frame = Frame();
    std::vector<Datacore::TSelectRecord*> shown;
    for (int i = 0; i < frame.GetRecordCount(); ++i) {
        shown.push_back(frame.GetVisibleRecord(i));
    }
    // With five rows shown and two selected, SelectedOnly gives two reported rows beside five
    // shown; without it both lists are the same.
    std::vector<Datacore::TSelectRecord*> reported;
    for (int i = 0; i < frame.GetRecordCount(); ++i) {
        if (!Choice().SelectedOnly || frame.IsIndexSelected(i)) {
            reported.push_back(shown[static_cast<std::size_t>(i)]);
        }
    }
    std::vector<TReportColumn> reportColumns;
    // The numbers in columns are positions in the model, so the ids and types follow the report's
    // own column order.
    for (const int column : columns) {
        const Velmocommons::TFrameColumn& shownColumn =
            frame.Model().Columns()[static_cast<std::size_t>(column)];
        reportColumns.push_back({shownColumn.id, shownColumn.type});
    }
    const std::optional<std::vector<std::string>> line = InvoiceReportSumsLine(
        reported, shown, reportColumns, FBans, Velmocommons::TranslatedFormatSettings());
    if (!line) {
        return false;
    }
    fields.insert(fields.end(), line->begin(), line->end());
    return true;
}

} // namespace Clientinvoicelists
