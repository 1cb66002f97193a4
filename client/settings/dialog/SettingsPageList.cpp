/*
 * Decides which pages a scope lists from one table. SettingsPages walks the rows in order and
 * keeps those Listed accepts, so the order of the rows is the order in the dialog.
 */
#include "client/settings/dialog/SettingsPageList.h"

namespace Clientsettings {

namespace {

struct TPageRow
{
    TSettingsPageKind kind;
    bool global;
    // The bit of the user's scope mask; 0 for a page users never edit as their own.
    std::uint32_t userBit;
    bool computer;
};

constexpr TPageRow PageRows[] = {
    {TSettingsPageKind::Server, true, 0, false},
    {TSettingsPageKind::Seller, true, 0x0080, false},
    {TSettingsPageKind::Localization, true, 0x0010, false},
    {TSettingsPageKind::Documents, true, 0x0040, false},
    {TSettingsPageKind::Sales, true, 0x0001, false},
    {TSettingsPageKind::Orders, true, 0x1000, false},
    {TSettingsPageKind::Invoices, true, 0x0020, false},
    {TSettingsPageKind::Inventory, true, 0x0100, false},
    {TSettingsPageKind::Slips, true, 0x0008, false},
    {TSettingsPageKind::PaymentReceipts, true, 0x0004, false},
    {TSettingsPageKind::Payments, true, 0x0002, false},
    {TSettingsPageKind::Vindication, true, 0x0800, false},
    {TSettingsPageKind::DigitalSignature, true, 0x0200, false},
    {TSettingsPageKind::Email, true, 0x0400, false},
    {TSettingsPageKind::FiscalDevices, false, 0, true},
};

// In the user scope a mask of 0x0081 meets Seller's 0x0080 and Sales' 0x0001. A row whose bit is 0
// gives 0 with any mask, so Server and FiscalDevices cannot be listed there.
bool Listed(const TPageRow& row, TSettingsScope scope, std::uint32_t mask)
{
    switch (scope) {
    case TSettingsScope::Global:
        return row.global;
    case TSettingsScope::User:
        return (row.userBit & mask) != 0;
    case TSettingsScope::Computer:
        return row.computer;
    }
    return false;
}

} // namespace

// The result is empty when no row matches, as for the user scope with mask 0. Mask bits without a
// row are ignored.
std::vector<TSettingsPageKind> SettingsPages(TSettingsScope scope, std::uint32_t mask)
{
    std::vector<TSettingsPageKind> pages;
    for (const TPageRow& row : PageRows) {
        if (Listed(row, scope, mask)) {
            pages.push_back(row.kind);
        }
    }
    return pages;
}

// Depends on the kind alone, so it holds for Seller in the user scope as well.
bool SelectedWhenListed(TSettingsPageKind kind)
{
    return kind == TSettingsPageKind::Server || kind == TSettingsPageKind::Seller;
}

} // namespace Clientsettings
