#pragma once

#include <cstdint>

class QBoxLayout;
class QWidget;

namespace Listcontrols {
class TFrameFilters;
class TListAutoSearchFilterWnd;
} // namespace Listcontrols

namespace Velmocommons {
class TSelectResultFrame;
} // namespace Velmocommons

// What the customers list and pick window build alike: the rows' look (key column, local sorting,
// alignment by type, navy text, the cells of CustomerCells) and the typed filters, where a VAT
// number compares by its letters and digits and a PESEL by its digits. GUI thread only.
namespace Clientdictionaries {

void ShowCustomerRows(Velmocommons::TSelectResultFrame& frame);
// A filter of the column named name, added to row inside panel and to the filters.
Listcontrols::TListAutoSearchFilterWnd* AddCustomerFilter(Listcontrols::TFrameFilters& filters,
                                                          QWidget& panel, QBoxLayout& row, const char* name,
                                                          std::uint32_t column);

} // namespace Clientdictionaries
