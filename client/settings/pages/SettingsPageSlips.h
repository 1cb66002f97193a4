#pragma once

#include "client/settings/pages/SettingsPage.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

// The transfers page: the defaults of a bank transfer form (its kind, purpose and payment), its
// printing on ready-made forms and making it when its document is first saved. Only an incoming
// form says whom it is for. Section [SETTINGSPAGESLIPS]. GUI thread only.
namespace Clientsettings {

class TSettingsPageSlips : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageSlips(QWidget* parent = nullptr);

    QComboBox* RemittanceTypeFrame;
    QComboBox* RemittancePurposeFrame;
    QCheckBox* CBRemittanceAutoCreate;
    std::vector<QRadioButton*> AutoCreateOptions;

protected:
    void UpdateControls() override;
};

} // namespace Clientsettings
