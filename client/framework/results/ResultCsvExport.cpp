/*
 * Turns the rows a result frame shows into CSV lines, appended to the caller's list. The columns
 * to write are chosen once, as indexes into the query's result; the optional heading line and the
 * row lines then go through the same list, so they agree in number and order.
 */
#include "client/framework/results/ResultCsvExport.h"

#include "client/commons/reports/ExportTexts.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/requests/SelectQuery.h"

namespace Velmocommons {

void ExportCsv(const TSelectResultFrame& frame, const TSelectResultFrameCsvSettings& settings,
               std::vector<std::string>& lines)
{
    // The frame must have its Query set before this is called.
    const Datacore::TSelectResult& result = frame.Query->result;
    // The order is the result's, whatever the settings hold: symbols 7, 9, 4 with Columns {4, 7}
    // give the indexes 0 and 2.
    std::vector<int> columns;
    for (int index = 0; index < result.GetColumnCount(); ++index) {
        if (settings.Columns.empty() || settings.Columns.contains(result.GetColumnSymbol(index))) {
            columns.push_back(index);
        }
    }
    std::vector<std::string> values;
    if (settings.IncludeHeadingRow) {
        for (const int index : columns) {
            values.push_back(result.GetColumnAlias(index));
        }
        lines.push_back(Clientcommons::CsvLine(values, settings.Separator, settings.Charset));
    }
    const Clientcommons::TCsvCellFormat format{.DecimalSeparator = settings.DecimalSeparator,
                                               .DateFormat = settings.DateFormat};
    for (int row = 0; row < frame.GetRecordCount(); ++row) {
        // A position among the shown rows, the same count that GetVisibleRecord takes.
        if (settings.SelectedOnly && !frame.IsIndexSelected(row)) {
            continue;
        }
        const Datacore::TSelectRecord& record = *frame.GetVisibleRecord(row);
        values.clear();
        for (const int index : columns) {
            const Datacore::TSelectField* field = record.GetField(index);
            // A missing field still adds an empty value, or the later values would slip under the
            // wrong headings.
            values.push_back(field == nullptr ? std::string{}
                                              : Clientcommons::CsvCellText(*field, result.GetColumnType(index),
                                                                           field->GetText(), format));
        }
        lines.push_back(Clientcommons::CsvLine(values, settings.Separator, settings.Charset));
    }
}

} // namespace Velmocommons
