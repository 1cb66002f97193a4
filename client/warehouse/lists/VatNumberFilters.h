#pragma once

#include <cstdint>

namespace Velmocommons {
class TDeclaredListWindow;
} // namespace Velmocommons

// The VAT number a user types into a warehouse list's VAT number filter, or into its search while
// the search names the VAT number column, keeps its letters and digits only: the server strips the
// numbers it lists the same way, so dashes and spaces do not prevent a match. GUI thread only.
namespace Clientwarehouse {

// The list's "VatNumberFilter" and "SearchPanel", once built.
void StripTypedVatNumbers(Velmocommons::TDeclaredListWindow& list, std::uint32_t vatNumberColumn);

} // namespace Clientwarehouse
