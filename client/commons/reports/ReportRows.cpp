/*
 * Picks the result columns of a report and appends the texts of its heading and rows. The
 * positions ReportColumns returns are meant for both append functions, so that cells line up with
 * their captions. Both add to the end of the fields and never clear them, which lets a caller put
 * cells in front.
 */
#include "client/commons/reports/ReportRows.h"

#include "client/commons/reports/ExportTexts.h"
#include "shared/datacore/requests/SelectResult.h"

namespace Clientcommons {

std::vector<int> ReportColumns(const Datacore::TSelectResult& result, const std::set<std::uint32_t>& hidden,
                               const std::set<std::uint32_t>* chosen)
{
    std::vector<int> columns;
    for (int index = 0; index < result.GetColumnCount(); ++index) {
        const std::uint32_t id = result.GetColumnSymbol(index);
        // With ids 5, 7, 9, hidden {7} and chosen {7, 9} the result is {2}. An empty chosen set,
        // unlike null, gives no columns.
        if (!hidden.contains(id) && (chosen == nullptr || chosen->contains(id))) {
            columns.push_back(index);
        }
    }
    return columns;
}

void AppendHeadingCells(const Datacore::TSelectResult& result, const std::vector<int>& columns,
                        std::vector<std::string>& fields)
{
    for (const int index : columns) {
        fields.push_back(result.GetColumnAlias(index));
    }
}

void AppendRecordCells(const Datacore::TSelectRecord& record, const std::vector<int>& columns,
                       Docoutput::TTableScriptType form, const TShownText& shown,
                       std::vector<std::string>& fields)
{
    const Datacore::TSelectResult& result = *record.GetOwner();
    for (const int index : columns) {
        const Datacore::TSelectField* field = record.GetField(index);
        // A missing field still takes an empty cell, otherwise the later cells would slip one
        // column to the left.
        if (field == nullptr) {
            fields.emplace_back();
            continue;
        }
        const std::uint32_t type = result.GetColumnType(index);
        const std::string text = shown(*field, type);
        fields.push_back(form == Docoutput::tsXLS ? SpreadsheetCellText(*field, type, text) : text);
    }
}

} // namespace Clientcommons
