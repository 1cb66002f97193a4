/*
 * Answers with the text stored in the record's field, or an empty view when the field is absent,
 * through one stateless instance built on first use.
 */
#include "client/listcontrols/filters/rules/CellTexts.h"

#include "shared/datacore/requests/SelectResult.h"

namespace Listcontrols {

std::string_view TStoredCellTexts::DisplayText(const Datacore::TSelectRecord& record, int columnIndex) const
{
    const auto* field = record.GetField(columnIndex);
    return field ? std::string_view(field->GetText()) : std::string_view();
}

const TStoredCellTexts& TStoredCellTexts::Instance()
{
    static const TStoredCellTexts instance;
    return instance;
}

} // namespace Listcontrols
