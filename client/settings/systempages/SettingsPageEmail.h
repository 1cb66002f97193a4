#pragma once

#include "client/settings/pages/SettingsPage.h"
#include "shared/companysettings/messages/MessageTemplates.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace Velmocommons {
class TMessageTemplatesWnd;
}

// The e-mail page: the SMTP account (kept only when configured; the password is kept as typed and
// stored enciphered by the settings), the message defaults, the message templates (edited in their
// window on the page's copy, stored with the page), and the check that a configured account names
// at least its login, host and sender. The only page that can refuse its values. Section
// [SETTINGSPAGEEMAIL]. GUI thread only.
namespace Clientsettings {

class TSettingsPageEmail : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageEmail(QWidget* parent = nullptr);
    ~TSettingsPageEmail() override;

    bool ValidatePage() override;

    QCheckBox* CBConfigureSMTP;
    QLineEdit* ELogin;
    QLineEdit* EPassword;
    QLineEdit* EFrom;
    QLineEdit* EReplyTo;
    QLineEdit* EDescriptiveName;
    QLineEdit* EHost;
    QComboBox* CBPort;
    QComboBox* CBSecurityOption;
    QComboBox* CBPriority;
    QComboBox* CBDefaultFontFace;
    QComboBox* CBDefaultFontSize;
    // Opens the message templates window.
    QPushButton* BTemplates;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;
    void UpdateControls() override;

private:
    void EditTemplates();

    Companysettings::TMessageTemplates FTemplates;
    std::unique_ptr<Velmocommons::TMessageTemplatesWnd> FTemplatesWnd;
    // The labels and inputs of the account, enabled with CBConfigureSMTP.
    std::vector<QWidget*> FAccount;
};

} // namespace Clientsettings
