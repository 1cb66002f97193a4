/*
 * Supplies the defaults of a column filter: the distinct values of a column, read by the type and
 * cell texts of the registered record, and the calls to the owner's callbacks when they are
 * assigned.
 */
#include "client/listcontrols/filters/rules/ListFilterBase.h"

#include "client/listcontrols/filters/rules/ColumnValues.h"
#include "client/listcontrols/filters/rules/ListFilter.h"

namespace Listcontrols {

void TListFilterBase::CollectColumnValues(const Datacore::TSelectResult& result, std::uint32_t column,
                                          QStringList& list) const
{
    list.clear();
    if (ColumnFilter)
        list = DistinctColumnValues(result, column, ColumnFilter->ValueType, ColumnFilter->CellTexts());
}

void TListFilterBase::AdjustValue(QString& value) const
{
    // The callback takes a non-const sender, hence the cast in this const method.
    if (OnAdjustValue)
        OnAdjustValue(const_cast<TListFilterBase&>(*this), value);
}

void TListFilterBase::NotifyChange()
{
    if (OnChange)
        OnChange(*this);
}

} // namespace Listcontrols
