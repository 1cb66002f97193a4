#pragma once

#include <QString>

#include <string_view>

// The texts of the period filters (section PERIODFILTERS), Polish when the shell lacks them.
// GUI thread only.
namespace Listcontrols {

// 1-12; 0 is the word for All.
QString MonthName(int month);
// 1-4; 0 is the word for All.
QString QuarterName(int quarter);
QString PeriodText(std::string_view key, std::string_view polish);

} // namespace Listcontrols
