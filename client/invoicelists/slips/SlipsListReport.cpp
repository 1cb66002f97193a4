/*
 * Adds a closing row of amount sums to a slips report: the reported rows and the shown columns go
 * to SlipReportSumsLine, which gives the cells of the row or nothing.
 */
#include "client/invoicelists/slips/SlipsListReport.h"

#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/list/SlipListRules.h"
#include "shared/foundation/numbers/NumberTexts.h"

namespace Clientinvoicelists {

bool TSlipsListReport::AppendReportExtras(std::vector<std::string>& fields,
                                          const std::vector<const Datacore::TSelectRecord*>&, const TColumns& columns,
                                          Docoutput::TTableScriptType)
{
    // Each return of false leaves fields untouched, so the report goes out without a summary row.
    if (!Choice().AmountsSummary) {
        return false;
    }
    const Velmocommons::TSelectResultFrame& frame = Frame();
    std::vector<Datacore::TSelectRecord*> reported;
    for (int i = 0; i < frame.GetRecordCount(); ++i) {
        // The same rows as the report shows: those selected when the choice says so, else all the
        // visible ones.
        if (!Choice().SelectedOnly || frame.IsIndexSelected(i)) {
            reported.push_back(frame.GetVisibleRecord(i));
        }
    }
    std::vector<TReportColumn> reportColumns;
    for (const int column : columns) {
        // columns holds positions in the frame's model, while the sums go by column id and type.
        const Velmocommons::TFrameColumn& shown = frame.Model().Columns()[static_cast<std::size_t>(column)];
        reportColumns.push_back({shown.id, shown.type});
    }
    const std::optional<std::vector<std::string>> line =
        SlipReportSumsLine(reported, reportColumns, Velmocommons::TranslatedFormatSettings());
    if (!line) {
        return false;
    }
    fields.insert(fields.end(), line->begin(), line->end());
    return true;
}

} // namespace Clientinvoicelists
