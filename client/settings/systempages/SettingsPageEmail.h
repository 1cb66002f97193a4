#pragma once

#include "client/settings/pages/SettingsPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The e-mail page: the SMTP account (kept only when configured; the password is kept as typed and
// stored enciphered by the settings), the message defaults, and the check that a configured account
// names at least its login, host and sender. The only page that can refuse its values. Section
// [SETTINGSPAGEEMAIL]. GUI thread only.
namespace Companysettingspages {

class TSettingsPageEmail : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageEmail(QWidget* parent = nullptr);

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
    // Opens the message templates window once it is built; hidden until then.
    QPushButton* BTemplates;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;
    void UpdateControls() override;

private:
    // The labels and inputs of the account, enabled with CBConfigureSMTP.
    std::vector<QWidget*> FAccount;
};

} // namespace Companysettingspages
