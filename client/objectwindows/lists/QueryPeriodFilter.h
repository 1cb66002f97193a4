#pragma once

#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"
#include "client/listcontrols/filters/windows/PanelPeriodFilterWnd.h"

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The period filter of a document list whose query takes the period (its first and last day as
// the query's parameters): the frame over panel, its periods from the loaded result rather than
// from the column, today and "all" offered unless todayAndAll is false, the current month chosen,
// and the filter on the date column only mirroring the query for the header view. changed runs
// after the user chose another period or period type; type, where given, is the period type it
// starts with. GUI thread only.
namespace Velmocommons {

class TDeclaredListWindow;

Listcontrols::TListPeriodFilterExFrame* MakeQueryPeriodFilter(
    TDeclaredListWindow& window, QWidget& panel, std::uint32_t dateColumn, std::function<void()> changed,
    std::optional<Listcontrols::TPeriodType> type = std::nullopt, bool todayAndAll = true);

// The advanced view's period tree of the side panel, over panel, its years from its range.
Listcontrols::TPanelPeriodFilterFrame* MakeAdvancedQueryPeriodFilter(QWidget& panel);
// The tree takes the period filter's place: the date column's filter mirrors it, changed runs
// after the user chose another node, and the current month is chosen (changed then runs unless the
// caller's loading guard stops it). The caller sets the tree's range first.
void UseAdvancedQueryPeriod(TDeclaredListWindow& window, Listcontrols::TPanelPeriodFilterWnd& advanced,
                            std::uint32_t dateColumn, std::function<void()> changed);

} // namespace Velmocommons
