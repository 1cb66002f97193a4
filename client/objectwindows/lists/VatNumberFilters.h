#pragma once

#include <cstdint>

// The VAT number a user types into a document list's VAT number filter, or into its search while
// the search names the VAT number column, keeps its letters and digits only: the server strips the
// numbers it lists the same way, so dashes and spaces do not prevent a match. GUI thread only.
namespace Velmocommons {

class TDeclaredListWindow;

// The list's "VatNumberFilter" and "SearchPanel", once built.
void StripTypedVatNumbers(TDeclaredListWindow& list, std::uint32_t vatNumberColumn);

} // namespace Velmocommons
