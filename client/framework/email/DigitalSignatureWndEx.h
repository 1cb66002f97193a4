#pragma once

#include "client/framework/email/DigitalSignatureWnd.h"

namespace Clientcommons {
class TServerConnection;
class TSignatureSettingsHome;
} // namespace Clientcommons

namespace Companysettings {
class TMySettings;
}

class QPushButton;

// The signature window of the document windows: it shows the certificate and texts the settings
// keep and memorises what the user typed with "Zapamiętaj" (BStore), in his own settings when his
// scope keeps the PDF section (caption "[użytkownika]"), else, for an administrator, in the
// company's ("[globalny]"); anybody else sees the entries disabled and gets the refusal. Next stays
// enabled: the callers stop when no certificate is named. The live settings and their stores are
// the application's, set once (SetSettingsPlace); without them nothing is shown or stored. Section
// [DIGITALSIGNATUREWNDEX]. GUI thread only.
namespace Velmocommons {

class TDigitalSignatureWndEx : public TDigitalSignatureWnd
{
    Q_OBJECT

public:
    explicit TDigitalSignatureWndEx(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    static void SetSettingsPlace(Companysettings::TMySettings* live, Clientcommons::TSignatureSettingsHome* home);

protected:
    void showEvent(QShowEvent* event) override;
    void UpdateControls() override;

private:
    bool CanStoreSettings() const;
    std::int32_t SettingsScope() const;
    void LoadFromSettings();
    void Store();

    Clientcommons::TServerConnection& FConnection;
    QPushButton* BStore = nullptr;
};

} // namespace Velmocommons
