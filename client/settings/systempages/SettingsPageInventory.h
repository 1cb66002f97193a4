#pragma once

#include "client/settings/pages/SettingsPage.h"

// The inventory page: the print headers of goods dispatched and received notes, and whether a goods
// received note carries purchase prices. Section [SETTINGSPAGEINVENTORY]. GUI thread only.
namespace Clientsettings {

class TSettingsPageInventory : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageInventory(QWidget* parent = nullptr);
};

} // namespace Clientsettings
