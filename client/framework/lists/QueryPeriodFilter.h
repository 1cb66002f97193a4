#pragma once

#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"

#include <cstdint>
#include <functional>

class QWidget;

// The period filter of a document list whose query takes the period (its first and last day as
// the query's parameters): the frame over panel, its periods from the loaded result rather than
// from the column, today and "all" offered, the current month chosen, and the filter on the date
// column only mirroring the query for the header view. changed runs after the user chose another
// period or period type. GUI thread only.
namespace Velmocommons {

class TDeclaredListWindow;

Listcontrols::TListPeriodFilterExFrame* MakeQueryPeriodFilter(TDeclaredListWindow& window, QWidget& panel,
                                                              std::uint32_t dateColumn, std::function<void()> changed);

} // namespace Velmocommons
