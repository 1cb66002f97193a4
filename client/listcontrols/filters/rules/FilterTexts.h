#pragma once

#include <QString>

#include <string_view>

// A text of the filters' language sections, or the Polish text when the active shell lacks it.
// GUI thread only.
namespace Listcontrols {

QString FilterText(std::string_view section, std::string_view key, std::string_view polish);

// Item index of a ";"-separated list text of a section (item 0 first), the Polish list when the
// shell lacks it; empty for an index past the end.
QString FilterListItem(std::string_view section, std::string_view key, std::string_view polish, int index);

} // namespace Listcontrols
