#pragma once

#include <cstdint>
#include <vector>

// Which settings pages the settings dialog lists for a scope, in their fixed order, without Qt:
// every company page but the fiscal device for the global settings, the pages of the user's scope
// mask for his own settings, and only the fiscal device for this computer. Any thread.
namespace Clientsettings {

enum class TSettingsScope { Global = 0, User = 1, Computer = 2 };

enum class TSettingsPageKind {
    Server,
    Seller,
    Localization,
    Documents,
    Sales,
    Orders,
    Invoices,
    Inventory,
    Slips,
    PaymentReceipts,
    Payments,
    Vindication,
    DigitalSignature,
    Email,
    FiscalDevices,
};

// mask: the user's settings scope bits (only read for the user scope).
std::vector<TSettingsPageKind> SettingsPages(TSettingsScope scope, std::uint32_t mask);
// Whether the page's entry is selected as it is listed.
bool SelectedWhenListed(TSettingsPageKind kind);

} // namespace Clientsettings
