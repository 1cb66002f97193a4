#pragma once

#include <string>

namespace Companysettings {
class TMySettings;
}

// Where the settings dialog's scopes keep their settings: the company's template on the server,
// the user's own groups stored with him, and this computer's local file, with the live settings
// refreshed from the server. The client's settings exchange gives it; tests may script it. GUI
// thread only.
namespace Clientsettings {

class TSettingsHomes
{
public:
    virtual ~TSettingsHomes() = default;

    // The company's template into settings; the connection's failures and a damaged packet raise.
    virtual void LoadGlobal(Companysettings::TMySettings& settings) = 0;
    // settings as the company's template; failures raise.
    virtual void SaveGlobal(Companysettings::TMySettings& settings) = 0;
    // The user's effective settings from the server over the live ones; false with the reason.
    virtual bool ReloadLive(std::string& error) = 0;
    // The user's own groups of settings, as his scope allows; false with the reason.
    virtual bool SaveCustom(Companysettings::TMySettings& settings, std::string& error) = 0;
    // This computer's part of the live settings into the local file; false after a warning.
    virtual bool SaveLocal() = 0;
};

} // namespace Clientsettings
