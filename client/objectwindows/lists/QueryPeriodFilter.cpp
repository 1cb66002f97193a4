/*
 * Sets up the period controls of a list and makes one of them at a time the filter of the list's
 * date column. The default frame is registered for that column as soon as it is built. The tree is
 * built apart and takes over later, by removing the column's present filter and adding itself
 * under the same column and type. Both routes load their periods from the window's query result
 * before choosing the current one, and pass the user's choices on to the caller's changed
 * callback.
 */
#include "client/objectwindows/lists/QueryPeriodFilter.h"

#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/header/FrameFilters.h"

namespace Velmocommons {

namespace {

// The period filter compares the stored values, not the shown texts.
constexpr std::int32_t PeriodRawValues = 23;

} // namespace

Listcontrols::TListPeriodFilterExFrame* MakeQueryPeriodFilter(TDeclaredListWindow& window, QWidget& panel,
                                                              std::uint32_t dateColumn, std::function<void()> changed,
                                                              std::optional<Listcontrols::TPeriodType> type,
                                                              bool todayAndAll)
{
    auto* frame = new Listcontrols::TListPeriodFilterExFrame(&panel);
    // The size hint is read once, before the periods are loaded, so their texts do not raise this
    // minimum later.
    frame->setMinimumWidth(frame->sizeHint().width());
    window.Filters().NoFilterColumns.insert(dateColumn);
    Listcontrols::TListPeriodFilterExWnd& period = *frame->GetFilterWnd();
    window.Filters().Filters().AddColumnFilter(dateColumn, PeriodRawValues, period, 0);
    period.Periods().FromColumn = false;
    if (type) {
        period.SetPeriodType(*type);
    }
    // False leaves both options as the control has them; it does not switch them off.
    if (todayAndAll) {
        period.SetIncludeToday(true);
        period.SetIncludeAll(true);
    }
    period.ReloadValues(window.Query.result, dateColumn);
    period.SelectCurrent();
    // The callbacks are attached after SelectCurrent, so choosing the starting period here does
    // not run changed.
    period.OnChange = [changed](Listcontrols::TListFilterBase&) { changed(); };
    period.OnPeriodTypeChange = [changed](Listcontrols::TListFilterBase&) { changed(); };
    return frame;
}

Listcontrols::TPanelPeriodFilterFrame* MakeAdvancedQueryPeriodFilter(QWidget& panel)
{
    auto* frame = new Listcontrols::TPanelPeriodFilterFrame(&panel);
    frame->GetFilterWnd()->FromColumn = false;
    return frame;
}

void UseAdvancedQueryPeriod(TDeclaredListWindow& window, Listcontrols::TPanelPeriodFilterWnd& advanced,
                            std::uint32_t dateColumn, std::function<void()> changed)
{
    window.Filters().Filters().RemoveColumnFilter(dateColumn);
    window.Filters().Filters().AddColumnFilter(dateColumn, PeriodRawValues, advanced, 0);
    // Attached before the reload and the selection, unlike in MakeQueryPeriodFilter, so the first
    // selection can already reach changed.
    advanced.OnChange = [changed](Listcontrols::TListFilterBase&) { changed(); };
    advanced.ReloadValues(window.Query.result, dateColumn);
    advanced.SelectKind(Listcontrols::pkCurrentMonth);
}

} // namespace Velmocommons
