#pragma once

#include "client/framework/email/EmailSettingsEditor.h"

#include <memory>

namespace Clientcommons {
class TServerConnection;
}

// The send window's settings button: the e-mail settings window over the user's own settings when
// his scope keeps the e-mail section, else, for an administrator, over a copy of the company's
// loaded from the server; anybody else is refused. Save stores the user's own settings, or the
// company's and then the live ones reloaded (a failed reload is a warning). Failures of the
// requests are shown and change nothing more. GUI thread only.
namespace Clientsettings {

class TEmailSettingsWnd;
class TSettingsHomes;

class TEmailSettingsEditing : public Velmocommons::TEmailSettingsEditor
{
public:
    // All the caller's, outliving this object.
    TEmailSettingsEditing(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& live,
                          TSettingsHomes& homes);
    ~TEmailSettingsEditing() override;

    void EditEmailSettings(QWidget& parent,
                           const std::function<void(const Companysettings::TMySettings& edited)>& shown) override;

    // Made at its first use.
    TEmailSettingsWnd& Window();

private:
    Clientcommons::TServerConnection& FConnection;
    Companysettings::TMySettings& FLive;
    TSettingsHomes& FHomes;
    std::unique_ptr<TEmailSettingsWnd> FWindow;
};

} // namespace Clientsettings
