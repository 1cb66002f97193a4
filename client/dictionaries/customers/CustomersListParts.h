#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace Velmocommons {
class TDeclaredListWindow;
} // namespace Velmocommons

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// What the customers list and pick window share: the typed filters, where a VAT number compares by
// its letters and digits and a PESEL by its digits, and the source of customers found in a
// register. GUI thread only.
namespace Clientdictionaries {

// A new customer filled from a register (the REGON look-up, which the application sets: the
// look-ups stand above the dictionaries), asked over parent; null when the user cancelled. Its
// failures propagate to the action's handler.
using TNewCustomerSource = std::function<std::unique_ptr<Gxdataspace::TCustomer>(QWidget& parent)>;

// The window's VAT number and PESEL filters (and its search panel, when it has one) compare the
// typed value as the customers' search does.
void AdjustCustomerFilters(Velmocommons::TDeclaredListWindow& window);

} // namespace Clientdictionaries
