/*
 * Finds rows by a phrase and lists the columns that can be searched. FindFirst and FindNext only
 * choose the starting position; FindFrom lower-cases the phrase once, walks the visible rows
 * through Matches and selects the first hit. That selection is the only memory of the search, so
 * FindNext goes on from wherever the list's selection is now.
 */
#include "client/listcontrols/filters/rules/ListSearch.h"

#include "client/listcontrols/filters/rules/CellTexts.h"
#include "client/listcontrols/filters/rules/FilterText.h"

#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>

namespace Listcontrols {

bool TListSearch::FindFrom(int start)
{
    if (!ResultFrame || !SearchPanel || ResultFrame->VisibleRowCount() == 0)
        return false;
    const auto* result = ResultFrame->SearchedResult();
    const int columnIndex = result ? result->IndexOfColumn(SearchPanel->GetColumn()) : -1;
    if (columnIndex < 0 || SearchPanel->GetColumn() == 0)
        return false;
    LowerInto(m_phrase, QStringView(SearchPanel->GetPhrase()));
    // A negative start begins at the top, a start past the last row finds nothing, and the walk
    // does not wrap around.
    for (int position = std::max(start, 0); position < ResultFrame->VisibleRowCount(); ++position) {
        const auto* record = ResultFrame->VisibleRow(position);
        if (record && Matches(*record, columnIndex, m_phrase)) {
            ResultFrame->SelectVisibleRow(position);
            return true;
        }
    }
    return false;
}

bool TListSearch::FindFirst()
{
    return ResultFrame && SearchPanel && FindFrom(0);
}

bool TListSearch::FindNext()
{
    if (!ResultFrame || !SearchPanel)
        return false;
    // With position 4 selected the search goes on at 5. Without a selection the position is -1,
    // and the check below keeps that from becoming a search from 0.
    const int selected = ResultFrame->FirstSelectedPosition();
    return selected >= 0 && FindFrom(selected + 1);
}

bool TListSearch::Matches(const Datacore::TSelectRecord& record, int columnIndex,
                          std::u32string_view phrase) const
{
    if (!SearchPanel || !ResultFrame)
        return false;
    std::string_view text = ResultFrame->SearchedCellTexts().DisplayText(record, columnIndex);
    if (text.empty()) {
        const auto* field = record.GetField(columnIndex);
        text = field ? std::string_view(field->GetText()) : std::string_view();
    }
    // Only the cell is lower-cased here, so a phrase passed in with capital letters could not
    // match.
    LowerInto(m_cell, text);
    return MatchesByMode(m_cell, phrase, 0);
}

std::vector<TSearchColumn> SearchableColumns(const Datacore::TSelectResult& result,
                                             const std::set<std::uint32_t>& hidden)
{
    std::vector<TSearchColumn> columns;
    for (int i = 0; i < result.GetColumnCount(); ++i) {
        const auto id = result.GetColumnSymbol(i);
        const auto type = result.GetColumnType(i);
        const bool known = std::any_of(columns.begin(), columns.end(),
                                       [id](const TSearchColumn& column) { return column.Id == id; });
        // When a symbol occurs twice, the first column that was added supplies the caption.
        if (known || (type != Velmocommons::ctText && type != Velmocommons::ctVarchar) || hidden.count(id))
            continue;
        columns.push_back({id, QString::fromStdString(result.GetColumnAlias(i))});
    }
    return columns;
}

} // namespace Listcontrols
