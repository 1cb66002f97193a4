#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QBoxLayout;
class QWidget;

namespace Listcontrols {
class TFrameFilters;
class TListAutoSearchFilterWnd;
} // namespace Listcontrols

namespace Velmocommons {
class TSelectResultFrame;
} // namespace Velmocommons

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// What the customers list and pick window build alike: the rows' look (key column, local sorting,
// alignment by type, navy text, the cells of CustomerCells) and the typed filters, where a VAT
// number compares by its letters and digits and a PESEL by its digits; the source of customers found
// in a register. GUI thread only.
namespace Clientdictionaries {

// A new customer filled from a register (the REGON look-up, which the application sets: the
// look-ups stand above the dictionaries), asked over parent; null when the user cancelled. Its
// failures propagate to the action's handler.
using TNewCustomerSource = std::function<std::unique_ptr<Gxdataspace::TCustomer>(QWidget& parent)>;

void ShowCustomerRows(Velmocommons::TSelectResultFrame& frame);
// A filter of the column named name, added to row inside panel and to the filters.
Listcontrols::TListAutoSearchFilterWnd* AddCustomerFilter(Listcontrols::TFrameFilters& filters,
                                                          QWidget& panel, QBoxLayout& row, const char* name,
                                                          std::uint32_t column);

} // namespace Clientdictionaries
