#pragma once

#include "client/settings/dialog/SettingsPageList.h"

namespace Companysettings {
class TMySettings;
}

// One run of the settings dialog in a scope. The dialog edits a copy: of the company's template
// from the server (global scope) or of the live settings (user and computer scopes). Only OK stores
// it, where the scope keeps it (the server's template and then the live settings reloaded, the
// user's own settings on the server and then the live ones, or the live ones and the local file);
// Cancel leaves the live settings and the server as they were, whatever a page's window did to the
// copy. A user without a settings scope gets an error and no dialog. A changed interface language
// of the user's own settings re-texts every window. Failures of loading and storing reach the
// caller; an unsaved copy never reaches the live settings. GUI thread only.
namespace Clientsettings {

class TAppSettingsWnd;
class TSettingsHomes;

// True when the settings were stored.
bool EditSettings(TAppSettingsWnd& dialog, TSettingsScope scope, Companysettings::TMySettings& live,
                  TSettingsHomes& homes);

} // namespace Clientsettings
