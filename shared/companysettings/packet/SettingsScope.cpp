/*
 * Translates a scope's bit mask into the set of settings subgroups it stands for, by a table of
 * bits, and adds the two subgroups that belong to the user whatever his scope.
 */
#include "shared/companysettings/packet/SettingsScope.h"

#include <array>
#include <utility>

namespace Companysettings {

namespace {

// The array size is part of the type, so a further bit needs both a new row and a higher count.
constexpr std::array<std::pair<std::uint32_t, TSettingsSubGroup>, 13> ScopeBits{{
    {0x1, TSettingsSubGroup::ssgSales},
    {0x2, TSettingsSubGroup::ssgPayments},
    {0x4, TSettingsSubGroup::ssgPaymentReceipts},
    {0x8, TSettingsSubGroup::ssgRemittances},
    {0x10, TSettingsSubGroup::ssgLocalization},
    {0x20, TSettingsSubGroup::ssgInvoices},
    {0x40, TSettingsSubGroup::ssgDocuments},
    {0x80, TSettingsSubGroup::ssgSeller},
    {0x100, TSettingsSubGroup::ssgInventory},
    {0x200, TSettingsSubGroup::ssgPdf},
    {0x400, TSettingsSubGroup::ssgEmail},
    {0x800, TSettingsSubGroup::ssgVindication},
    {0x1000, TSettingsSubGroup::ssgOrders},
}};

} // namespace

TSettingsSubGroups ScopeSubGroups(std::uint32_t scope)
{
    TSettingsSubGroups groups;
    // Scope 0xC0 matches the rows 0x40 and 0x80 and gives documents and seller.
    for (const auto& [bit, group] : ScopeBits) {
        if ((scope & bit) != 0) {
            groups.Include(group);
        }
    }
    return groups;
}

// Scope 0 therefore still gives the user interface and the hints.
TSettingsSubGroups OwnSubGroups(std::uint32_t scope)
{
    TSettingsSubGroups groups = ScopeSubGroups(scope);
    groups.Include(TSettingsSubGroup::ssgUserInterface);
    groups.Include(TSettingsSubGroup::ssgHints);
    return groups;
}

} // namespace Companysettings
